// The optimized (two-segment) and full (eight-segment) polynomial forms of keyframed curves:
// builds, lookups, integrals, double integrals and the extreme searches.
#include <algorithm>
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "particles/OptimizedPolynomialCurve.h"
#include "particles/PolynomialCurve.h"
#include "particles/PolynomialRoots.h"

using namespace QLP;

namespace {

// Curves are built from keys, turned into both polynomial forms, and compared with the source
// curve, with hand-made coefficients or with closed formulas. A build must come first, then at
// most one of Integrate or DoubleIntegrate, and then the lookup or extreme search that belongs to
// it. Both integrations rewrite the form they are called on, so tests that need several versions
// copy the built form beforehand. The root finder behind the extremes is also tested alone,
// against bisection and cubics with known roots.
struct Key {
    float time, value, inSlope, outSlope;
};

AnimationCurve MakeCurve(const std::vector<Key>& keys) {
    AnimationCurve curve;
    for (const Key& k : keys) {
        // The slopes are set before the key is added, since the two sides of a key can differ and
        // the cubic between two keys uses the first key's outSlope and the second's inSlope.
        Keyframe key(k.time, k.value);
        key.inSlope = k.inSlope;
        key.outSlope = k.outSlope;
        curve.AddKey(key);
    }
    return curve;
}

// With slope 0 on both sides, each pair of keys is joined by the smooth step 3x² - 2x³, which
// makes the expected coefficients easy to work out by hand.
AnimationCurve Flat(std::vector<std::pair<float, float>> keys) {
    std::vector<Key> k;
    for (const auto& key : keys)
        k.push_back({key.first, key.second, 0, 0});
    return MakeCurve(k);
}

// f(x) = x³ + x - 0.5 on [0, 1] (one real root) and (x - 0.2)(x - 0.5)(x - 0.9) (three), as
// two keys with the slopes of f at 0 and 1.
AnimationCurve OneRootCubic() {
    return MakeCurve({{0, -0.5f, 0, 1}, {1, 1.5f, 4, 0}});
}
double OneRootAntiderivative(double t) {
    // The constant of integration is 0, so F(0) = 0, just as an integrated form starts from 0.
    return t * t * t * t / 4 + t * t / 2 - t / 2;
}
AnimationCurve ThreeRootCubic() {
    return MakeCurve({{0, -0.09f, 0, 0.73f}, {1, 0.04f, 0.53f, 0}});
}
double ThreeRootAntiderivative(double t) {
    return t * t * t * t / 4 - 1.6 * t * t * t / 3 + 0.73 * t * t / 2 - 0.09 * t;
}

// Extremes of F over [0, end] by dense sampling, independent of any root finding.
std::pair<double, double> SampledExtremes(double (*F)(double), double end = 1.0) {
    // Starting both at 0 loses nothing, because both antiderivatives are 0 at the first sample.
    double lo = 0, hi = 0;
    for (int i = 0; i <= 200000; ++i) {
        const double v = F(end * i / 200000.0);
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
    return {lo, hi};
}

// Coefficients run from the highest power down: a·t³ + b·t² + c·t + d, with t counted from the
// start of the segment.
void ExpectSegment(const Polynomial& p, float a, float b, float c, float d) {
    EXPECT_FLOAT_EQ(p.coeff[0], a);
    EXPECT_FLOAT_EQ(p.coeff[1], b);
    EXPECT_FLOAT_EQ(p.coeff[2], c);
    EXPECT_FLOAT_EQ(p.coeff[3], d);
}

} // namespace

TEST(OptimizedPolynomialCurve, TwoFlatKeysAtScaleTwo) {
    OptimizedPolynomialCurve opt;
    ASSERT_TRUE(opt.BuildOptimizedCurve(Flat({{0, 0}, {1, 1}}), 2));
    // The smooth step 3t² - 2t³ times the scale 2 gives -4t³ + 6t². At 0.5 that is -0.5 + 1.5 = 1.
    ExpectSegment(opt.segments[0], -4, 6, 0, 0);
    // Two keys need only one cubic, so the second segment repeats the first and the split lies at
    // the end of the range.
    ExpectSegment(opt.segments[1], -4, 6, 0, 0);
    EXPECT_EQ(opt.timeValue, 1.0f);
    EXPECT_FLOAT_EQ(opt.Evaluate(0.5f), 1.0f);
}

TEST(OptimizedPolynomialCurve, ThreeKeysSplitAtTheMiddleKey) {
    const AnimationCurve curve = Flat({{0, 0}, {0.5f, 1}, {1, 0.25f}});
    OptimizedPolynomialCurve opt;
    ASSERT_TRUE(opt.BuildOptimizedCurve(curve, 1));
    EXPECT_EQ(opt.timeValue, 0.5f);
    EXPECT_EQ(opt.Evaluate(0.5f), opt.segments[0].Evaluate(0.5f)); // the split time is segment 0's
    EXPECT_FLOAT_EQ(opt.Evaluate(0.5f), 1.0f);
    // The second segment is evaluated from the split time on, so 0.6 is read at 0.1 within it.
    EXPECT_EQ(opt.Evaluate(0.6f), opt.segments[1].Evaluate(0.6f - 0.5f));
    for (float t : {0.1f, 0.3f, 0.6f, 0.9f})
        EXPECT_NEAR(opt.Evaluate(t), curve.Evaluate(t), 1e-6f) << t;
}

TEST(OptimizedPolynomialCurve, WhichCurvesHaveTheOptimizedForm) {
    struct Row {
        const char* name;
        std::vector<std::pair<float, float>> keys;
        // The ends must lie at 0 and 1 within a small tolerance: a last key 0.00005 short of 1
        // passes and one 0.0002 short fails. Curves with fewer than two keys have no ends to
        // check, so the time of a single key is free.
        bool valid;
    } rows[] = {
        {"no keys", {}, true},
        {"one key anywhere", {{0.3f, 1}}, true},
        {"last key at 0.99995", {{0, 0}, {0.99995f, 1}}, true},
        {"last key at 0.9998", {{0, 0}, {0.9998f, 1}}, false},
        {"first key at 0.001", {{0.001f, 0}, {1, 1}}, false},
        {"three keys", {{0, 0}, {0.2f, 1}, {1, 1}}, true},
        {"four keys", {{0, 0}, {0.2f, 1}, {0.4f, 1}, {1, 1}}, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const AnimationCurve curve = Flat(row.keys);
        EXPECT_EQ(IsValidPolynomialCurve(curve), row.valid);
        OptimizedPolynomialCurve opt;
        // Marker values go in before the build, so a failed build that had already written part of
        // its result would show.
        opt.segments[0].coeff[3] = 42;
        opt.timeValue = 0.7f;
        EXPECT_EQ(opt.BuildOptimizedCurve(curve, 1), row.valid);
        if (!row.valid) { // a failed build changes nothing
            EXPECT_EQ(opt.segments[0].coeff[3], 42.0f);
            EXPECT_EQ(opt.timeValue, 0.7f);
        }
    }
}

TEST(OptimizedPolynomialCurve, NoKeysIsZeroOneKeyIsItsScaledValue) {
    OptimizedPolynomialCurve opt;
    ASSERT_TRUE(opt.BuildOptimizedCurve(Flat({}), 3));
    EXPECT_EQ(opt.Evaluate(0.4f), 0.0f);
    ASSERT_TRUE(opt.BuildOptimizedCurve(Flat({{0.3f, 2}}), 3));
    // The single key's value 2 times the scale 3, at every time, also before and after the key's
    // own time of 0.3.
    EXPECT_EQ(opt.Evaluate(0.1f), 6.0f);
    EXPECT_EQ(opt.Evaluate(0.9f), 6.0f);
}

TEST(PolynomialCurve, KeysInsideTheRangeGetConstantEnds) {
    const AnimationCurve curve = Flat({{0.2f, 1}, {0.8f, 3}});
    PolynomialCurve full;
    ASSERT_TRUE(full.BuildCurve(curve, 1));
    // One constant segment before the first key, the cubic between the two keys and one constant
    // segment after the last key. The times hold the end of each segment.
    ASSERT_EQ(full.segmentCount, 3);
    EXPECT_EQ(full.times[0], 0.2f);
    EXPECT_EQ(full.times[1], 0.8f);
    // The last segment ends a little past 1, so a lookup at exactly 1, or just above it through
    // rounding, still finds a segment.
    EXPECT_EQ(full.times[2], 1.01f);
    ExpectSegment(full.segments[0], 0, 0, 0, 1);
    ExpectSegment(full.segments[2], 0, 0, 0, 3);
    EXPECT_EQ(full.Evaluate(0.1f), 1.0f);
    EXPECT_NEAR(full.Evaluate(0.5f), curve.Evaluate(0.5f), 1e-6f);
    EXPECT_EQ(full.Evaluate(0.9f), 3.0f);
}

TEST(PolynomialCurve, KeysAtZeroAndOneAreOneSegment) {
    PolynomialCurve full;
    ASSERT_TRUE(full.BuildCurve(Flat({{0, 0}, {1, 1}}), 2));
    EXPECT_EQ(full.segmentCount, 1);
    EXPECT_EQ(full.times[0], 1.01f);
    // Keys at both ends need no constant segments, and the coefficients match those of the
    // optimized form at the same scale.
    ExpectSegment(full.segments[0], -4, 6, 0, 0);
}

TEST(PolynomialCurve, LookupPastTheLastSegmentIsOne) {
    PolynomialCurve full;
    ASSERT_TRUE(full.BuildCurve(Flat({{0, 5}, {1, 5}}), 1));
    // 1.005 still falls before the last end at 1.01 and reads the curve's value. At 1.5 no segment
    // is left, and the answer is a fixed 1, whatever the curve holds.
    EXPECT_EQ(full.Evaluate(1.005f), 5.0f);
    EXPECT_EQ(full.Evaluate(1.5f), 1.0f);
    full.Integrate();
    EXPECT_EQ(full.EvaluateIntegrated(2.0f), 1.0f);
}

TEST(PolynomialCurve, EightSegmentsAtMost) {
    // Spreads n keys evenly from first to last. The division by n - 1 needs at least two keys.
    auto keysFrom = [](float first, float last, int n) {
        std::vector<std::pair<float, float>> keys;
        for (int i = 0; i < n; ++i)
            keys.push_back({first + (last - first) * i / (n - 1), float(i)});
        return keys;
    };
    // Segments are the gaps between keys plus one for each end that has no key at 0 or 1. Nine
    // keys from 0 to 1 have eight gaps; seven keys inside have six gaps and two ends, also eight;
    // eight keys inside would need nine.
    struct Row {
        const char* name;
        float first, last;
        int keys;
        bool valid;
    } rows[] = {
        {"nine keys from 0 to 1: eight segments", 0, 1, 9, true},
        {"ten keys from 0 to 1", 0, 1, 10, false},
        {"seven keys inside: two constant ends", 0.1f, 0.9f, 7, true},
        {"eight keys inside", 0.1f, 0.9f, 8, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(PolynomialCurve::IsValidCurve(Flat(keysFrom(row.first, row.last, row.keys))), row.valid);
    }
}

// A curve with more segments than the form holds used to be written past its arrays.
TEST(PolynomialCurve, TooManySegmentsAnswersFalseAndStaysInsideTheForm) {
    // The guard lies right behind the curve in the same object, so a write past the curve's arrays
    // would change its values.
    struct Guarded {
        PolynomialCurve curve;
        float guard[64];
    } g;
    std::fill(std::begin(g.guard), std::end(g.guard), 123.0f);
    std::vector<std::pair<float, float>> keys;
    // Fourteen keys from 0.05 to 0.83 have thirteen gaps and two constant ends, which makes
    // fifteen segments, far above the eight that fit.
    for (int i = 0; i < 14; ++i)
        keys.push_back({0.05f + 0.06f * i, float(i)});
    EXPECT_FALSE(g.curve.BuildCurve(Flat(keys), 1));
    for (float v : g.guard)
        ASSERT_EQ(v, 123.0f);
    // After the refusal the form still answers lookups, as one segment that reads 0.
    EXPECT_EQ(g.curve.segmentCount, 1);
    EXPECT_EQ(g.curve.Evaluate(0.5f), 0.0f);
}

TEST(PolynomialForms, IntegralsOfARamp) {
    // f(t) = t: integral t²/2, double integral t³/6.
    const AnimationCurve ramp = MakeCurve({{0, 0, 0, 1}, {1, 1, 1, 0}});
    OptimizedPolynomialCurve once, twice;
    ASSERT_TRUE(once.BuildOptimizedCurve(ramp, 1));
    // The copy is taken before integrating, because the double integral has to start from the
    // plain curve and not from its first integral.
    twice = once;
    once.Integrate();
    twice.DoubleIntegrate();
    PolynomialCurve fullOnce, fullTwice;
    ASSERT_TRUE(fullOnce.BuildCurve(ramp, 1));
    fullTwice = fullOnce;
    fullOnce.Integrate();
    fullTwice.DoubleIntegrate();
    for (float t : {0.25f, 0.6f, 1.0f}) {
        SCOPED_TRACE(t);
        EXPECT_NEAR(once.EvaluateIntegrated(t), t * t / 2, 1e-6f);
        EXPECT_NEAR(fullOnce.EvaluateIntegrated(t), t * t / 2, 1e-6f);
        EXPECT_NEAR(twice.EvaluateDoubleIntegrated(t), t * t * t / 6, 1e-6f);
        EXPECT_NEAR(fullTwice.EvaluateDoubleIntegrated(t), t * t * t / 6, 1e-6f);
    }
}

TEST(PolynomialForms, IntegralsCarryAcrossSegments) {
    // Constant 1 split into segments: the integral is t, the double integral t²/2.
    OptimizedPolynomialCurve opt;
    ASSERT_TRUE(opt.BuildOptimizedCurve(Flat({{0, 1}, {0.5f, 1}, {1, 1}}), 1));
    OptimizedPolynomialCurve optTwice = opt;
    opt.Integrate();
    optTwice.DoubleIntegrate();
    // The integral of 1 over the first half is 0.5, and the second segment starts with that speed.
    // At 0.9 the double integral is 0.125 + 0.5·0.4 + 0.4²/2 = 0.405, which is 0.9²/2. Without the
    // carried speed the middle term would be missing.
    EXPECT_FLOAT_EQ(optTwice.velocityValue, 0.5f);
    PolynomialCurve full;
    ASSERT_TRUE(full.BuildCurve(Flat({{0.25f, 1}, {0.5f, 1}, {0.75f, 1}}), 1));
    // No key lies at 0 or 1, so two gaps and two constant ends make four segments.
    ASSERT_EQ(full.segmentCount, 4);
    PolynomialCurve fullTwice = full;
    full.Integrate();
    fullTwice.DoubleIntegrate();
    // Entry 2 is the integral gathered before segment 2 begins at 0.5: 0.25 from each of the two
    // segments before it.
    EXPECT_FLOAT_EQ(full.integrationCache[2], 0.5f);
    // 0.75 lies right on a key, where a lookup could take the segment on either side; the integral
    // must agree there too.
    for (float t : {0.1f, 0.3f, 0.6f, 0.75f, 0.9f}) {
        SCOPED_TRACE(t);
        EXPECT_NEAR(opt.EvaluateIntegrated(t), t, 1e-6f);
        EXPECT_NEAR(full.EvaluateIntegrated(t), t, 1e-6f);
        EXPECT_NEAR(optTwice.EvaluateDoubleIntegrated(t), t * t / 2, 1e-6f);
        EXPECT_NEAR(fullTwice.EvaluateDoubleIntegrated(t), t * t / 2, 1e-6f);
    }
}

TEST(PolynomialRoots, CardanoRootOfACubicWithOneRealRoot) {
    double lo = 0, hi = 1; // x³ + x - 0.5 rises through 0 once
    for (int i = 0; i < 100; ++i) {
        // Halving a hundred times narrows the interval down to double precision, so the reference
        // owes nothing to the formula under test. A negative value at the middle moves the lower
        // bound up, any other moves the upper bound down.
        const double mid = (lo + hi) / 2;
        (mid * mid * mid + mid - 0.5 < 0 ? lo : hi) = mid;
    }
    float roots[3];
    // The result is the number of real roots, and only that many entries of the array may be read.
    ASSERT_EQ(FindCubicRoots(1, 0, 1, -0.5f, roots), 1);
    EXPECT_NEAR(roots[0], lo, 1e-6);
}

TEST(PolynomialRoots, ThreeRealRootsAndTheLowerDegrees) {
    float roots[3];
    ASSERT_EQ(FindCubicRoots(1, -1.6f, 0.73f, -0.09f, roots), 3);
    // The order in which roots come back is not part of the contract, so they are sorted before
    // being compared.
    std::sort(roots, roots + 3);
    EXPECT_NEAR(roots[0], 0.2f, 1e-5f);
    EXPECT_NEAR(roots[1], 0.5f, 1e-5f);
    EXPECT_NEAR(roots[2], 0.9f, 1e-5f);
    ASSERT_EQ(FindCubicRoots(0, 1, -1, -2, roots), 2); // (x - 2)(x + 1)
    std::sort(roots, roots + 2);
    EXPECT_FLOAT_EQ(roots[0], -1);
    EXPECT_FLOAT_EQ(roots[1], 2);
    ASSERT_EQ(FindCubicRoots(0, 0, 2, -1, roots), 1);
    EXPECT_FLOAT_EQ(roots[0], 0.5f);
    EXPECT_EQ(FindCubicRoots(0, 0, 0, 1, roots), 0);
    EXPECT_EQ(FindCubicRoots(0, 1, 0, 1, roots), 0); // x² + 1
}

TEST(PolynomialForms, IntegratedExtremesFindTheTurningPoints) {
    // An integral turns where its curve crosses zero, so its extremes lie at the curve's roots or
    // at the ends of the range. The two rows lead the search through both branches of the cubic
    // root finder.
    struct Row {
        const char* name;
        AnimationCurve (*curve)();
        double (*antiderivative)(double);
    } rows[] = {
        {"one real root (Cardano)", OneRootCubic, OneRootAntiderivative},
        {"three real roots", ThreeRootCubic, ThreeRootAntiderivative},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        OptimizedPolynomialCurve opt;
        ASSERT_TRUE(opt.BuildOptimizedCurve(row.curve(), 1));
        opt.Integrate();
        const std::pair<double, double> overOne = SampledExtremes(row.antiderivative);
        EXPECT_NEAR(opt.FindMinMaxIntegrated().first, overOne.first, 1e-6);
        EXPECT_NEAR(opt.FindMinMaxIntegrated().second, overOne.second, 1e-6);
        // The full form's last segment runs on to 1.01, and its end counts as well.
        PolynomialCurve full;
        ASSERT_TRUE(full.BuildCurve(row.curve(), 1));
        full.Integrate();
        // The longer range matters: the first antiderivative is 0.25 at 1 but about 0.2652 at
        // 1.01, far outside the tolerance.
        const std::pair<double, double> overLast = SampledExtremes(row.antiderivative, 1.01);
        EXPECT_NEAR(full.FindMinMaxIntegrated().first, overLast.first, 1e-6);
        EXPECT_NEAR(full.FindMinMaxIntegrated().second, overLast.second, 1e-6);
    }
    // The minimum of the first lies inside, where the curve crosses zero.
    EXPECT_LT(SampledExtremes(OneRootAntiderivative).first, -0.1);
}

TEST(PolynomialForms, DoublyIntegratedExtremesScanTwentyTimes) {
    struct Row {
        const char* name;
        float sign;
    } rows[] = {{"rising ramp", 1}, {"falling ramp", -1}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Slopes equal to the rise make the cubic a straight line, sign·t, whose double integral
        // is sign·t³/6.
        const AnimationCurve ramp = MakeCurve({{0, 0, 0, row.sign}, {1, row.sign, row.sign, 0}});
        OptimizedPolynomialCurve opt;
        ASSERT_TRUE(opt.BuildOptimizedCurve(ramp, 1));
        opt.DoubleIntegrate();
        PolynomialCurve full;
        ASSERT_TRUE(full.BuildCurve(ramp, 1));
        full.DoubleIntegrate();
        // The full form gives this value too, so its scan stops at 1: at 1.01 it would find about
        // 0.1717 and miss the tolerance.
        const float extreme = row.sign / 6; // t³/6 at t = 1
        for (const std::pair<float, float>& found :
             {opt.FindMinMaxDoubleIntegrated(), full.FindMinMaxDoubleIntegrated()}) {
            // The start value 0 counts as an extreme: the rising ramp gives 0 and 1/6, the falling
            // one -1/6 and 0.
            EXPECT_NEAR(found.first, std::min(0.0f, extreme), 1e-5f);
            EXPECT_NEAR(found.second, std::max(0.0f, extreme), 1e-5f);
        }
    }
}

TEST(PolynomialHelpers, ConstrainKeepsThreeKeysSpanningZeroToOne) {
    AnimationCurve curve = Flat({{0.1f, 1}, {0.3f, 2}, {0.5f, 3}, {0.7f, 4}, {0.9f, 5}});
    // The first three keys stay, and the outer two of them are moved in time to 0 and 1 with their
    // values kept: the key at 0.5 ends up at 1 and still holds 3.
    ConstrainToPolynomialCurve(curve);
    ASSERT_EQ(curve.GetKeyCount(), 3);
    EXPECT_EQ(curve.GetKey(0).time, 0.0f);
    EXPECT_EQ(curve.GetKey(1).time, 0.3f);
    EXPECT_EQ(curve.GetKey(2).time, 1.0f);
    EXPECT_EQ(curve.GetKey(2).value, 3.0f);
    EXPECT_TRUE(IsValidPolynomialCurve(curve));
    AnimationCurve one = Flat({{0.4f, 1}});
    // A single key has the optimized form at any time, so it is not moved.
    ConstrainToPolynomialCurve(one);
    EXPECT_EQ(one.GetKey(0).time, 0.4f);
}

TEST(PolynomialHelpers, ValueAndLinearSetters) {
    AnimationCurve curve = Flat({{0.1f, 1}, {0.3f, 2}, {0.5f, 3}, {0.7f, 4}});
    OptimizedPolynomialCurve opt;
    // The setter replaces the four keys by two and rebuilds the polynomial form with them, so
    // curve and form must give the same value afterwards.
    ASSERT_TRUE(SetPolynomialCurveToValue(curve, opt, 2.5f));
    ASSERT_EQ(curve.GetKeyCount(), 2);
    EXPECT_EQ(curve.Evaluate(0.3f), 2.5f);
    EXPECT_EQ(opt.Evaluate(0.7f), 2.5f);
    ASSERT_TRUE(SetPolynomialCurveToLinear(curve, opt));
    // Only the two inner slopes shape the segment between the keys; at 1 each they make it the
    // straight line from 0 to 1.
    EXPECT_EQ(curve.GetKey(0).outSlope, 1.0f);
    EXPECT_EQ(curve.GetKey(1).inSlope, 1.0f);
    for (float t : {0.0f, 0.3f, 0.8f, 1.0f}) {
        EXPECT_NEAR(curve.Evaluate(t), t, 1e-6f);
        EXPECT_NEAR(opt.Evaluate(t), t, 1e-6f);
    }
}
