/*
 * Applies each integration to both curves of a pair and merges their extremes into one range.
 */
#include "particles/MinMaxOptimizedPolyCurves.h"

#include <algorithm>

namespace QLP {

namespace {

// A random mix of the two curves with r in [0, 1] stays inside this range: (-1, 2) and (0, 5) give
// (-1, 5).
std::pair<float, float> Union(const std::pair<float, float>& a, const std::pair<float, float>& b) {
    return {std::min(a.first, b.first), std::max(a.second, b.second)};
}

} // namespace

void MinMaxOptimizedPolyCurves::Integrate() {
    max.Integrate();
    min.Integrate();
}

void MinMaxOptimizedPolyCurves::DoubleIntegrate() {
    max.DoubleIntegrate();
    min.DoubleIntegrate();
}

std::pair<float, float> MinMaxOptimizedPolyCurves::FindMinMaxIntegrated() const {
    return Union(max.FindMinMaxIntegrated(), min.FindMinMaxIntegrated());
}

std::pair<float, float> MinMaxOptimizedPolyCurves::FindMinMaxDoubleIntegrated() const {
    return Union(max.FindMinMaxDoubleIntegrated(), min.FindMinMaxDoubleIntegrated());
}

} // namespace QLP
