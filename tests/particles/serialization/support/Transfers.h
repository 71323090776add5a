#pragma once
// One value through each of the four transfer classes, as a caller drives them: the JSON
// writer inside an opened top-level object, the JSON reader on a parsed document.

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include "particles/serialization/JsonRead.h"
#include "particles/serialization/JsonWrite.h"
#include "particles/serialization/StreamedBinaryRead.h"
#include "particles/serialization/StreamedBinaryWrite.h"

namespace transfers {

template <class T> std::string ToJson(T& value) {
    QLP::JsonWrite writer;
    writer.StartObject();
    QLP::TransferObject(value, writer);
    writer.EndObject();
    return writer.GetString();
}

// The text must parse; the reader walks its top-level value.
template <class T> void FromJson(const std::string& text, T& value) {
    rapidjson::Document document;
    document.Parse(text.c_str(), text.size());
    ASSERT_FALSE(document.HasParseError()) << text;
    QLP::JsonRead reader(document);
    QLP::TransferObject(value, reader);
    EXPECT_EQ(reader.GetDepth(), 0u);
}

template <class T> std::vector<uint8_t> ToBinary(T& value) {
    QLP::StreamedBinaryWrite writer;
    QLP::TransferObject(value, writer);
    return writer.TakeBuffer();
}

struct BinaryReadResult {
    size_t position;
    bool truncated;
};

template <class T> BinaryReadResult FromBinary(const std::vector<uint8_t>& bytes, T& value) {
    QLP::StreamedBinaryRead reader(bytes);
    QLP::TransferObject(value, reader);
    return {reader.GetPosition(), reader.IsTruncated()};
}

// A value written in one form and read back into a fresh one.
template <class T> T JsonRoundTrip(T value) {
    T copy;
    FromJson(ToJson(value), copy);
    return copy;
}
template <class T> T BinaryRoundTrip(T value) {
    T copy;
    FromBinary(ToBinary(value), copy);
    return copy;
}

inline uint32_t FloatBits(float f) {
    uint32_t bits;
    std::memcpy(&bits, &f, sizeof bits);
    return bits;
}

} // namespace transfers
