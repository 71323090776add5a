// Keyframed curves: the segment polynomials, both caches, the wrap rules, the key searches,
// adding and removing keys, the stepped rule and the value types beside float.
#include <cmath>
#include <cstddef>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "particles/AnimationCurveTpl.h"
#include "particles/TransferData.h"

using engine::Quaternion;
using engine::Vec3;
using namespace QLP;

namespace {

// Plays two parts in these tests: as a slope it marks a stepped segment, and as a cache's start
// time it marks a cache that holds no segment.
constexpr float kInf = std::numeric_limits<float>::infinity();

// Keys (time, value) with flat slopes.
AnimationCurve MakeCurve(std::vector<std::pair<float, float>> keys, int pre = 8, int post = 8) {
    AnimationCurve curve;
    std::vector<Keyframe> k;
    for (const auto& key : keys)
        k.emplace_back(key.first, key.second);
    // Assign takes a half-open pointer range, so the end pointer is one past the last key.
    curve.Assign(k.data(), k.data() + k.size());
    curve.SetPreInfinity(pre);
    curve.SetPostInfinity(post);
    return curve;
}

// With flat slopes at (0, 0) and (1, 1) the segment is 3t^2 - 2t^3. Many expected values below
// come from it: 0.15625 at 0.25, 0.5 at 0.5 and 0.84375 at 0.75.
AnimationCurve Ramp(int pre = 8, int post = 8) {
    return MakeCurve({{0, 0}, {1, 1}}, pre, post);
}

} // namespace

// The scene loader's key record is copied word for word into the curve's keys.
static_assert(sizeof(KeyframeData) == sizeof(Keyframe), "key records and keys share one layout");
// Equal sizes alone would not notice two fields that had changed places, so the offsets are
// compared too.
static_assert(offsetof(KeyframeData, outSlope) == offsetof(Keyframe, outSlope), "same field order");
static_assert(offsetof(KeyframeData, reserved) == offsetof(Keyframe, reserved), "same field order");

TEST(AnimationCurve, TwoFlatKeysFollowTheHermiteSegment) {
    const AnimationCurve curve = Ramp();
    EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 0.5f);
    // 3 * 0.0625 - 2 * 0.015625 = 0.15625. The two cached paths and the uncached one must agree on
    // it.
    EXPECT_FLOAT_EQ(curve.Evaluate(0.25f), 0.15625f);
    EXPECT_FLOAT_EQ(curve.EvaluateClamp(0.25f), 0.15625f);
    float out = 0;
    curve.EvaluateWithoutCache(0.25f, out);
    EXPECT_FLOAT_EQ(out, 0.15625f);
}

TEST(AnimationCurve, WrapRulesOutsideTheKeys) {
    // The codes are 2 for loop, 4 for ping-pong and 8 for clamp; pre rules times before the first
    // key, post those from the last key on. Looping at exactly 1.0 already belongs to the next
    // repetition and so gives 0, while ping-pong turns round there and gives 1.
    struct Row {
        const char* name;
        int pre, post;
        float t, expected;
    } rows[] = {
        {"clamp after", 8, 8, 2.0f, 1.0f},
        {"clamp exactly at the last key", 8, 8, 1.0f, 1.0f},
        {"clamp before", 8, 8, -3.0f, 0.0f},
        {"loop after: as at 0.25", 8, 2, 1.25f, 0.15625f},
        {"loop exactly at the last key: the first key's value", 8, 2, 1.0f, 0.0f},
        {"loop before: as at 0.25", 2, 8, -0.75f, 0.15625f},
        {"ping-pong after: as at 0.75", 8, 4, 1.25f, 0.84375f},
        {"ping-pong exactly at the last key", 8, 4, 1.0f, 1.0f},
        {"ping-pong before: as at 0.25", 4, 8, -0.25f, 0.15625f},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const AnimationCurve curve = Ramp(row.pre, row.post);
        EXPECT_FLOAT_EQ(curve.Evaluate(row.t), row.expected);
        EXPECT_FLOAT_EQ(curve.Evaluate(row.t), row.expected); // again, from the cache
    }
}

