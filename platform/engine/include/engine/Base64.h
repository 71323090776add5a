#pragma once
// Base-64 text of bytes (the standard alphabet with "+" and "/", "=" padding), as property lists
// embed binary data.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class Base64 {
public:
    // Whitespace (line breaks of a property list) is skipped; padding is optional. False for any
    // other character outside the alphabet or a dangling single digit; out is then empty.
    static bool decode(const std::string& text, std::vector<uint8_t>& out);
    static std::string encode(const uint8_t* data, size_t size);
    static std::string encode(const std::vector<uint8_t>& data) { return encode(data.data(), data.size()); }
};

} // namespace engine
