/*
 * Integrates both full polynomials together and reports one range covering the two.
 */
#include "particles/MinMaxPolyCurves.h"

#include <algorithm>

namespace QLP {

namespace {

std::pair<float, float> Union(const std::pair<float, float>& a, const std::pair<float, float>& b) {
    return {std::min(a.first, b.first), std::max(a.second, b.second)};
}

} // namespace

void MinMaxPolyCurves::Integrate() {
    max.Integrate();
    min.Integrate();
}

// IntegratedRange calls this on curves as built, in place of Integrate and not after it.
void MinMaxPolyCurves::DoubleIntegrate() {
    max.DoubleIntegrate();
    min.DoubleIntegrate();
}

// Integrate has to run first on this pair; IntegratedRange keeps that order.
std::pair<float, float> MinMaxPolyCurves::FindMinMaxIntegrated() const {
    return Union(max.FindMinMaxIntegrated(), min.FindMinMaxIntegrated());
}

std::pair<float, float> MinMaxPolyCurves::FindMinMaxDoubleIntegrated() const {
    return Union(max.FindMinMaxDoubleIntegrated(), min.FindMinMaxDoubleIntegrated());
}

} // namespace QLP
