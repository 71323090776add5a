#pragma once
// One key of a keyframed curve: time, value and the slopes arriving at and leaving the key.
// A slope of +infinity makes its segment hold the left key's value (a step).

#include <cstdint>

#include "engine/Math.h"

namespace QLP {

// The zero of a curve value type: every component 0 (for a quaternion too).
template <class T> T CurveValueZero();
template <> inline float CurveValueZero<float>() {
    return 0.0f;
}
template <> inline engine::Vec3 CurveValueZero<engine::Vec3>() {
    return engine::Vec3(0, 0, 0);
}
template <> inline engine::Quaternion CurveValueZero<engine::Quaternion>() {
    return engine::Quaternion(0, 0, 0, 0);
}

template <class T> struct KeyframeTpl {
    float time;
    T value;
    T inSlope;
    T outSlope;
    int32_t reserved; // carried with the key, read by nothing

    KeyframeTpl()
        : time(0), value(CurveValueZero<T>()), inSlope(CurveValueZero<T>()), outSlope(CurveValueZero<T>()),
          reserved(0) {}
    KeyframeTpl(float t, const T& v)
        : time(t), value(v), inSlope(CurveValueZero<T>()), outSlope(CurveValueZero<T>()), reserved(0) {}
};

typedef KeyframeTpl<float> Keyframe;

} // namespace QLP
