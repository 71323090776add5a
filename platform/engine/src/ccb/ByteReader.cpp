/*
 * Decodes primitive values from a byte buffer under one sticky error. Each read checks the bytes
 * left through need(), moves _offset past what it consumed, and yields zero, false or empty once
 * an error is set, so a caller may run several reads and test ok() at the end. Strings are stored
 * as indices into a table that the caller passes by pointer and must keep alive.
 */
#include "engine/ccb/ByteReader.h"

#include <cmath>
#include <cstring>

namespace engine {
namespace ccb {

ByteReader::ByteReader(const uint8_t* data, size_t size, const std::vector<std::string>* strings)
    : _data(data), _size(data ? size : 0), _strings(strings) {}

// The first error wins, so the reported reason and offset belong to the root cause and not to
// reads that failed after it.
void ByteReader::fail(const std::string& reason) {
    if (_error.empty()) _error = reason + " at byte " + std::to_string(_offset);
}

bool ByteReader::need(size_t count, const char* what) {
    if (!ok()) return false;
    if (count > remaining()) {
        fail(std::string("truncated ") + what);
        return false;
    }
    return true;
}

uint8_t ByteReader::readU8() {
    if (!need(1, "byte")) return 0;
    return _data[_offset++];
}

bool ByteReader::readBool() {
    if (!need(1, "flag")) return false;
    uint8_t v = _data[_offset];
    if (v > 1) {
        fail("bad flag");
        return false;
    }
    ++_offset;
    return v == 1;
}

// Seven bits per byte, low group first, high bit set while more follow: 0xAC 0x02 gives 0x2C + (2
// << 7) = 300. Five bytes can carry 35 bits, hence the 64-bit accumulator and the range check.
uint32_t ByteReader::readVarUInt() {
    uint64_t value = 0;
    for (int i = 0; i < 5; ++i) {
        if (!need(1, "number")) return 0;
        uint8_t byte = _data[_offset++];
        value |= static_cast<uint64_t>(byte & 0x7f) << (7 * i);
        if (!(byte & 0x80)) {
            if (value > 0xffffffffull) break;
            return static_cast<uint32_t>(value);
        }
    }
    fail("bad number");
    return 0;
}

int32_t ByteReader::readVarSInt() {
    uint32_t z = readVarUInt();
    // Undoes zigzag coding: 0, 1, 2, 3 become 0, -1, 1, -2.
    return static_cast<int32_t>((z >> 1) ^ (~(z & 1) + 1));
}

float ByteReader::readF32() {
    if (!need(4, "float")) return 0;
    uint32_t bits = static_cast<uint32_t>(_data[_offset]) | static_cast<uint32_t>(_data[_offset + 1]) << 8 |
                    static_cast<uint32_t>(_data[_offset + 2]) << 16 |
                    static_cast<uint32_t>(_data[_offset + 3]) << 24;
    float value;
    std::memcpy(&value, &bits, sizeof value);
    if (!std::isfinite(value)) {
        fail("bad float");
        return 0;
    }
    _offset += 4;
    return value;
}

std::vector<uint8_t> ByteReader::readBytes(size_t count) {
    if (!need(count, "bytes")) return {};
    std::vector<uint8_t> out(_data + _offset, _data + _offset + count);
    _offset += count;
    return out;
}

std::vector<uint8_t> ByteReader::readBlob() {
    uint32_t length = readVarUInt();
    return readBytes(length);
}

uint32_t ByteReader::readCount(size_t minElementSize) {
    uint32_t count = readVarUInt();
    if (!ok()) return 0;
    if (minElementSize == 0) minElementSize = 1;
    // Bounds a count before callers size containers by it: with 10 bytes left and 4-byte elements,
    // 3 is refused.
    if (count > remaining() / minElementSize) {
        fail("count beyond the end");
        return 0;
    }
    return count;
}

uint32_t ByteReader::readStringIndex() {
    uint32_t index = readVarUInt();
    if (!ok()) return 0;
    if (!_strings || index >= _strings->size()) {
        fail("string index " + std::to_string(index) + " outside the string table");
        return 0;
    }
    return index;
}

std::string ByteReader::readString() {
    uint32_t index = readStringIndex();
    if (!ok()) return std::string();
    return (*_strings)[index];
}

} // namespace ccb
} // namespace engine
