#pragma once
// Curves for module tests: straight lines between (time, value) keys, built into the
// optimized form the modules read.

#include <initializer_list>
#include <utility>
#include <vector>

#include "particles/MinMaxCurve.h"

namespace particletest {

using Keys = std::initializer_list<std::pair<float, float>>;

// The curve through keys, straight between them.
inline void SetLinear(QLP::AnimationCurve& curve, Keys keys) {
    std::vector<QLP::Keyframe> frames;
    for (const auto& key : keys)
        frames.emplace_back(key.first, key.second);
    for (size_t i = 0; i + 1 < frames.size(); ++i) {
        const float slope = (frames[i + 1].value - frames[i].value) / (frames[i + 1].time - frames[i].time);
        frames[i].outSlope = slope;
        frames[i + 1].inSlope = slope;
    }
    curve.Assign(frames.data(), frames.data() + frames.size());
}

// A constant, optimized.
inline QLP::MinMaxCurve Constant(float value) {
    QLP::MinMaxCurve curve;
    curve.scalar = value;
    curve.BuildCurves();
    return curve;
}

// One curve (state 1), optimized.
inline QLP::MinMaxCurve OneCurve(Keys keys, float scalar = 1) {
    QLP::MinMaxCurve curve;
    curve.minMaxState = QLP::kMMCCurve;
    curve.scalar = scalar;
    SetLinear(curve.editorCurves.max, keys);
    curve.BuildCurves();
    return curve;
}

// A random value between two curves (state 2), optimized.
inline QLP::MinMaxCurve TwoCurves(Keys minKeys, Keys maxKeys) {
    QLP::MinMaxCurve curve;
    curve.minMaxState = QLP::kMMCTwoCurves;
    SetLinear(curve.editorCurves.min, minKeys);
    SetLinear(curve.editorCurves.max, maxKeys);
    curve.BuildCurves();
    return curve;
}

} // namespace particletest