TEST(AnimationCurve, WrapTimeFollowsTheRules) {
    // Here the expected numbers are folded times, not curve values. Looping drops whole lengths,
    // so 2.5 becomes 0.5 and -0.25 becomes 0.75; ping-pong repeats every two lengths, so 1.25 runs
    // back to 0.75 and 2.25 is 0.25 again.
    struct Row {
        const char* name;
        int pre, post;
        float t, expected;
    } rows[] = {
        {"inside", 8, 8, 0.3f, 0.3f},
        {"clamp after", 8, 8, 5.0f, 1.0f},
        {"clamp before", 8, 8, -5.0f, 0.0f},
        {"loop after", 8, 2, 2.5f, 0.5f},
        {"loop before", 2, 8, -0.25f, 0.75f},
        {"ping-pong after, backwards", 8, 4, 1.25f, 0.75f},
        {"ping-pong after, forwards again", 8, 4, 2.25f, 0.25f},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_FLOAT_EQ(Ramp(row.pre, row.post).WrapTime(row.t), row.expected);
    }
}

TEST(AnimationCurve, LoopCachesTheRepetitionThatHoldsTheTime) {
    const AnimationCurve curve = Ramp(8, 2);
    curve.Evaluate(3.25f);
    // The cached span is in the caller's time, not the folded time: 3.25 falls in the repetition
    // from 3 to 4. A later query at 3.5 lies in the same span and gives the curve's value at 0.5.
    EXPECT_FLOAT_EQ(curve.GetEvaluationCache().time, 3.0f);
    EXPECT_FLOAT_EQ(curve.GetEvaluationCache().timeEnd, 4.0f);
    EXPECT_FLOAT_EQ(curve.Evaluate(3.5f), 0.5f);
}

TEST(AnimationCurve, ClampBeforeTheFirstKeyCachesAThousandBack) {
    const AnimationCurve curve = MakeCurve({{0.2f, 3}, {1, 4}});
    EXPECT_EQ(curve.Evaluate(-5.0f), 3.0f);
    const AnimationCurve::Cache cache = curve.GetEvaluationCache();
    // The start is the queried time less 1000, -5 - 1000 = -1005, but the end is the first key's
    // time. That is why 0.1, later than the query yet before the key at 0.2, is covered as well.
    EXPECT_EQ(cache.time, -1005.0f);
    EXPECT_EQ(cache.timeEnd, 0.2f);
    // Down to t - 1000 the cache answers; a miss would have moved its start.
    EXPECT_EQ(curve.Evaluate(-1004.5f), 3.0f);
    EXPECT_EQ(curve.Evaluate(0.1f), 3.0f);
    EXPECT_EQ(curve.GetEvaluationCache().time, -1005.0f);
    // This lies before the cached start of -1005, so the cache is rebuilt from the new time: -1006
    // - 1000 = -2006.
    EXPECT_EQ(curve.Evaluate(-1006.0f), 3.0f);
    EXPECT_EQ(curve.GetEvaluationCache().time, -2006.0f);
}

TEST(AnimationCurve, ClampAfterTheLastKeyCachesToInfinity) {
    const AnimationCurve curve = Ramp();
    curve.Evaluate(1.5f);
    // The value after the last key never changes under clamping, so one cache entry starting at
    // that key's time serves all later times.
    EXPECT_EQ(curve.GetEvaluationCache().time, 1.0f);
    EXPECT_EQ(curve.GetEvaluationCache().timeEnd, kInf);
    // The clamp cache is the other one.
    EXPECT_EQ(curve.GetClampCache().time, kInf);
}

TEST(AnimationCurve, EvaluateClampIgnoresTheWrapRules) {
    // Loop before and ping-pong after would both fold these times, yet EvaluateClamp gives the end
    // keys' values. Evaluate on the same curve still folds 1.25 back to 0.75 and gives 0.84375.
    const AnimationCurve curve = Ramp(2, 4);
    EXPECT_EQ(curve.EvaluateClamp(1.25f), 1.0f);
    EXPECT_EQ(curve.EvaluateClamp(-0.5f), 0.0f);
    EXPECT_EQ(curve.GetClampCache().time, -1000.5f);
    EXPECT_FLOAT_EQ(curve.Evaluate(1.25f), 0.84375f);
}

