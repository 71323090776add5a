#pragma once
// The optimized polynomial forms of a MinMaxCurve's two curves, scalar applied.

#include <utility>

#include "particles/OptimizedPolynomialCurve.h"

namespace QLP {

struct MinMaxOptimizedPolyCurves {
    OptimizedPolynomialCurve max;
    OptimizedPolynomialCurve min;

    void Integrate();
    void DoubleIntegrate();
    // (smaller of the two minima, larger of the two maxima).
    std::pair<float, float> FindMinMaxIntegrated() const;
    std::pair<float, float> FindMinMaxDoubleIntegrated() const;
};

} // namespace QLP
