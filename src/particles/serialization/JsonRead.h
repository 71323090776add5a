#pragma once
// Fills the fields that a Transfer walks from a JSON object tree (the caller parses the text
// and keeps the tree alive while reading). Every field is overwritten: a missing member reads
// as zero, false, no elements or a nested value of zeros.
//
// Member names are matched byte for byte and the first match wins. Values of the wrong type
// never fail: a bool is true only for the literal true; a float takes any number (narrowed to
// the nearest float, +-infinity beyond its range); an integer kind keeps the low bits of any
// 64-bit integer and cuts a fraction toward zero (0 when it does not fit 64 bits); any other
// type where a number is wanted gives 0; a non-object where a nested value is wanted counts as
// missing; a non-array gives no elements.

#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include <rapidjson/document.h>

#include "particles/serialization/TransferObject.h"

namespace QLP {

class JsonRead {
public:
    static constexpr bool IsReading() { return true; }
    static constexpr bool IsBinary() { return false; }

    // The object to read; a value that is not an object reads as one without members.
    explicit JsonRead(const rapidjson::Value& object);

    const std::string& GetCurrentKey() const { return m_CurrentKey; }
    // How many nested values are being read (0 at the object given to the constructor).
    size_t GetDepth() const { return m_Values.size() - 1; }

    template <class T> void TransferField(T& value, const char* key) {
        static_assert(IsTransferScalar<T>::value, "a field is one of the scalar kinds");
        const rapidjson::Value& found = Lookup(key);
        if constexpr (std::is_same<T, bool>::value)
            value = found.IsTrue();
        else if constexpr (std::is_same<T, float>::value)
            value = NumberAsFloat(found);
        else
            value = ScalarFromBits<T>(IntegerBits(found));
    }

    template <class T> void TransferDeepData(T& data, const char* key) {
        m_Values.push_back(&Lookup(key));
        TransferObject(data, *this);
        m_Values.pop_back();
    }

    // One element per entry of the member, entry i read from its member "data"; options are
    // not looked at.
    template <class T> void TransferSTLStyleArray(T& array, const char* key, int options = 0) {
        (void)options;
        const rapidjson::Value& entries = Lookup(key);
        const rapidjson::SizeType n = entries.IsArray() ? entries.Size() : 0;
        ResizeForRead(array, n);
        for (rapidjson::SizeType i = 0; i < n; ++i) {
            m_Values.push_back(&Member(entries[i], "data"));
            TransferObject(array[i], *this);
            m_Values.pop_back();
        }
    }

private:
    // Records the key; the member of the current object, or the shared null.
    const rapidjson::Value& Lookup(const char* key);
    static const rapidjson::Value& Member(const rapidjson::Value& object, const char* key);
    static float NumberAsFloat(const rapidjson::Value& value);
    static uint64_t IntegerBits(const rapidjson::Value& value);

    std::string m_CurrentKey;
    std::vector<const rapidjson::Value*> m_Values;
};

// The nearest float to a double; beyond the float range +-infinity, NaN stays NaN.
float NarrowToFloat(double value);

} // namespace QLP
