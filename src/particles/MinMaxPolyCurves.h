#pragma once
// The full polynomial forms of a MinMaxCurve's two curves, scalar applied.

#include <utility>

#include "particles/PolynomialCurve.h"

namespace QLP {

struct MinMaxPolyCurves {
    PolynomialCurve max;
    PolynomialCurve min;

    void Integrate();
    void DoubleIntegrate();
    // (smaller of the two minima, larger of the two maxima).
    std::pair<float, float> FindMinMaxIntegrated() const;
    std::pair<float, float> FindMinMaxDoubleIntegrated() const;
};

} // namespace QLP
