#pragma once
// Plain records of the particle library's curve, gradient and burst values, as scene files
// carry them. The scene loader fills them from the file's messages and hands them to the
// particle node's setters; they live for one setter call.

#include <cstdint>
#include <vector>

#include "engine/Math.h"
#include "particles/AnimationCurveTpl.h"
#include "particles/GradientNEW.h"
#include "particles/KeyframeTpl.h"

namespace QLP {

struct KeyframeData {
    float time = 0;
    float value = 0;
    float inSlope = 0;
    float outSlope = 0;
    int32_t reserved = 0; // keeps the library's key layout; always 0 from scene files
};

struct AnimationCurveData {
    std::vector<KeyframeData> keys;
    int32_t preInfinity = 0;
    int32_t postInfinity = 0;
};

struct MinMaxCurveData {
    float scalar = 0;
    AnimationCurveData maxCurve;
    AnimationCurveData minCurve;
    int32_t mode = 0;
};

struct Color3BData {
    uint16_t time = 0;
    uint8_t r = 0, g = 0, b = 0;
};

struct AlphaData {
    uint16_t time = 0;
    uint16_t alpha = 0;
};

struct GradientNEWData {
    std::vector<Color3BData> colorKeys;
    std::vector<AlphaData> alphaKeys;
};

struct MinMaxGradientData {
    GradientNEWData maxGradient;
    GradientNEWData minGradient;
    engine::Color4B minColor{0, 0, 0, 0};
    engine::Color4B maxColor{0, 0, 0, 0};
    int32_t mode = 0;
};

struct BurstData {
    float time = 0;
    uint16_t count = 0;
};

struct EmissionData {
    std::vector<BurstData> bursts;
};

// Between the records and the library's values. The FromData forms replace the whole value:
// keys are copied as they come (neither sorted nor checked), gradients keep at most eight keys
// of each kind and are not validated; the ToData forms clear the record's lists first.
void TransferKeyframeFromData(Keyframe& key, const KeyframeData& data);
void TransferKeyframeToData(const Keyframe& key, KeyframeData& data);
void TransferAnimationCurveFromData(AnimationCurve& curve, const AnimationCurveData& data);
// The wrap codes read back as the external codes (a clamp rule as 8).
void TransferAnimationCurveToData(const AnimationCurve& curve, AnimationCurveData& data);
void TransferGradientNEWFromData(GradientNEW& gradient, const GradientNEWData& data);
void TransferGradientNEWToData(const GradientNEW& gradient, GradientNEWData& data);

} // namespace QLP