TEST(AnimationCurve, PositiveInfinitySlopeSteps) {
    // An infinite slope on either side of the segment is enough to hold the left key's value over
    // all of it. The hold ends just before the right key: 0.9999 still gives 2, 1.0 gives 5.
    struct Row {
        const char* name;
        float outSlope, inSlope;
    } rows[] = {
        {"left key's out slope", kInf, 0},
        {"right key's in slope", 0, kInf},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        AnimationCurve curve;
        Keyframe keys[2] = {Keyframe(0, 2), Keyframe(1, 5)};
        keys[0].outSlope = row.outSlope;
        keys[1].inSlope = row.inSlope;
        curve.Assign(keys, keys + 2);
        for (float t : {0.0f, 0.5f, 0.9999f}) {
            EXPECT_EQ(curve.Evaluate(t), 2.0f) << t;
            EXPECT_EQ(curve.EvaluateClamp(t), 2.0f) << t;
            float out = 0;
            curve.EvaluateWithoutCache(t, out);
            EXPECT_EQ(out, 2.0f) << t;
        }
        EXPECT_EQ(curve.Evaluate(1.0f), 5.0f);
    }
}

TEST(AnimationCurve, NegativeInfinityAndNaNSlopesDoNotStep) {
    for (float slope : {-kInf, std::numeric_limits<float>::quiet_NaN()}) {
        AnimationCurve curve;
        Keyframe keys[2] = {Keyframe(0, 2), Keyframe(1, 5)};
        keys[0].outSlope = slope;
        curve.Assign(keys, keys + 2);
        // The slope goes into the polynomial, which no longer gives the left key's value.
        EXPECT_FALSE(curve.Evaluate(0.5f) == 2.0f) << slope;
        float step = 0;
        // When neither slope is positive infinity the passed value is left as it was, here 0.
        HandleSteppedTangent(keys[0], keys[1], step);
        EXPECT_EQ(step, 0.0f);
    }
}

TEST(AnimationCurve, SteppedTangentMarksTheSlope) {
    Keyframe l(0, 0), r(1, 1);
    l.outSlope = kInf;
    // Starts at an ordinary number so that the overwrite with infinity can be seen.
    float slope = 0.5f;
    HandleSteppedTangent(l, r, slope);
    EXPECT_EQ(slope, kInf);
}

TEST(AnimationCurve, AddKeyKeepsTimeOrderAndRefusesATakenTime) {
    AnimationCurve curve = Ramp();
    // Fills the cache with the segment from 0 to 1 before any key is added, so that an insertion
    // which failed to drop it would show in the later reads.
    EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 0.5f);
    // AddKey returns the new key's index, or -1 when a key already has that time. The existing key
    // then keeps its value, 1 and not 7.
    EXPECT_EQ(curve.AddKey(Keyframe(1.0f, 7)), -1);
    ASSERT_EQ(curve.GetKeyCount(), 2);
    EXPECT_EQ(curve.GetKey(1).value, 1.0f);

    EXPECT_EQ(curve.AddKey(Keyframe(0.5f, 3)), 1);
    EXPECT_EQ(curve.GetArray().capacity(), 3u); // exactly one more
    EXPECT_EQ(curve.GetEvaluationCache().time, kInf);
    EXPECT_EQ(curve.Evaluate(0.5f), 3.0f); // recomputed, not the old cached segment
    EXPECT_EQ(curve.AddKey(Keyframe(-1.0f, 0)), 0);
    // The keys now stand at -1, 0, 0.5 and 1, so a key at 2 goes last, at index 4.
    EXPECT_EQ(curve.AddKey(Keyframe(2.0f, 0)), 4);
    const std::pair<float, float> range = curve.GetRange();
    EXPECT_EQ(range.first, -1.0f);
    EXPECT_EQ(range.second, 2.0f);
}

TEST(AnimationCurve, RemoveKeysClosesTheGap) {
    AnimationCurve curve = MakeCurve({{0, 0}, {0.25f, 1}, {0.5f, 2}, {1, 3}});
    // Caches the segment between 0.25 and 0.5, whose two keys are about to go.
    curve.Evaluate(0.3f);
    // The range is half-open: indices 1 and 2 are removed, leaving (0, 0) and (1, 3). Halfway
    // between them the flat-sloped segment gives 1.5.
    curve.RemoveKeys(1, 3);
    ASSERT_EQ(curve.GetKeyCount(), 2);
    EXPECT_EQ(curve.GetKey(1).value, 3.0f);
    EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 1.5f);
}

