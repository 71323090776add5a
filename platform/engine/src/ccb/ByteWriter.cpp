/*
 * Appends values to _bytes in the encoding that ByteReader decodes: variable-length integers,
 * little-endian floats and length-prefixed byte runs.
 */
#include "engine/ccb/ByteWriter.h"

#include <cstring>

namespace engine {
namespace ccb {

void ByteWriter::writeVarUInt(uint32_t value) {
    // The body runs before the test so that zero still emits one byte. 300 becomes 0xAC 0x02.
    do {
        uint8_t byte = value & 0x7f;
        value >>= 7;
        if (value) byte |= 0x80;
        _bytes.push_back(byte);
    } while (value);
}

void ByteWriter::writeVarSInt(int32_t value) {
    uint32_t u = static_cast<uint32_t>(value);
    // Zigzag keeps small negatives short: -2 shifts to 0xfffffffc, and flipping all bits gives 3.
    writeVarUInt((u << 1) ^ (value < 0 ? 0xffffffffu : 0u));
}

void ByteWriter::writeF32(float value) {
    uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    for (int i = 0; i < 4; ++i)
        _bytes.push_back(static_cast<uint8_t>(bits >> (8 * i)));
}

void ByteWriter::writeBytes(const void* data, size_t size) {
    const auto* p = static_cast<const uint8_t*>(data);
    _bytes.insert(_bytes.end(), p, p + size);
}

void ByteWriter::writeBlob(const std::vector<uint8_t>& bytes) {
    writeVarUInt(static_cast<uint32_t>(bytes.size()));
    writeBytes(bytes);
}

void ByteWriter::writeStringBytes(const std::string& text) {
    writeVarUInt(static_cast<uint32_t>(text.size()));
    writeBytes(text.data(), text.size());
}

} // namespace ccb
} // namespace engine
