#pragma once
// The keyframed curves of a MinMaxCurve: the upper (max) and the lower (min) curve.

#include "particles/AnimationCurveTpl.h"

namespace QLP {

struct MinMaxAnimationCurves {
    AnimationCurve max;
    AnimationCurve min;
};

} // namespace QLP
