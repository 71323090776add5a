// MinMaxCurve: its defaults, the optimized build per state, the evaluation modes and the
// extreme-value searches.
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "particles/MinMaxCurve.h"

using namespace QLP;

namespace {

// Keys are given as (time, value) pairs and replace what the curve held. The slopes stay as the
// two-argument Keyframe constructor leaves them, so a test that depends on a certain slope has to
// build its keys itself, as the bump in FindMinMaxCoversTheTurnsBetweenKeys does.
void SetKeys(AnimationCurve& curve, std::vector<std::pair<float, float>> keys) {
    std::vector<Keyframe> k;
    for (const auto& key : keys)
        k.emplace_back(key.first, key.second);
    curve.Assign(k.data(), k.data() + k.size());
}

// Returns a curve that is already built. State, scalar and keys have to be set before BuildCurves,
// since the optimized form takes them in at that moment; a scalar changed later would not reach
// it. The build's result is not checked here, so a test that relies on it asserts isOptimized.
MinMaxCurve TwoConstants(float min, float max, float scalar = 1) {
    MinMaxCurve curve;
    curve.minMaxState = kMMCTwoConstants;
    curve.scalar = scalar;
    SetKeys(curve.editorCurves.min, {{0, min}});
    SetKeys(curve.editorCurves.max, {{0, max}});
    curve.BuildCurves();
    return curve;
}

} // namespace

TEST(MinMaxCurve, DefaultIsTheScalar) {
    MinMaxCurve curve;
    EXPECT_EQ(curve.scalar, 1.0f);
    EXPECT_EQ(curve.minMaxState, kMMCScalar);
    EXPECT_FALSE(curve.isOptimized);
    ASSERT_EQ(curve.editorCurves.max.GetKeyCount(), 2);
    EXPECT_EQ(curve.editorCurves.max.GetKey(1).time, 1.0f);
    EXPECT_EQ(curve.editorCurves.max.GetKey(1).value, 1.0f);
    EXPECT_EQ(curve.editorCurves.min.GetKey(0).value, 0.0f);
    EXPECT_EQ(curve.editorCurves.max.GetPreInfinity(), 8);
    EXPECT_EQ(curve.polyCurves.max.Evaluate(0.5f), 1.0f);
    EXPECT_EQ(curve.polyCurves.min.Evaluate(0.5f), 0.0f);

    // The new scalar counts at once, with no BuildCurves in between: a constant curve answers with
    // this field whatever the time and the random fraction are.
    curve.scalar = 3;
    EXPECT_EQ(GetEvalMode(curve), kEMScalar);
    EXPECT_EQ(Evaluate(curve, 0.7f, 0.2f), 3.0f);
    EXPECT_EQ(curve.FindMinMax().first, 3.0f);
    EXPECT_EQ(curve.FindMinMax().second, 3.0f);
    EXPECT_EQ(CurveGetMaxValue(curve), 3.0f);
}

TEST(MinMaxCurve, EvaluationModeFollowsStateAndOptimizedForm) {
    struct Row {
        const char* name;
        int16_t state;
        bool optimized;
        ParticleSystemCurveEvalMode mode;
    } rows[] = {
        {"constant, even when optimized", kMMCScalar, true, kEMScalar},
        {"curve, optimized", kMMCCurve, true, kEMOptimized},
        {"two curves, optimized", kMMCTwoCurves, true, kEMOptimizedMinMax},
        {"two constants, optimized", kMMCTwoConstants, true, kEMOptimizedMinMax},
        {"curve on its keys", kMMCCurve, false, kEMSlow},
        {"two curves on their keys", kMMCTwoCurves, false, kEMSlow},
    };
    // The scalar state wins over the optimized flag. For the other states the flag picks between
    // the polynomials and kEMSlow, and with it set only state 1 gets the mode without a mix.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        MinMaxCurve curve;
        curve.minMaxState = row.state;
        // The flag is set by hand and nothing is built, so the rows check the choice of mode
        // alone, not whether these curves could be optimized.
        curve.isOptimized = row.optimized;
        EXPECT_EQ(GetEvalMode(curve), row.mode);
    }
}

TEST(MinMaxCurve, TwoConstantsMixByTheRandomFraction) {
    const MinMaxCurve curve = TwoConstants(2, 5);
    ASSERT_TRUE(curve.isOptimized);
    EXPECT_EQ(GetEvalMode(curve), kEMOptimizedMinMax);
    // The random fraction 0.25 runs from min to max: 2 + 0.25 * (5 - 2) = 2.75. Time plays no part
    // with constants, so 0.4 here and 0.9 below give the same value.
    EXPECT_FLOAT_EQ(Evaluate<kEMOptimizedMinMax>(curve, 0.4f, 0.25f), 2.75f);
    EXPECT_FLOAT_EQ(Evaluate(curve, 0.9f, 0.25f), 2.75f);
    EXPECT_EQ(CurveGetMaxValue(curve), 5.0f);
    // The scalar is applied before the two sides are compared: 2 and 5 become -2 and -5, and the
    // larger is -2, from the min side.
    EXPECT_EQ(CurveGetMaxValue(TwoConstants(2, 5, -1)), -2.0f);
    // The max side is not taken to be the larger one: 7 * 2 = 14 beats 5 * 2 = 10.
    EXPECT_EQ(CurveGetMaxValue(TwoConstants(7, 5, 2)), 14.0f);
}

