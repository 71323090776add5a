/*
 * Turns property list XML into a Value tree. Plist::parse() loads the text with pugixml, finds the
 * root element and passes it to convert(), which calls itself for the contents of dictionaries and
 * arrays. The first failure stops the walk and its reason travels back up through the error
 * string, so the caller gets either a whole tree or an empty Value.
 */
#include "engine/Plist.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

#include <pugixml.hpp>

#include "numbertext/NumberText.h"
namespace engine {

namespace {
// Bounds the recursion of convert(), so deeply nested input ends in an error instead of exhausting
// the stack. The root is depth 0, so depth 256 still passes and 257 fails.
constexpr int kMaxDepth = 256;

// Writes out only once the element has been converted completely; on failure it sets error and
// leaves out alone.
bool convert(const pugi::xml_node& node, Value& out, int depth, std::string& error) {
    if (depth > kMaxDepth) {
        error = "nested too deeply";
        return false;
    }
    const char* name = node.name();
    if (std::strcmp(name, "dict") == 0) {
        ValueMap map;
        for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
            if (child.type() != pugi::node_element) continue;
            if (std::strcmp(child.name(), "key") != 0) {
                error = std::string("expected <key> in <dict>, found <") + child.name() + ">";
                return false;
            }
            std::string key = child.text().get();
            // The value is the next element after the key, with comments and other nodes between
            // them skipped. Two keys in a row fail, because the second is then converted as a
            // value and "key" is no known value element.
            pugi::xml_node valueNode = child.next_sibling();
            while (valueNode && valueNode.type() != pugi::node_element)
                valueNode = valueNode.next_sibling();
            if (!valueNode) {
                error = "key '" + key + "' has no value";
                return false;
            }
            Value value;
            if (!convert(valueNode, value, depth + 1, error)) return false;
            // A repeated key overwrites the earlier value, so the last one wins.
            map[key] = std::move(value);
            // Moves the loop onto the value, so that its next step lands behind the pair rather
            // than reading the value as a key.
            child = valueNode;
        }
        out = Value(map);
    } else if (std::strcmp(name, "array") == 0) {
        ValueVector vector;
        for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
            if (child.type() != pugi::node_element) continue;
            Value value;
            if (!convert(child, value, depth + 1, error)) return false;
            vector.push_back(std::move(value));
        }
        out = Value(vector);
    } else if (std::strcmp(name, "string") == 0 || std::strcmp(name, "date") == 0 ||
               std::strcmp(name, "data") == 0) {
        // Dates and data stay as the text in the file; nothing is decoded here.
        out = Value(std::string(node.text().get()));
    } else if (std::strcmp(name, "integer") == 0) {
        out = Value(numbertext::leadingInt(node.text().get()));
    } else if (std::strcmp(name, "real") == 0) {
        out = Value(numbertext::leadingDouble(node.text().get()));
    } else if (std::strcmp(name, "true") == 0) {
        out = Value(true);
    } else if (std::strcmp(name, "false") == 0) {
        out = Value(false);
    } else {
        error = std::string("unknown element <") + name + ">";
        return false;
    }
    return true;
}
} // namespace

// On failure root is an empty Value and error, if given, holds the reason; on success error is set
// to an empty string.
bool Plist::parse(const char* data, size_t size, Value& root, std::string* error) {
    std::string reason;
    root = Value();
    pugi::xml_document doc;
    pugi::xml_parse_result result =
        data && size ? doc.load_buffer(data, size, pugi::parse_default, pugi::encoding_auto)
                     : pugi::xml_parse_result();
    bool ok = false;
    if (!data || !size) {
        reason = "empty";
    } else if (!result) {
        reason = std::string(result.description()) + " at offset " + std::to_string(result.offset);
    } else {
        pugi::xml_node top = doc.child("plist");
        // Without a <plist> wrapper the document itself is searched, so a file whose root is a
        // bare <dict> is read too. Only the first element found is converted.
        if (!top) top = doc;
        pugi::xml_node first = top.first_child();
        while (first && first.type() != pugi::node_element)
            first = first.next_sibling();
        if (!first)
            reason = "no root element";
        else
            ok = convert(first, root, 0, reason);
    }
    if (!ok) root = Value();
    if (error) *error = reason;
    return ok;
}

} // namespace engine
