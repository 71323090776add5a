#pragma once
// Writes the ".ccbi" primitives (the encoder's half of ByteReader).

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
namespace ccb {

class ByteWriter {
public:
    void writeU8(uint8_t value) { _bytes.push_back(value); }
    void writeBool(bool value) { _bytes.push_back(value ? 1 : 0); }
    void writeVarUInt(uint32_t value);
    void writeVarSInt(int32_t value);
    void writeF32(float value);
    void writeBytes(const void* data, size_t size);
    void writeBytes(const std::vector<uint8_t>& bytes) { writeBytes(bytes.data(), bytes.size()); }
    void writeBlob(const std::vector<uint8_t>& bytes);
    void writeStringBytes(const std::string& text); // length, then the bytes

    const std::vector<uint8_t>& bytes() const { return _bytes; }
    std::vector<uint8_t> take() { return std::move(_bytes); }

private:
    std::vector<uint8_t> _bytes;
};

} // namespace ccb
} // namespace engine
