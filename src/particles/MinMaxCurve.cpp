/*
 * Turns keyframed curves into polynomial pairs, finds extremes and picks the mode of evaluation.
 * BuildCurves folds scalar into polyCurves and sets isOptimized, which GetEvalMode and the
 * integrated extremes consult before they read polyCurves. After a change to the keys, scalar or
 * state it has to run again, or the optimized modes keep giving the old values.
 */
#include "particles/MinMaxCurve.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace QLP {

namespace {

bool UsesMinCurve(int16_t state) {
    return state == kMMCTwoCurves || state == kMMCTwoConstants;
}

// The first key's value; an empty curve reads as 0, as it evaluates.
float FirstKeyValue(const AnimationCurve& curve) {
    return curve.GetKeyCount() > 0 ? curve.GetKey(0).value : 0.0f;
}

// The pair is taken by value because integrating rewrites the polynomials; the caller's curves
// stay as they were.
template <class Pair> std::pair<float, float> IntegratedRange(Pair curves, bool twice) {
    if (twice) {
        curves.DoubleIntegrate();
        return curves.FindMinMaxDoubleIntegrated();
    }
    curves.Integrate();
    return curves.FindMinMaxIntegrated();
}

// Either pair already has scalar folded in, so the result is not multiplied by it again.
std::pair<float, float> IntegratedExtremes(const MinMaxCurve& curve, bool twice) {
    if (curve.isOptimized) return IntegratedRange(curve.polyCurves, twice);
    MinMaxPolyCurves full;
    BuildCurves(full, curve.editorCurves, curve.scalar, curve.minMaxState);
    return IntegratedRange(full, twice);
}

} // namespace

MinMaxCurve::MinMaxCurve() {
    SetPolynomialCurveToValue(editorCurves.max, polyCurves.max, 1.0f);
    SetPolynomialCurveToValue(editorCurves.min, polyCurves.min, 0.0f);
}

bool MinMaxCurve::BuildCurves() {
    isOptimized = QLP::BuildCurves(polyCurves, editorCurves, scalar, minMaxState);
    return isOptimized;
}

std::pair<float, float> MinMaxCurve::FindMinMax() const {
    // Starts inverted, so the first key replaces both ends. The keys are read unscaled, hence the
    // multiplication by scalar at the end.
    std::pair<float, float> range(std::numeric_limits<float>::infinity(),
                                  -std::numeric_limits<float>::infinity());
    FindCurveMinMax(range, editorCurves.max);
    if (UsesMinCurve(minMaxState)) FindCurveMinMax(range, editorCurves.min);
    return {scalar * range.first, scalar * range.second};
}

std::pair<float, float> MinMaxCurve::FindMinMaxIntegrated() const {
    return IntegratedExtremes(*this, false);
}

std::pair<float, float> MinMaxCurve::FindMinMaxDoubleIntegrated() const {
    return IntegratedExtremes(*this, true);
}

bool BuildCurves(MinMaxOptimizedPolyCurves& polyCurves, const MinMaxAnimationCurves& curves, float scalar,
                 int16_t state) {
    if (!polyCurves.max.BuildOptimizedCurve(curves.max, scalar)) return false;
    // A state without a min curve fills min from the max curve, so the union of both ranges is
    // just the max curve's range.
    return polyCurves.min.BuildOptimizedCurve(UsesMinCurve(state) ? curves.min : curves.max, scalar);
}

bool BuildCurves(MinMaxPolyCurves& polyCurves, const MinMaxAnimationCurves& curves, float scalar,
                 int16_t state) {
    const bool maxBuilt = polyCurves.max.BuildCurve(curves.max, scalar);
    const bool minBuilt = polyCurves.min.BuildCurve(UsesMinCurve(state) ? curves.min : curves.max, scalar);
    return maxBuilt && minBuilt;
}

bool CurvesSupportProcedural(const MinMaxAnimationCurves& curves, int16_t state) {
    if (!PolynomialCurve::IsValidCurve(curves.max)) return false;
    return !UsesMinCurve(state) || PolynomialCurve::IsValidCurve(curves.min);
}

float CurveGetMaxValue(const MinMaxCurve& curve) {
    if (curve.minMaxState != kMMCTwoConstants) return curve.scalar;
    // Scaling comes before the comparison so that a negative scalar works: -2 with constants 1 and
    // 3 gives max(-2, -6) = -2.
    return std::max(curve.scalar * FirstKeyValue(curve.editorCurves.min),
                    curve.scalar * FirstKeyValue(curve.editorCurves.max));
}

