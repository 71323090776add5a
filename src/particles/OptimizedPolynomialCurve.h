#pragma once
// The fast form of a keyframed curve of at most three keys spanning [0, 1]: two cubic
// segments split at timeValue, with the curve's scale folded into the coefficients. After
// Integrate or DoubleIntegrate the segments hold the integrated form instead (a fresh build
// is needed to integrate again).

#include <utility>

#include "particles/AnimationCurveTpl.h"
#include "particles/Polynomial.h"

namespace QLP {

struct OptimizedPolynomialCurve {
    Polynomial segments[2];
    float timeValue = 1;     // segment 0 up to and including it, segment 1 after it
    float velocityValue = 0; // integral of segment 0 over [0, timeValue]; set by DoubleIntegrate

    bool BuildOptimizedCurve(const AnimationCurve& curve, float scale);
    void Integrate();
    void DoubleIntegrate();
    // (min, max) over [0, 1] of the integrated (doubly integrated) form.
    std::pair<float, float> FindMinMaxIntegrated() const;
    std::pair<float, float> FindMinMaxDoubleIntegrated() const;

    // Both segments evaluated and one picked, so that particle loops need no branch.
    float Evaluate(float t) const {
        const float after = segments[1].Evaluate(t - timeValue);
        const float before = segments[0].Evaluate(t);
        return t > timeValue ? after : before;
    }
    float EvaluateIntegrated(float t) const;
    float EvaluateDoubleIntegrated(float t) const;
};

// Whether a curve has the optimized form: at most three keys, and with two or more the first
// at time 0 and the last at time 1 (within 0.0001).
bool IsValidPolynomialCurve(const AnimationCurve& curve);
// Keeps the first three keys and moves the first and last to times 0 and 1.
void ConstrainToPolynomialCurve(AnimationCurve& curve);
// Replace the keys by a constant (or the line from 0 to 1) and build the optimized form.
bool SetPolynomialCurveToValue(AnimationCurve& curve, OptimizedPolynomialCurve& optimized, float value);
bool SetPolynomialCurveToLinear(AnimationCurve& curve, OptimizedPolynomialCurve& optimized);

} // namespace QLP
