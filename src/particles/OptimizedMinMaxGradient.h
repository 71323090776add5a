#pragma once
// The optimized forms of a MinMaxGradient's two gradients, built before each particle loop.

#include "particles/OptimizedGradient.h"

namespace QLP {

struct OptimizedMinMaxGradient {
    OptimizedGradient max;
    OptimizedGradient min;
};

} // namespace QLP
