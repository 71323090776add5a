#include "particles/serialization/JsonRead.h"

#include <cmath>
#include <cstring>
#include <limits>

namespace QLP {

namespace {

// Never holds anything but null: one value serves every missing member of every reader.
const rapidjson::Value& SharedNull() {
    static const rapidjson::Value null;
    return null;
}

} // namespace

float NarrowToFloat(double value) {
    constexpr double kLargest = std::numeric_limits<float>::max();
    // Halfway between the largest float and 2^128: from here on the nearest float is infinity.
    constexpr double kOverflow = 0x1.ffffffp127;
    constexpr float kInfinity = std::numeric_limits<float>::infinity();
    if (value >= kOverflow) return kInfinity;
    if (value <= -kOverflow) return -kInfinity;
    if (value > kLargest) return static_cast<float>(kLargest);
    if (value < -kLargest) return static_cast<float>(-kLargest);
    return static_cast<float>(value);
}

JsonRead::JsonRead(const rapidjson::Value& object) {
    m_Values.push_back(&object);
}

const rapidjson::Value& JsonRead::Member(const rapidjson::Value& object, const char* key) {
    if (!object.IsObject()) return SharedNull();
    const size_t length = std::strlen(key);
    for (auto it = object.MemberBegin(); it != object.MemberEnd(); ++it) {
        const rapidjson::Value& name = it->name;
        if (name.GetStringLength() == length && std::memcmp(name.GetString(), key, length) == 0)
            return it->value;
    }
    return SharedNull();
}

const rapidjson::Value& JsonRead::Lookup(const char* key) {
    m_CurrentKey.assign(key);
    return Member(*m_Values.back(), key);
}

float JsonRead::NumberAsFloat(const rapidjson::Value& value) {
    return value.IsNumber() ? NarrowToFloat(value.GetDouble()) : 0.0f;
}

// The low 64 bits of an integer; a fraction cut toward zero when it fits 64 bits (signed or
// unsigned); 0 for every other value.
uint64_t JsonRead::IntegerBits(const rapidjson::Value& value) {
    if (value.IsUint64()) return value.GetUint64();
    if (value.IsInt64()) return static_cast<uint64_t>(value.GetInt64());
    if (!value.IsNumber()) return 0;
    const double cut = std::trunc(value.GetDouble());
    constexpr double kTwo63 = 9223372036854775808.0;
    if (cut >= -kTwo63 && cut < kTwo63) return static_cast<uint64_t>(static_cast<int64_t>(cut));
    if (cut >= 0 && cut < 2 * kTwo63) return static_cast<uint64_t>(cut);
    return 0;
}

} // namespace QLP