TEST(AnimationCurve, WrapCodesReadBackInTheOutsideNumbering) {
    // The stored codes differ from those passed in: 2 is kept as 1, 4 as 0 and 8 as 2. The unknown
    // codes tried here, 0, 1 and -3, turn into clamp and read back as 8, not as what was set.
    struct Row {
        int set, internal, readBack;
    } rows[] = {{2, 1, 2}, {4, 0, 4}, {8, 2, 8}, {0, 2, 8}, {1, 2, 8}, {-3, 2, 8}};
    for (const Row& row : rows) {
        AnimationCurve curve;
        curve.SetPreInfinity(row.set);
        curve.SetPostInfinity(row.set);
        EXPECT_EQ(curve.GetPreInfinityInternal(), row.internal) << row.set;
        EXPECT_EQ(curve.GetPreInfinity(), row.readBack) << row.set;
        EXPECT_EQ(curve.GetPostInfinity(), row.readBack) << row.set;
    }
    EXPECT_EQ(AnimationCurve().GetPreInfinityInternal(), kInternalClamp);
}

TEST(AnimationCurve, EmptyAndSingleKeyCurves) {
    const AnimationCurve empty;
    // With no keys the range is inverted, its start above its end, so callers must not take it as
    // a usable span.
    EXPECT_EQ(empty.GetRange().first, kInf);
    EXPECT_EQ(empty.GetRange().second, -kInf);
    EXPECT_EQ(empty.Evaluate(0.5f), 0.0f);
    EXPECT_EQ(empty.FindIndex(0.5f), -1);

    // Loop and ping-pong are set on purpose over a range of zero length: with one key no folding
    // takes place, and its value is the answer at any time.
    const AnimationCurve one = MakeCurve({{0.5f, 4}}, 2, 4);
    for (float t : {-10.0f, 0.5f, 3.0f}) {
        EXPECT_EQ(one.Evaluate(t), 4.0f);
        EXPECT_EQ(one.EvaluateClamp(t), 4.0f);
    }
    EXPECT_EQ(one.GetEvaluationCache().time, kInf); // the one-key answer does not touch it
}

TEST(AnimationCurve, KeysCloserThanTheMinimumGapStayFinite) {
    // Keys nearer than 0.0001, or at the same time, would make the divisions by their distance
    // blow up. Each wrap rule is tried with coinciding keys because folding depends on the curve's
    // length too, which is then zero.
    struct Row {
        const char* name;
        float second;
        int wrap;
    } rows[] = {
        {"keys 0.00005 apart", 0.50005f, 8},
        {"keys at one time, clamped", 0.5f, 8},
        {"keys at one time, looped", 0.5f, 2},
        {"keys at one time, ping-pong", 0.5f, 4},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const AnimationCurve curve = MakeCurve({{0.5f, 0}, {row.second, 1}}, row.wrap, row.wrap);
        AnimationCurve::Cache cache;
        curve.CalculateCacheData(cache, 0, 1, 0);
        // With flat slopes the quadratic coefficient is 3 * (value difference) / (time
        // difference)^2. With the distance held at 0.0001 that is 3 / 1e-8 = 3e8; the real 0.00005
        // would give 1.2e9.
        EXPECT_EQ(cache.coeff[1], 3e8f); // as if 0.0001 apart
        for (float t : {0.0f, 0.5f, 0.50002f, 0.6f, 2.0f}) {
            EXPECT_TRUE(std::isfinite(curve.Evaluate(t))) << t;
            EXPECT_TRUE(std::isfinite(curve.EvaluateClamp(t))) << t;
            float out = 0;
            curve.EvaluateWithoutCache(t, out);
            EXPECT_TRUE(std::isfinite(out)) << t;
        }
    }
}

TEST(AnimationCurve, FindIndexWithoutCache) {
    const AnimationCurve curve = MakeCurve({{0, 0}, {0.25f, 1}, {0.5f, 2}, {1, 3}});
    // The result is the index of the segment's left key, or -1 at or beyond either end, so 0 and 1
    // themselves find nothing. A time exactly on an inner key belongs to the segment before it:
    // 0.25 gives 0, not 1.
    struct Row {
        float t;
        int expected;
    } rows[] = {{-1, -1}, {0, -1}, {1, -1}, {0.1f, 0}, {0.25f, 0}, {0.3f, 1}, {0.9f, 2}};
    for (const Row& row : rows)
        EXPECT_EQ(curve.FindIndex(row.t), row.expected) << row.t;
}

