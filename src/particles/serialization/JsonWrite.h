#pragma once
// Writes the fields that a Transfer walks as members of a compact JSON object. The caller
// opens the top-level object, runs one or more transfers and closes it, then takes the text.
//
// Floats are written as the double they widen to, in its shortest round-trip digits. JSON has
// no number for NaN or infinity: NaN is written as null (it reads back as 0) and an infinity
// as +-1e39, which lies beyond the float range and so reads back as that infinity (the curves'
// stepped slopes rely on +infinity surviving).

#include <cstdint>
#include <string>
#include <type_traits>

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "particles/serialization/TransferObject.h"

namespace QLP {

class JsonWrite {
public:
    static constexpr bool IsReading() { return false; }
    static constexpr bool IsBinary() { return false; }

    JsonWrite();
    JsonWrite(const JsonWrite&) = delete;
    JsonWrite& operator=(const JsonWrite&) = delete;

    // The top-level object; one per writer. Fields written while no object is open, a second
    // top-level object and a close without an open are ignored.
    void StartObject();
    void EndObject();
    // The text written so far (a whole document once the top-level object is closed).
    std::string GetString() const { return std::string(m_Buffer.GetString(), m_Buffer.GetSize()); }
    const std::string& GetCurrentKey() const { return m_CurrentKey; }

    template <class T> void TransferField(T& value, const char* key) {
        static_assert(IsTransferScalar<T>::value, "a field is one of the scalar kinds");
        if (!WriteKey(key)) return;
        if constexpr (std::is_same<T, bool>::value)
            m_Writer.Bool(value);
        else if constexpr (std::is_same<T, float>::value)
            WriteFloat(value);
        else if constexpr (std::is_signed<T>::value)
            m_Writer.Int(value);
        else
            m_Writer.Uint(value);
    }

    // "key":{ the nested value's fields }
    template <class T> void TransferDeepData(T& data, const char* key) {
        if (!WriteKey(key)) return;
        OpenObject();
        TransferObject(data, *this);
        CloseObject();
    }

    // "key":[{"data":{ element 0's fields }},...]; options are not looked at.
    template <class T> void TransferSTLStyleArray(T& array, const char* key, int options = 0) {
        (void)options;
        if (!WriteKey(key)) return;
        m_Writer.StartArray();
        for (auto& element : array) {
            OpenObject();
            WriteKey("data");
            OpenObject();
            TransferObject(element, *this);
            CloseObject();
            CloseObject();
        }
        m_Writer.EndArray();
    }

private:
    // Records the key and writes it; false (nothing written) when no object is open.
    bool WriteKey(const char* key);
    void OpenObject();
    void CloseObject();
    void WriteFloat(float value);

    std::string m_CurrentKey;
    rapidjson::StringBuffer m_Buffer;
    rapidjson::Writer<rapidjson::StringBuffer> m_Writer;
    int m_OpenObjects = 0;
    bool m_RootWritten = false;
};

} // namespace QLP