TEST(MinMaxCurve, OptimizedCurveCarriesTheScalar) {
    MinMaxCurve curve;
    curve.minMaxState = kMMCCurve;
    curve.scalar = 2;
    SetKeys(curve.editorCurves.max, {{0, 0}, {1, 1}});
    ASSERT_TRUE(curve.BuildCurves());
    // Halfway between the keys the curve is 0.5, and the scalar 2 makes it 1. The polynomials
    // already hold the scalar, so evaluating them must not multiply by it again.
    EXPECT_FLOAT_EQ(Evaluate<kEMOptimized>(curve, 0.5f, 0), 1.0f);
    // In state 1 the min member is built from the max curve too.
    EXPECT_FLOAT_EQ(curve.polyCurves.min.Evaluate(0.5f), 1.0f);
}

TEST(MinMaxCurve, CurvesWithoutOptimizedFormAreEvaluatedOnTheirKeys) {
    MinMaxCurve curve;
    curve.minMaxState = kMMCTwoCurves;
    curve.scalar = 2;
    // A zigzag over four keys does not fit the optimized form, which makes BuildCurves return
    // false and leaves evaluation to the keys.
    SetKeys(curve.editorCurves.max, {{0, 0}, {0.3f, 1}, {0.6f, 0}, {1, 1}});
    SetKeys(curve.editorCurves.min, {{0, 1}, {1, 1}});
    const OptimizedPolynomialCurve minBefore = curve.polyCurves.min;
    EXPECT_FALSE(curve.BuildCurves());
    EXPECT_EQ(curve.polyCurves.min.Evaluate(0.5f), minBefore.Evaluate(0.5f)); // max failed: min untouched
    EXPECT_EQ(GetEvalMode(curve), kEMSlow);
    const float maxValue = curve.editorCurves.max.Evaluate(0.45f) * 2;
    // On the keys the scalar is applied during evaluation. The min curve is 1 throughout, so its
    // side gives 1 * 2 with weight 0.25, and the max side, already scaled in maxValue, has weight
    // 0.75.
    EXPECT_FLOAT_EQ(Evaluate<kEMSlow>(curve, 0.45f, 0.75f), 0.25f * 2 + 0.75f * maxValue);
    curve.minMaxState = kMMCCurve; // only state 2 mixes on the keys
    EXPECT_FLOAT_EQ(Evaluate<kEMSlow>(curve, 0.45f, 0.75f), maxValue);
}

TEST(MinMaxCurve, BuildCurvesReadsTheMinCurveInStatesTwoAndThree) {
    struct Row {
        const char* name;
        int16_t state;
        float expectedMin;
    } rows[] = {
        {"state 0: from the max curve", kMMCScalar, 4},
        {"state 1: from the max curve", kMMCCurve, 4},
        {"state 2: from the min curve", kMMCTwoCurves, 1},
        {"state 3: from the min curve", kMMCTwoConstants, 1},
    };
    // The two source curves are flat at 4 and 1, so the value of the built min member tells which
    // of them it was made from. The optimized and the full overload of BuildCurves must agree on
    // that choice.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        MinMaxAnimationCurves curves;
        SetKeys(curves.max, {{0, 4}, {1, 4}});
        SetKeys(curves.min, {{0, 1}, {1, 1}});
        MinMaxOptimizedPolyCurves opt;
        ASSERT_TRUE(BuildCurves(opt, curves, 1, row.state));
        EXPECT_EQ(opt.min.Evaluate(0.5f), row.expectedMin);
        MinMaxPolyCurves full;
        ASSERT_TRUE(BuildCurves(full, curves, 1, row.state));
        EXPECT_EQ(full.min.Evaluate(0.5f), row.expectedMin);
    }
}

TEST(MinMaxCurve, ProceduralSupportNeedsTheCurvesTheStateUses) {
    MinMaxAnimationCurves curves;
    SetKeys(curves.max, {{0, 0}, {1, 1}});
    std::vector<std::pair<float, float>> many;
    // Twelve keys climbing from (0, 0) to (1, 11) are too many for a procedural curve. They sit in
    // the min curve first, where state 1 ignores them and state 2 does not.
    for (int i = 0; i < 12; ++i)
        many.push_back({i / 11.0f, float(i)});
    SetKeys(curves.min, many);
    EXPECT_TRUE(CurvesSupportProcedural(curves, kMMCCurve));
    EXPECT_FALSE(CurvesSupportProcedural(curves, kMMCTwoCurves));
    // After the swap the long curve is max, which state 1 does use, so the same state now fails.
    std::swap(curves.max, curves.min);
    EXPECT_FALSE(CurvesSupportProcedural(curves, kMMCCurve));
}

