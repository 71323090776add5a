/*
 * Turns a keyframed curve into two cubics and evaluates the curve's integral or double integral in
 * closed form. A build comes first; Integrate or DoubleIntegrate then rewrites the coefficients in
 * place, after which only the evaluator and range finder of the same kind fit them. Each cubic
 * runs in local time counted from its own start, so the second one is fed t - timeValue.
 */
#include "particles/OptimizedPolynomialCurve.h"

#include <algorithm>
#include <cmath>

#include "particles/MinMaxCurve.h"
#include "particles/PolynomialRoots.h"

namespace QLP {

namespace {

// x·(d + x·(c + x·(b + x·a))), the integrated segment at local time x.
float IntegratedValue(const Polynomial& p, float x) {
    return x * p.Evaluate(x);
}

// x²·(d + x·(c + x·(b + x·a))), the doubly integrated segment at local time x.
float DoubleIntegratedValue(const Polynomial& p, float x) {
    return x * x * p.Evaluate(x);
}

} // namespace

// A rejected curve returns false before anything is written, so the previous segments stay.
bool OptimizedPolynomialCurve::BuildOptimizedCurve(const AnimationCurve& curve, float scale) {
    if (!IsValidPolynomialCurve(curve)) return false;
    timeValue = 1;
    segments[0] = Polynomial();
    segments[1] = Polynomial();
    const int count = curve.GetKeyCount();
    if (count == 0) return true;
    if (count == 1) {
        segments[0].coeff[3] = segments[1].coeff[3] = scale * curve.GetKey(0).value;
        return true;
    }
    float startTime[2];
    for (int s = 0; s < 2; ++s) {
        if (s + 1 < count) {
            AnimationCurve::Cache cache;
            curve.CalculateCacheData(cache, s, s + 1, 0.0f);
            for (int k = 0; k < 4; ++k)
                segments[s].coeff[k] = cache.coeff[k];
            startTime[s] = curve.GetKey(s).time;
        } else {
            // With two keys there is no second span: segment 1 copies segment 0 before scaling, so
            // each is scaled once, and timeValue becomes 1. Keys at 0, 0.3 and 1 give timeValue
            // 0.3 instead.
            segments[s] = segments[s - 1];
            startTime[s] = 1;
        }
    }
    timeValue = startTime[1];
    segments[0].Scale(scale);
    segments[1].Scale(scale);
    return true;
}

// Divides each term by its new power; the extra factor x comes from IntegratedValue, so the
// constant stays as it is. A constant 2 gives 2 · 0.5 = 1 at time 0.5.
void OptimizedPolynomialCurve::Integrate() {
    for (Polynomial& p : segments) {
        p.coeff[0] /= 4;
        p.coeff[1] /= 3;
        p.coeff[2] /= 2;
    }
}

void OptimizedPolynomialCurve::DoubleIntegrate() {
    const Polynomial& s0 = segments[0];
    const float tv = timeValue;
    // Must come before the loop, which overwrites the plain coefficients read here.
    velocityValue =
        tv * (s0.coeff[3] + tv * (s0.coeff[2] / 2 + tv * (s0.coeff[1] / 3 + tv * s0.coeff[0] / 4)));
    for (Polynomial& p : segments) {
        // Two integrations divide x³ by 4 · 5, x² by 3 · 4, x by 2 · 3 and the constant by 1 · 2.
        p.coeff[0] /= 20;
        p.coeff[1] /= 12;
        p.coeff[2] /= 6;
        p.coeff[3] /= 2;
    }
}

float OptimizedPolynomialCurve::EvaluateIntegrated(float t) const {
    // The clamps replace a branch. With timeValue 0.4, t = 0.7 adds all of segment 0 to segment 1
    // at 0.3; t = 0.2 makes the second term 0.
    return IntegratedValue(segments[0], std::min(t, timeValue)) +
           IntegratedValue(segments[1], std::max(t - timeValue, 0.0f));
}

float OptimizedPolynomialCurve::EvaluateDoubleIntegrated(float t) const {
    const float after = std::max(t - timeValue, 0.0f);
    // What segment 0 has built up by timeValue carries on through segment 1, adding velocityValue
    // for each unit of time after the split.
    return DoubleIntegratedValue(segments[0], std::min(t, timeValue)) +
           DoubleIntegratedValue(segments[1], after) + velocityValue * after;
}

std::pair<float, float> OptimizedPolynomialCurve::FindMinMaxIntegrated() const {
    std::pair<float, float> range(0.0f, 0.0f);
    const float starts[2] = {0.0f, timeValue};
    const float ends[2] = {timeValue, 1.0f};
    for (int i = 0; i < 2; ++i) {
        // The integrated segment's derivative is the plain cubic again.
        const Polynomial& p = segments[i];
        float roots[3];
        // The factors 4, 3 and 2 undo Integrate's divisions. Extremes lie where the plain curve
        // crosses zero or at a segment's end, which is tested separately below.
        const int n = FindCubicRoots(4 * p.coeff[0], 3 * p.coeff[1], 2 * p.coeff[2], p.coeff[3], roots);
        for (int r = 0; r < n; ++r) {
            const float t = starts[i] + roots[r];
            if (starts[i] <= t && t < ends[i]) CalculateMinMax(range, EvaluateIntegrated(t));
        }
        CalculateMinMax(range, EvaluateIntegrated(ends[i]));
    }
    return range;
}

std::pair<float, float> OptimizedPolynomialCurve::FindMinMaxDoubleIntegrated() const {
    std::pair<float, float> range(0.0f, 0.0f);
    float t = 0.05f;
    // Takes twenty samples, 0.05 apart, instead of solving for the extremes, so the range is an
    // approximation.
    for (int i = 0; i < 20; ++i) {
        CalculateMinMax(range, EvaluateDoubleIntegrated(t));
        t += 0.05f;
    }
    return range;
}

bool IsValidPolynomialCurve(const AnimationCurve& curve) {
    const int count = curve.GetKeyCount();
    if (count > 3) return false;
    if (count < 2) return true;
    return std::fabs(curve.GetKey(0).time) < 0.0001f &&
           std::fabs(curve.GetKey(count - 1).time - 1.0f) < 0.0001f;
}

void ConstrainToPolynomialCurve(AnimationCurve& curve) {
    if (curve.GetKeyCount() > 3) curve.RemoveKeys(3, curve.GetKeyCount());
    if (curve.GetKeyCount() > 1) {
        curve.GetKey(0).time = 0;
        curve.GetKey(curve.GetKeyCount() - 1).time = 1;
        // The key times were written directly, so segments cached for the old times no longer
        // apply.
        curve.InvalidateCache();
    }
}

bool SetPolynomialCurveToValue(AnimationCurve& curve, OptimizedPolynomialCurve& optimized, float value) {
    const Keyframe keys[2] = {Keyframe(0.0f, value), Keyframe(1.0f, value)};
    curve.Assign(keys, keys + 2);
    return optimized.BuildOptimizedCurve(curve, 1.0f);
}

bool SetPolynomialCurveToLinear(AnimationCurve& curve, OptimizedPolynomialCurve& optimized) {
    Keyframe keys[2] = {Keyframe(0.0f, 0.0f), Keyframe(1.0f, 1.0f)};
    // Slope 1 at both ends matches a rise of 1 over a width of 1, which keeps the cubic straight.
    keys[0].outSlope = 1;
    keys[1].inSlope = 1;
    curve.Assign(keys, keys + 2);
    return optimized.BuildOptimizedCurve(curve, 1.0f);
}

} // namespace QLP
