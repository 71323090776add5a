#pragma once
// A bounds-checked reader of the ".ccbi" primitives. The first failed read marks the reader
// failed with a reason and its offset; every read after that returns zero or empty and moves
// nothing, so callers can read a whole record and check once.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {
namespace ccb {

class ByteReader {
public:
    // strings: the file's string table, for readString and readStringIndex (may be null).
    ByteReader(const uint8_t* data, size_t size, const std::vector<std::string>* strings = nullptr);
    explicit ByteReader(const std::vector<uint8_t>& bytes, const std::vector<std::string>* strings = nullptr)
        : ByteReader(bytes.data(), bytes.size(), strings) {}

    bool ok() const { return _error.empty(); }
    const std::string& error() const { return _error; } // "" while ok
    size_t offset() const { return _offset; }
    size_t remaining() const { return _size - _offset; }
    bool atEnd() const { return _offset == _size; }

    uint8_t readU8();
    bool readBool();
    uint32_t readVarUInt();
    int32_t readVarSInt();
    float readF32();
    // Raw bytes; fails when fewer are left.
    std::vector<uint8_t> readBytes(size_t count);
    // A length-prefixed byte run.
    std::vector<uint8_t> readBlob();
    // A count of elements that each take at least minElementSize bytes; a count that could
    // not fit in what is left fails at once (so no caller reserves room for a forged count).
    uint32_t readCount(size_t minElementSize = 1);
    // A string-table index, checked against the table.
    uint32_t readStringIndex();
    // The string of a checked index ("" on failure).
    std::string readString();

    // Marks the reader failed (keeps the first reason).
    void fail(const std::string& reason);

private:
    bool need(size_t count, const char* what);

    const uint8_t* _data;
    size_t _size;
    size_t _offset = 0;
    const std::vector<std::string>* _strings;
    std::string _error;
};

} // namespace ccb
} // namespace engine