void CalculateMinMax(std::pair<float, float>& range, float value) {
    range.first = std::min(range.first, value);
    range.second = std::max(range.second, value);
}

// Extremes lie at keys or where a segment's slope is zero, so both are sampled. Keys of value 0 at
// times 0 and 1 with slopes 4 and -4 give 4x - 4x²: a3 = 0, b2 = -8, c = 4, a root at 0.5 and the
// range (0, 1), where the keys alone give (0, 0).
void FindCurveMinMax(std::pair<float, float>& range, const AnimationCurve& curve) {
    const int count = curve.GetKeyCount();
    if (count == 0) return;
    CalculateMinMax(range, curve.GetKey(0).value);
    for (int i = 0; i + 1 < count; ++i) {
        AnimationCurve::Cache cache;
        curve.CalculateCacheData(cache, i, i + 1, 0.0f);
        Polynomial segment;
        for (int k = 0; k < 4; ++k)
            segment.coeff[k] = cache.coeff[k];
        const float a3 = 3 * segment.coeff[0];
        const float b2 = 2 * segment.coeff[1];
        const float c = segment.coeff[2];
        // Roots of the derivative 3a·x² + 2b·x + c: where the segment turns.
        float roots[2];
        int n = 0;
        // A tiny a3 would blow up the division below, so the derivative is treated as linear; with
        // b2 also near zero no turn is recorded.
        if (std::fabs(a3) < 0.00001f) {
            if (std::fabs(b2) > 0.00001f) roots[n++] = -c / b2;
        } else {
            const float disc = b2 * b2 - 4 * a3 * c;
            if (disc >= 0) {
                const float s = std::sqrt(disc);
                roots[n++] = (0.5f / a3) * (s - b2);
                roots[n++] = (0.5f / a3) * (-s - b2);
            }
        }
        const float start = curve.GetKey(i).time;
        const float end = curve.GetKey(i + 1).time;
        // Roots are measured from the segment's start; those outside the segment belong to the
        // polynomial but not to the curve.
        for (int r = 0; r < n; ++r)
            if (roots[r] >= 0 && start + roots[r] < end) CalculateMinMax(range, segment.Evaluate(roots[r]));
        CalculateMinMax(range, segment.Evaluate(end - start));
    }
}

ParticleSystemCurveEvalMode GetEvalMode(const MinMaxCurve& curve) {
    // Tested before isOptimized, so a constant needs no built polynomials.
    if (curve.minMaxState == kMMCScalar) return kEMScalar;
    if (!curve.isOptimized) return kEMSlow;
    if (UsesMinCurve(curve.minMaxState)) return kEMOptimizedMinMax;
    return kEMOptimized;
}

ParticleSystemCurveEvalMode GetEvalMode(const MinMaxCurve& x, const MinMaxCurve& y, const MinMaxCurve& z) {
    if (x.minMaxState == kMMCScalar && y.minMaxState == kMMCScalar && z.minMaxState == kMMCScalar)
        return kEMScalar;
    // A scalar axis beside a curve axis is read through its polynomials too, so an unbuilt one
    // sends all three to the keyframed curves.
    if (!x.isOptimized || !y.isOptimized || !z.isOptimized) return kEMSlow;
    if (UsesMinCurve(x.minMaxState) && UsesMinCurve(y.minMaxState) && UsesMinCurve(z.minMaxState))
        return kEMOptimizedMinMax;
    return kEMOptimized;
}

float EvaluateTwoConstants(const MinMaxCurve& curve, float r) {
    // Scalar 2, constants 1 and 3 and r = 0.25 give 2·(0.75·1 + 0.25·3) = 3.
    return curve.scalar *
           ((1 - r) * FirstKeyValue(curve.editorCurves.min) + r * FirstKeyValue(curve.editorCurves.max));
}

float Evaluate(const MinMaxCurve& curve, float t, float r) {
    switch (GetEvalMode(curve)) {
    case kEMScalar:
        return Evaluate<kEMScalar>(curve, t, r);
    case kEMOptimized:
        return Evaluate<kEMOptimized>(curve, t, r);
    case kEMOptimizedMinMax:
        return Evaluate<kEMOptimizedMinMax>(curve, t, r);
    default:
        return Evaluate<kEMSlow>(curve, t, r);
    }
}

} // namespace QLP