TEST(AnimationCurve, FindIndexHintsAgreeWithTheSearch) {
    std::vector<std::pair<float, float>> keys;
    for (int i = 0; i < 10; ++i)
        keys.push_back({i * 0.1f, float(i)});
    const AnimationCurve curve = MakeCurve(keys);
    AnimationCurve::Cache noHint;
    // An index of -1 means there is no hint, which makes the lookup search the keys. Its answers
    // are the reference for all hints below.
    noHint.index = -1;
    for (int hint = -1; hint < 10; ++hint) {
        AnimationCurve::Cache cache;
        cache.index = hint;
        // Steps an eighth of the key spacing and runs on past the last key near 0.9, so right,
        // stale and end-of-curve hints are all met. Comparing with the search instead of fixed
        // indices keeps rounding in the summed t from mattering.
        for (float t = 0.0f; t <= 0.95f; t += 0.0125f) {
            int lhs = 0, rhs = 0, searchedLhs = 0, searchedRhs = 0;
            curve.FindIndexForSampling(cache, t, lhs, rhs);
            curve.FindIndexForSampling(noHint, t, searchedLhs, searchedRhs);
            EXPECT_EQ(lhs, searchedLhs) << "hint " << hint << " t " << t;
            EXPECT_EQ(rhs, searchedRhs) << "hint " << hint << " t " << t;
            // Only times strictly between the end keys are compared here, since the uncached
            // FindIndex reports -1 at the ends.
            if (t > 0 && t < 0.9f) {
                EXPECT_EQ(curve.FindIndex(cache, t), curve.FindIndex(t)) << "hint " << hint << " t " << t;
            }
        }
    }
}

TEST(AnimationCurve, FindIndexForSamplingAtAndPastTheEnds) {
    const AnimationCurve curve = MakeCurve({{0, 0}, {0.5f, 1}, {1, 2}});
    AnimationCurve::Cache noHint;
    noHint.index = -1;
    int lhs = 0, rhs = 0;
    // At the last key there is no segment to the right, so both indices name that key. Before the
    // first key the left index is -1 and the right one 0, so a caller must check before using the
    // left index.
    curve.FindIndexForSampling(noHint, 1.0f, lhs, rhs);
    EXPECT_EQ(lhs, 2);
    EXPECT_EQ(rhs, 2);
    curve.FindIndexForSampling(noHint, -0.5f, lhs, rhs);
    EXPECT_EQ(lhs, -1);
    EXPECT_EQ(rhs, 0);
}

TEST(AnimationCurve, TransformsChangeEveryKeyAndDropTheCache) {
    // Each expected value is the ramp's 0.15625 at 0.25, moved: doubled it is 0.3125, raised by
    // one 1.15625. The time rows read at the moved place instead, 0.25 * 2 = 0.5 and 0.25 + 1 =
    // 1.25.
    struct Row {
        const char* name;
        void (*transform)(AnimationCurve&, float);
        float by;
        float at;       // where the transformed curve is read
        float expected; // what the ramp gave before, moved accordingly
    } rows[] = {
        {"scale value", ScaleCurveValue, 2, 0.25f, 0.3125f},
        {"offset value", OffsetCurveValue, 1, 0.25f, 1.15625f},
        {"scale time", ScaleCurveTime, 2, 0.5f, 0.15625f},
        {"offset time", OffsetCurveTime, 1, 1.25f, 0.15625f},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        AnimationCurve curve = Ramp();
        // Loads the cache at the very time read again later, so a transform that left it in place
        // would return the old value.
        curve.Evaluate(row.at);
        row.transform(curve, row.by);
        EXPECT_EQ(curve.GetEvaluationCache().time, kInf);
        EXPECT_FLOAT_EQ(curve.Evaluate(row.at), row.expected);
    }
}

