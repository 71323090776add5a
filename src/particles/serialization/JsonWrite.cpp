/*
 * Builds the JSON text through one rapidjson writer. The count of open objects steers it: at 0 a
 * key is dropped, and top-level and nested objects share the two helpers that keep the count in
 * step with the braces.
 */
#include "particles/serialization/JsonWrite.h"

#include <cmath>
#include <cstring>

namespace QLP {

namespace {

// Beyond the float range (FLT_MAX is about 3.4e38): narrows back to the infinity it stands for.
constexpr double kInfinityStandIn = 1e39;

} // namespace

JsonWrite::JsonWrite() : m_Writer(m_Buffer) {}

void JsonWrite::StartObject() {
    if (m_RootWritten || m_OpenObjects > 0) return;
    m_RootWritten = true;
    OpenObject();
}

void JsonWrite::EndObject() {
    // Exactly one open object means only the top level is left, so a call made inside a nested
    // value closes nothing.
    if (m_OpenObjects != 1) return;
    CloseObject();
}

bool JsonWrite::WriteKey(const char* key) {
    m_CurrentKey.assign(key);
    if (m_OpenObjects == 0) return false;
    m_Writer.Key(key, static_cast<rapidjson::SizeType>(std::strlen(key)));
    return true;
}

void JsonWrite::OpenObject() {
    m_Writer.StartObject();
    ++m_OpenObjects;
}

void JsonWrite::CloseObject() {
    m_Writer.EndObject();
    --m_OpenObjects;
}

void JsonWrite::WriteFloat(float value) {
    if (std::isnan(value))
        m_Writer.Null();
    else if (std::isinf(value))
        m_Writer.Double(value > 0 ? kInfinityStandIn : -kInfinityStandIn);
    else
        m_Writer.Double(static_cast<double>(value));
}

} // namespace QLP
