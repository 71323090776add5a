// Feeds arbitrary bytes to the JSON layer, in both its strict and its comment-allowing form;
// a value that parses is walked, written out, and its text must parse back to an equal value.
// Seeds: the JSON of the sample content.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <json11.hpp>

namespace {

using json11::Json;

void walk(const Json& value, int depth) {
    if (depth > 64) return;
    (void)value.number_value();
    (void)value.int_value();
    (void)value.bool_value();
    (void)value.string_value();
    for (const Json& item : value.array_items())
        walk(item, depth + 1);
    for (const auto& [key, member] : value.object_items()) {
        (void)value[key];
        walk(member, depth + 1);
    }
    (void)value[0];
    (void)value["path"];
}

void check(const std::string& text, json11::JsonParse strategy) {
    std::string error;
    const Json value = Json::parse(text, error, strategy);
    if (!error.empty()) return;
    walk(value, 0);
    const std::string out = value.dump();
    const Json again = Json::parse(out, error);
    if (!error.empty() || again != value) {
        std::fprintf(stderr, "fuzz: a parsed value does not read back the same from its dump\n");
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    check(text, json11::JsonParse::STANDARD);
    check(text, json11::JsonParse::COMMENTS);
    return 0;
}
