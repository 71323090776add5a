#pragma once
// The value of every scalar particle parameter: a constant, a curve, a random value between
// two curves or a random value between two constants (minMaxState 0 to 3). Beside the
// editable keyframed curves it keeps their optimized polynomial form with the scalar folded
// in, which the modules evaluate per particle without key searches.
//
// A module picks the evaluation mode of a curve once (GetEvalMode), outside its particle
// loop, and runs the loop instance of that mode (Evaluate<mode>).

#include <cstdint>
#include <utility>

#include "particles/MinMaxAnimationCurves.h"
#include "particles/MinMaxOptimizedPolyCurves.h"
#include "particles/MinMaxPolyCurves.h"

namespace QLP {

enum MinMaxCurveState {
    kMMCScalar = 0,
    kMMCCurve = 1,
    kMMCTwoCurves = 2,
    kMMCTwoConstants = 3, // each curve holds one key whose value is the constant
};

enum ParticleSystemCurveEvalMode {
    kEMScalar = 0,          // the scalar
    kEMOptimized = 1,       // the optimized max curve
    kEMOptimizedMinMax = 2, // between the optimized min and max curves by the random value
    kEMSlow = 3,            // the keyframed curves themselves
};

class MinMaxCurve {
public:
    MinMaxOptimizedPolyCurves polyCurves; // valid and used while isOptimized
    float scalar = 1;
    int16_t minMaxState = kMMCScalar;
    bool isOptimized = false;
    MinMaxAnimationCurves editorCurves;

    // Max curve 1 and min curve 0 (two keys each, at 0 and 1, flat, clamped), their optimized
    // forms built; isOptimized stays false.
    MinMaxCurve();

    // Rebuilds polyCurves from the curves, scalar and state; the answer becomes isOptimized.
    bool BuildCurves();

    // (scalar·min, scalar·max) of the keyframed curves over their keys (not reordered for a
    // negative scalar).
    std::pair<float, float> FindMinMax() const;
    // Extremes over [0, 1] of the integrated and doubly integrated value; the curve itself is
    // not changed.
    std::pair<float, float> FindMinMaxIntegrated() const;
    std::pair<float, float> FindMinMaxDoubleIntegrated() const;

    template <class TransferFunction> void Transfer(TransferFunction& transfer);
};

// Max from the max curve; then, only if that worked, min from the min curve (states 2 and 3)
// or from the max curve. True when both were built.
bool BuildCurves(MinMaxOptimizedPolyCurves& polyCurves, const MinMaxAnimationCurves& curves, float scalar,
                 int16_t state);
bool BuildCurves(MinMaxPolyCurves& polyCurves, const MinMaxAnimationCurves& curves, float scalar,
                 int16_t state);
// Whether the full polynomial form can hold the curves the state uses.
bool CurvesSupportProcedural(const MinMaxAnimationCurves& curves, int16_t state);
// The largest value a two-constant curve takes; the scalar in every other state.
float CurveGetMaxValue(const MinMaxCurve& curve);

void CalculateMinMax(std::pair<float, float>& range, float value);
// Widens range by the extremes of a keyframed curve between its first and last key.
void FindCurveMinMax(std::pair<float, float>& range, const AnimationCurve& curve);

ParticleSystemCurveEvalMode GetEvalMode(const MinMaxCurve& curve);
// The one mode of three per-axis curves: constant when all three are; the keyframed curves
// when any lacks its optimized form; between two curves only when all three are random pairs;
// otherwise the optimized max curves (a random pair then reads its max side only).
ParticleSystemCurveEvalMode GetEvalMode(const MinMaxCurve& x, const MinMaxCurve& y, const MinMaxCurve& z);
// A two-constant curve's value: the scalar times the first keys' values mixed by r (a curve
// without keys reads 0).
float EvaluateTwoConstants(const MinMaxCurve& curve, float r);

// The value at normalised time t with the random fraction r in [0, 1].
template <ParticleSystemCurveEvalMode mode> float Evaluate(const MinMaxCurve& curve, float t, float r);

template <> inline float Evaluate<kEMScalar>(const MinMaxCurve& curve, float, float) {
    return curve.scalar;
}
template <> inline float Evaluate<kEMOptimized>(const MinMaxCurve& curve, float t, float) {
    return curve.polyCurves.max.Evaluate(t);
}
template <> inline float Evaluate<kEMOptimizedMinMax>(const MinMaxCurve& curve, float t, float r) {
    return (1 - r) * curve.polyCurves.min.Evaluate(t) + r * curve.polyCurves.max.Evaluate(t);
}
template <> inline float Evaluate<kEMSlow>(const MinMaxCurve& curve, float t, float r) {
    const float maxValue = curve.editorCurves.max.Evaluate(t) * curve.scalar;
    if (curve.minMaxState != kMMCTwoCurves) return maxValue;
    return (1 - r) * curve.editorCurves.min.Evaluate(t) * curve.scalar + r * maxValue;
}

// A curve's evaluation in one mode, holding by value what that mode reads, so that a particle
// loop keeps it in registers (stores to particle arrays cannot alias a copy) and vectorises.
// Gives exactly Evaluate<mode>.
template <ParticleSystemCurveEvalMode mode> class CurveInMode {
public:
    explicit CurveInMode(const MinMaxCurve& curve) : m_Curve(curve) {}
    float operator()(float t, float r) const { return Evaluate<mode>(m_Curve, t, r); }

private:
    const MinMaxCurve& m_Curve;
};

template <> class CurveInMode<kEMScalar> {
public:
    explicit CurveInMode(const MinMaxCurve& curve) : m_Scalar(curve.scalar) {}
    float operator()(float, float) const { return m_Scalar; }

private:
    float m_Scalar;
};

template <> class CurveInMode<kEMOptimized> {
public:
    explicit CurveInMode(const MinMaxCurve& curve) : m_Max(curve.polyCurves.max) {}
    float operator()(float t, float) const { return m_Max.Evaluate(t); }

private:
    OptimizedPolynomialCurve m_Max;
};

template <> class CurveInMode<kEMOptimizedMinMax> {
public:
    explicit CurveInMode(const MinMaxCurve& curve)
        : m_Min(curve.polyCurves.min), m_Max(curve.polyCurves.max) {}
    float operator()(float t, float r) const { return (1 - r) * m_Min.Evaluate(t) + r * m_Max.Evaluate(t); }

private:
    OptimizedPolynomialCurve m_Min, m_Max;
};

// The same, with the mode looked up on every call (for code outside the particle loops).
float Evaluate(const MinMaxCurve& curve, float t, float r);

} // namespace QLP
