/*
 * Resolves a colour parameter to one colour by its state, from prebuilt optimized gradients or
 * from the gradients themselves. Both Evaluate overloads answer maxColor for state 0 and for a
 * state outside the enum.
 */
#include "particles/MinMaxGradient.h"

namespace QLP {

void MinMaxGradient::InitializeOptimized(OptimizedMinMaxGradient& out) const {
    maxGradient.InitializeOptimized(out.max);
    if (minMaxState == kMMGRandomBetweenTwoGradients) minGradient.InitializeOptimized(out.min);
}

engine::Color4B Evaluate(const MinMaxGradient& gradient, const OptimizedMinMaxGradient& optimized, float t,
                         uint32_t randomByte) {
    switch (gradient.minMaxState) {
    case kMMGGradient:
        return EvaluateGradient<kGEMGradient>(optimized, t, randomByte);
    case kMMGRandomBetweenTwoColors:
        // The byte weighs b/256, so a higher maxColor channel is not quite reached: 0 and 255 with
        // byte 255 give 255·255 >> 8 = 254.
        return LerpColor(gradient.minColor, gradient.maxColor, randomByte);
    case kMMGRandomBetweenTwoGradients:
        return EvaluateGradient<kGEMGradientMinMax>(optimized, t, randomByte);
    default:
        return gradient.maxColor;
    }
}

engine::Color4B Evaluate(const MinMaxGradient& gradient, float t, uint32_t randomByte) {
    // One conversion serves both gradients, so they are mixed at the same time; t = 0.5 becomes
    // 32768.
    const uint32_t time16 = GradientTimeFromNormalized(t);
    switch (gradient.minMaxState) {
    case kMMGGradient:
        return gradient.maxGradient.Evaluate(time16);
    case kMMGRandomBetweenTwoColors:
        return LerpColor(gradient.minColor, gradient.maxColor, randomByte);
    case kMMGRandomBetweenTwoGradients:
        return LerpColor(gradient.minGradient.Evaluate(time16), gradient.maxGradient.Evaluate(time16),
                         randomByte);
    default:
        return gradient.maxColor;
    }
}

} // namespace QLP