TEST(MinMaxCurve, FindMinMaxCoversTheTurnsBetweenKeys) {
    MinMaxCurve curve;
    curve.minMaxState = kMMCCurve;
    curve.scalar = 2;
    // 4x - 4x²: a bump to 1 at 0.5 between two keys of value 0.
    Keyframe keys[2] = {Keyframe(0, 0), Keyframe(1, 0)};
    keys[0].outSlope = 4;
    keys[1].inSlope = -4;
    curve.editorCurves.max.Assign(keys, keys + 2);
    SetKeys(curve.editorCurves.min, {{0, -3}, {1, -3}});
    // The min keys at -3 are ignored in state 1, so the lower end is the bump's own 0.
    EXPECT_FLOAT_EQ(curve.FindMinMax().first, 0.0f);
    // The top lies between the keys: 1 at time 0.5, times the scalar 2. A search over key values
    // alone would report 0.
    EXPECT_FLOAT_EQ(curve.FindMinMax().second, 2.0f);
    curve.minMaxState = kMMCTwoCurves;
    EXPECT_FLOAT_EQ(curve.FindMinMax().first, -6.0f);
    curve.scalar = -1; // not reordered
    // The extremes are found first and scaled afterwards: -3 * -1 = 3 and 1 * -1 = -1. With a
    // negative scalar first can therefore be greater than second, and a caller must not assume an
    // ordered pair.
    EXPECT_FLOAT_EQ(curve.FindMinMax().first, 3.0f);
    EXPECT_FLOAT_EQ(curve.FindMinMax().second, -1.0f);
}

TEST(MinMaxCurve, FindCurveMinMaxOfKeysAlone) {
    AnimationCurve curve;
    // The search widens the range it is handed, so the range starts inside out, with 10 as the
    // lower end and -10 as the upper. Any key value between them replaces both ends.
    std::pair<float, float> range(10, -10);
    FindCurveMinMax(range, curve);
    EXPECT_EQ(range.first, 10.0f); // no keys: nothing
    SetKeys(curve, {{0, 2}, {0.5f, -1}, {1, 3}});
    FindCurveMinMax(range, curve);
    EXPECT_FLOAT_EQ(range.first, -1.0f);
    EXPECT_FLOAT_EQ(range.second, 3.0f);
}

TEST(MinMaxCurve, IntegratedExtremesOfConstants) {
    struct Row {
        const char* name;
        float scalar;
        bool optimized;
        float min, max;
    } rows[] = {
        {"value 1 optimized", 1, true, 0, 1},
        {"value -1 optimized", -1, true, -1, 0},
        // The full form built from the keys runs on to 1.01.
        {"value 1 on the keys", 1, false, 0, 1.01f},
        {"value -1 on the keys", -1, false, -1.01f, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        MinMaxCurve curve;
        curve.scalar = row.scalar;
        if (row.optimized) {
            ASSERT_TRUE(curve.BuildCurves());
        }
        // The integral starts at 0, and that start counts as an extreme: a constant 1 covers 0 to
        // 1 and a constant -1 covers -1 to 0.
        const std::pair<float, float> range = curve.FindMinMaxIntegrated();
        EXPECT_FLOAT_EQ(range.first, row.min);
        EXPECT_FLOAT_EQ(range.second, row.max);
        // t²/2 sampled at twenty times up to about 1.
        const std::pair<float, float> twice = curve.FindMinMaxDoubleIntegrated();
        EXPECT_NEAR(twice.first, row.scalar < 0 ? -0.5f : 0.0f, 1e-5f);
        EXPECT_NEAR(twice.second, row.scalar > 0 ? 0.5f : 0.0f, 1e-5f);
    }
}

TEST(MinMaxCurve, IntegratedExtremesLeaveTheCurveAlone) {
    MinMaxCurve curve = TwoConstants(-2, 3);
    const MinMaxOptimizedPolyCurves before = curve.polyCurves;
    // One range covers both sides: over a time of 1 the constant -2 integrates to -2 and the
    // constant 3 to 3.
    const std::pair<float, float> range = curve.FindMinMaxIntegrated();
    EXPECT_FLOAT_EQ(range.first, -2.0f);
    EXPECT_FLOAT_EQ(range.second, 3.0f);
    EXPECT_EQ(curve.polyCurves.max.segments[0].coeff[3], before.max.segments[0].coeff[3]);
    // Had the curve been integrated in place, this would give 3 * 0.5 = 1.5 instead of the
    // constant 3.
    EXPECT_FLOAT_EQ(Evaluate(curve, 0.5f, 1.0f), 3.0f);
}