TEST(AnimationCurve, ScaleValueAndTimeScaleTheSlopes) {
    AnimationCurve curve;
    Keyframe keys[2] = {Keyframe(0, 0), Keyframe(1, 1)};
    keys[0].outSlope = 4;
    keys[1].inSlope = 2;
    curve.Assign(keys, keys + 2);
    ScaleCurveValue(curve, 3);
    // Slopes are value over time, so they grow with the value scale and shrink with the time
    // scale: 4 * 3 = 12, then 12 / 2 = 6. The other key's slope goes from 2 to 6 to 3.
    EXPECT_EQ(curve.GetKey(0).outSlope, 12.0f);
    ScaleCurveTime(curve, 2);
    EXPECT_EQ(curve.GetKey(0).outSlope, 6.0f);
    EXPECT_EQ(curve.GetKey(1).inSlope, 3.0f);
    EXPECT_EQ(curve.GetKey(1).time, 2.0f);
}

// The vector and quaternion curves run the float formulas per component.
TEST(AnimationCurve, VectorCurveMatchesOneFloatCurvePerComponent) {
    // The first index is the key, the second the component, so each column makes one float curve.
    const float values[3][3] = {{0, 1, 4}, {2, -1, 0}, {5, 5, 9}};
    const float slopes[3][3] = {{1, 0, -2}, {0, 3, 1}, {-1, 2, 0}};
    const float times[3] = {0, 0.4f, 1};
    AnimationCurveVec3 vec;
    AnimationCurve floats[3];
    for (int k = 0; k < 3; ++k) {
        KeyframeTpl<Vec3> key(times[k], Vec3(values[k][0], values[k][1], values[k][2]));
        key.inSlope = key.outSlope = Vec3(slopes[k][0], slopes[k][1], slopes[k][2]);
        vec.AddKey(key);
        for (int c = 0; c < 3; ++c) {
            Keyframe f(times[k], values[k][c]);
            f.inSlope = f.outSlope = slopes[k][c];
            floats[c].AddKey(f);
        }
    }
    // Looping is set on all the curves so that 1.3, past the last key, tests the folded path too.
    vec.SetPostInfinity(2);
    for (AnimationCurve& f : floats)
        f.SetPostInfinity(2);
    for (float t : {0.1f, 0.4f, 0.7f, 1.3f}) {
        const Vec3 v = vec.Evaluate(t);
        // Exact equality is meant: the same arithmetic on the same numbers must give the same
        // bits.
        EXPECT_EQ(v.x, floats[0].Evaluate(t)) << t;
        EXPECT_EQ(v.y, floats[1].Evaluate(t)) << t;
        EXPECT_EQ(v.z, floats[2].Evaluate(t)) << t;
    }
}

TEST(AnimationCurve, VectorStepsPerComponentQuaternionAllOrNothing) {
    AnimationCurveVec3 vec;
    KeyframeTpl<Vec3> v0(0, Vec3(1, 1, 1)), v1(1, Vec3(3, 3, 3));
    // Only x steps, so it holds 1 at the middle, while y and z run on from 1 to 3 and reach 2.
    v0.outSlope = Vec3(kInf, 0, 0);
    vec.AddKey(v0);
    vec.AddKey(v1);
    const Vec3 mid = vec.Evaluate(0.5f);
    EXPECT_EQ(mid.x, 1.0f);
    EXPECT_FLOAT_EQ(mid.y, 2.0f);
    EXPECT_FLOAT_EQ(mid.z, 2.0f);

    AnimationCurveQuat quat;
    KeyframeTpl<Quaternion> q0(0, Quaternion(1, 1, 1, 1)), q1(1, Quaternion(3, 3, 3, 3));
    // One infinite component is enough to make the whole quaternion hold the left key's value,
    // unlike the vector case above. The uncached path must follow the same rule.
    q1.inSlope = Quaternion(0, 0, kInf, 0);
    quat.AddKey(q0);
    quat.AddKey(q1);
    EXPECT_EQ(quat.Evaluate(0.5f), Quaternion(1, 1, 1, 1));
    Quaternion out;
    quat.EvaluateWithoutCache(0.5f, out);
    EXPECT_EQ(out, Quaternion(1, 1, 1, 1));
    EXPECT_EQ(AnimationCurveQuat().Evaluate(0.3f), Quaternion(0, 0, 0, 0)); // zero, not identity
}
