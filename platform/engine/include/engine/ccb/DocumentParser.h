#pragma once
// Decodes and checks a whole ".ccbi" file before anything is built from it: header, string
// table, sequences, the node tree with every typed value checked against its type's layout,
// nesting depth, and that nothing follows the root node.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/ccb/ByteReader.h"
#include "engine/ccb/Document.h"

namespace engine {
namespace ccb {

class DocumentParser {
public:
    // False with a reason (for the log line) when the bytes are no valid file.
    static bool parse(const uint8_t* data, size_t size, Document& out, std::string& error);
    static bool parse(const std::vector<uint8_t>& bytes, Document& out, std::string& error) {
        return parse(bytes.data(), bytes.size(), out, error);
    }

    // Whether a value blob holds exactly the fields of a layout (Format.h), with string
    // indexes inside the table.
    static bool checkValue(const std::vector<uint8_t>& value, const char* layout,
                           const std::vector<std::string>& strings);

private:
    DocumentParser(const uint8_t* data, size_t size, Document& out);
    bool readHeader();
    bool readStrings();
    bool readSequences();
    bool readNode(NodeRecord& node, int depth);
    bool readProperties(std::vector<PropertyRecord>& out, bool custom);
    bool readAnimations(NodeRecord& node);

    ByteReader _in;
    Document& _doc;
};

} // namespace ccb
} // namespace engine
