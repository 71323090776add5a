#pragma once
// The colour parameter of the particle modules: a colour, a gradient, a random colour between
// two colours, or a random colour between two gradients (minMaxState 0 to 3). The random
// choice is a byte b (0 to 255) that the module draws from the particle's seed; mixing is the
// integer interpolation by b/256.
//
// A module builds the optimized gradients once per update (InitializeOptimized) and runs the
// loop instance of the evaluation mode: mode 0 for state 1, mode 1 for state 3. States 0 and
// 2 need no gradient.

#include <cstdint>

#include "engine/Math.h"
#include "particles/GradientNEW.h"
#include "particles/OptimizedMinMaxGradient.h"

namespace QLP {

enum MinMaxGradientState {
    kMMGColor = 0,
    kMMGGradient = 1,
    kMMGRandomBetweenTwoColors = 2,
    kMMGRandomBetweenTwoGradients = 3,
};

enum MinMaxGradientEvalMode {
    kGEMGradient = 0,       // the max gradient
    kGEMGradientMinMax = 1, // min and max gradient mixed by the random byte
};

class MinMaxGradient {
public:
    GradientNEW maxGradient;                      // states 1 and 3
    GradientNEW minGradient;                      // state 3
    engine::Color4B minColor{255, 255, 255, 255}; // state 2
    engine::Color4B maxColor{255, 255, 255, 255}; // states 0 and 2
    int16_t minMaxState = kMMGColor;

    MinMaxGradient() = default;

    // The max member always; the min member only in state 3 (otherwise left as it was).
    void InitializeOptimized(OptimizedMinMaxGradient& out) const;

    template <class TransferFunction> void Transfer(TransferFunction& transfer);
};

template <MinMaxGradientEvalMode mode>
engine::Color4B EvaluateGradient(const OptimizedMinMaxGradient& gradient, float t, uint32_t randomByte);

template <>
inline engine::Color4B EvaluateGradient<kGEMGradient>(const OptimizedMinMaxGradient& gradient, float t,
                                                      uint32_t) {
    return gradient.max.Evaluate(t);
}
template <>
inline engine::Color4B EvaluateGradient<kGEMGradientMinMax>(const OptimizedMinMaxGradient& gradient, float t,
                                                            uint32_t randomByte) {
    return LerpColor(gradient.min.Evaluate(t), gradient.max.Evaluate(t), randomByte);
}

// The colour of any state at normalised time t with random byte b; optimized must have been
// built from gradient (for states 1 and 3).
engine::Color4B Evaluate(const MinMaxGradient& gradient, const OptimizedMinMaxGradient& optimized, float t,
                         uint32_t randomByte);
// The same without the optimized form: the gradients are evaluated directly.
engine::Color4B Evaluate(const MinMaxGradient& gradient, float t, uint32_t randomByte);

} // namespace QLP
