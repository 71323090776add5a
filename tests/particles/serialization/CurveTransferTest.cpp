// Keys, keyframed curves and MinMaxCurve through both forms: the exact JSON and binary shapes,
// the key array's resize rule, and the state a read leaves for evaluation.
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "particles/MinMaxCurve.h"
#include "particles/serialization/CurveTransfer.h"
#include "support/Transfers.h"

using namespace QLP;
using namespace transfers;

namespace {

// Builds curves with SetKeys or Keyless, sends them through ToJson and ToBinary, and either
// compares the output literally or reads it into a second curve and inspects that. Carry hides
// which form is in use, so a loop over kForms runs one test body for both. Several tests first
// give the destination keys, a flag or caches that differ from the source, because a read must
// replace that state and not merely fill a blank curve. What evaluation needs beyond the keys is
// compared with what BuildCurves makes of them.
constexpr float kInf = std::numeric_limits<float>::infinity();

struct Key {
    float time, value, inSlope, outSlope;
};

// Assign replaces the whole key array, so an empty list leaves the curve without keys. Every frame
// gets the same reserved word, which lets a test tell whose key array a frame came from.
void SetKeys(AnimationCurve& curve, const std::vector<Key>& keys, int32_t reserved = 0) {
    std::vector<Keyframe> k;
    for (const Key& key : keys) {
        Keyframe frame(key.time, key.value);
        frame.inSlope = key.inSlope;
        frame.outSlope = key.outSlope;
        frame.reserved = reserved;
        k.push_back(frame);
    }
    curve.Assign(k.data(), k.data() + k.size());
}

// Scalar 1, state 0, both curves without keys and with their default wrap rules.
MinMaxCurve Keyless() {
    MinMaxCurve curve;
    SetKeys(curve.editorCurves.max, {});
    SetKeys(curve.editorCurves.min, {});
    return curve;
}

// Bits are compared, not values, so that -0 and 0 count as different. The reserved word is left
// out, since a read does not carry it. A differing key count ends this helper at once, which keeps
// GetKey inside both arrays.
void ExpectSameKeys(const AnimationCurve& a, const AnimationCurve& b) {
    ASSERT_EQ(a.GetKeyCount(), b.GetKeyCount());
    for (int i = 0; i < a.GetKeyCount(); ++i) {
        EXPECT_EQ(FloatBits(a.GetKey(i).time), FloatBits(b.GetKey(i).time)) << i;
        EXPECT_EQ(FloatBits(a.GetKey(i).value), FloatBits(b.GetKey(i).value)) << i;
        EXPECT_EQ(FloatBits(a.GetKey(i).inSlope), FloatBits(b.GetKey(i).inSlope)) << i;
        EXPECT_EQ(FloatBits(a.GetKey(i).outSlope), FloatBits(b.GetKey(i).outSlope)) << i;
    }
    EXPECT_EQ(a.GetPreInfinityInternal(), b.GetPreInfinityInternal());
    EXPECT_EQ(a.GetPostInfinityInternal(), b.GetPostInfinityInternal());
}

enum class Form { kJson, kBinary };
const Form kForms[] = {Form::kJson, Form::kBinary};
const char* FormName(Form form) {
    return form == Form::kJson ? "json" : "binary";
}

// Writes from in the form and reads it into into.
template <class T> void Carry(Form form, T& from, T& into) {
    if (form == Form::kJson)
        FromJson(ToJson(from), into);
    else
        FromBinary(ToBinary(from), into);
}

} // namespace

TEST(CurveTransfer, AKeylessMinMaxCurveWritesTheShortestForms) {
    MinMaxCurve curve = Keyless();
    EXPECT_EQ(ToJson(curve),
              "{\"scalar\":1.0,\"maxCurve\":{\"m_Curve\":[],\"m_PreInfinity\":2,\"m_PostInfinity\":2},"
              "\"minCurve\":{\"m_Curve\":[],\"m_PreInfinity\":2,\"m_PostInfinity\":2},\"minMaxState\":0}");
    // 30 bytes: 4 for the scalar, 12 for each curve (a 4-byte count and two 4-byte wrap rules) and
    // 2 for the state. Words are little-endian, so 1.0f, 0x3f800000, comes out as 00 00 80 3f.
    const std::vector<uint8_t> expected = {
        0x00, 0x00, 0x80, 0x3f,                         // scalar 1
        0,    0,    0,    0,    2, 0, 0, 0, 2, 0, 0, 0, // max: no keys, wrap rules
        0,    0,    0,    0,    2, 0, 0, 0, 2, 0, 0, 0, // min
        0,    0};                                       // state
    EXPECT_EQ(ToBinary(curve), expected);
}

TEST(CurveTransfer, KeysAreWrittenAsDataEntriesOfTheirFourWords) {
    AnimationCurve curve;
    // The 99 in each frame's fifth word must not appear in the text below. The infinite outSlope
    // is written as 1e39, a valid JSON number beyond the largest float (about 3.4e38), so it can
    // become infinity again when read.
    SetKeys(curve, {{0, 1.5f, 0, kInf}, {1, -2, 0.25f, 0}}, 99);
    // The setter and the stored field number the wrap rules differently: 2 passed here is written
    // as m_PreInfinity 1, while the untouched m_PostInfinity keeps the stored default 2.
    curve.SetPreInfinity(2);
    EXPECT_EQ(ToJson(curve),
              "{\"m_Curve\":[{\"data\":{\"time\":0.0,\"value\":1.5,\"inSlope\":0.0,\"outSlope\":1e39}},"
              "{\"data\":{\"time\":1.0,\"value\":-2.0,\"inSlope\":0.25,\"outSlope\":0.0}}],"
              "\"m_PreInfinity\":1,\"m_PostInfinity\":2}");
}

TEST(CurveTransfer, BinarySizesFollowTheKeyCounts) {
    const Key key{0.5f, 1, 2, 3};
    for (int maxKeys : {0, 1, 3, 9}) {
        for (int minKeys : {0, 2}) {
            MinMaxCurve curve = Keyless();
            SetKeys(curve.editorCurves.max, std::vector<Key>(size_t(maxKeys), key));
            SetKeys(curve.editorCurves.min, std::vector<Key>(size_t(minKeys), key));
            // With 3 max keys and 2 min keys this is 4 + (4 + 48 + 8) + (4 + 32 + 8) + 2 = 110
            // bytes; no padding follows the 2-byte state.
            EXPECT_EQ(ToBinary(curve).size(),
                      size_t(4 + (4 + 16 * maxKeys + 8) + (4 + 16 * minKeys + 8) + 2));
            EXPECT_EQ(ToBinary(curve.editorCurves.max).size(), size_t(4 + 16 * maxKeys + 8));
        }
    }
}

TEST(CurveTransfer, EveryFieldReadsBackInStoredOrderInBothForms) {
    MinMaxCurve curve = Keyless();
    curve.scalar = -0.375f;
    curve.minMaxState = kMMCTwoCurves;
    // Unsorted times, infinite slopes, a huge value and -0: nothing is reordered or mended.
    SetKeys(curve.editorCurves.max, {{0.75f, 1, kInf, -kInf}, {0.25f, 1e30f, 0.1f, 0}, {0.5f, -0.0f, 0, 7}});
    SetKeys(curve.editorCurves.min, {{0, 3, 0, 0}});
    curve.editorCurves.max.SetPreInfinity(4);
    curve.editorCurves.min.SetPostInfinity(2);
    for (Form form : kForms) {
        SCOPED_TRACE(FormName(form));
        MinMaxCurve back;
        Carry(form, curve, back);
        EXPECT_EQ(back.scalar, curve.scalar);
        EXPECT_EQ(back.minMaxState, curve.minMaxState);
        ExpectSameKeys(back.editorCurves.max, curve.editorCurves.max);
        ExpectSameKeys(back.editorCurves.min, curve.editorCurves.min);
    }
}

TEST(CurveTransfer, AReadResizesTheKeysKeepingTheFifthWordsOfThoseThatStay) {
    AnimationCurve three;
    SetKeys(three, {{0, 1, 0, 0}, {0.5f, 2, 0, 0}, {1, 3, 0, 0}}, 11);
    for (Form form : kForms) {
        SCOPED_TRACE(FormName(form));
        AnimationCurve five;
        // The fifth word shows where a key came from: 55 marks keys the destination already had,
        // 11 those of the source, 0 a key added by the resize. Shrinking five keys to three must
        // therefore show 55 beside the source's values 1, 2 and 3.
        SetKeys(five, {{0, 0, 0, 0}, {0.1f, 0, 0, 0}, {0.2f, 0, 0, 0}, {0.3f, 0, 0, 0}, {0.4f, 0, 0, 0}}, 55);
        Carry(form, three, five);
        ASSERT_EQ(five.GetKeyCount(), 3);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(five.GetKey(i).reserved, 55) << i;
            EXPECT_EQ(five.GetKey(i).value, float(i + 1)) << i;
        }
        AnimationCurve empty;
        SetKeys(empty, {});
        Carry(form, three, empty);
        ASSERT_EQ(empty.GetKeyCount(), 3);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(empty.GetKey(i).reserved, 0) << i;
    }
}

TEST(CurveTransfer, AReadSetsTheOptimisedFlagToWhatBuildingTheCurvesGives) {
    const struct {
        const char* name;
        std::vector<Key> max;
        int16_t state;
    } cases[] = {
        {"no keys", {}, kMMCCurve},
        {"one key", {{0.3f, 4, 0, 0}}, kMMCCurve},
        {"three keys across the life", {{0, 0, 0, 0}, {0.5f, 1, 0, 0}, {1, 0, 0, 0}}, kMMCTwoCurves},
        {"four keys", {{0, 0, 0, 0}, {0.2f, 1, 0, 0}, {0.6f, 1, 0, 0}, {1, 0, 0, 0}}, kMMCCurve},
        {"not ending at 1", {{0, 0, 0, 0}, {0.5f, 1, 0, 0}}, kMMCCurve},
    };
    for (const auto& c : cases) {
        for (Form form : kForms) {
            SCOPED_TRACE(std::string(c.name) + ", " + FormName(form));
            MinMaxCurve source = Keyless();
            source.minMaxState = c.state;
            SetKeys(source.editorCurves.max, c.max);
            SetKeys(source.editorCurves.min, {{0, 2, 0, 0}, {1, 2, 0, 0}});
            MinMaxCurve expected = source;
            const bool built = expected.BuildCurves();
            // The destination starts with the opposite answer.
            MinMaxCurve back;
            // A read that left the flag alone would keep this wrong value and fail, whichever way
            // built came out.
            back.isOptimized = !built;
            Carry(form, source, back);
            EXPECT_EQ(back.isOptimized, built);
            if (built) {
                for (float t : {0.0f, 0.25f, 0.7f, 1.0f}) {
                    EXPECT_EQ(back.polyCurves.max.Evaluate(t), expected.polyCurves.max.Evaluate(t)) << t;
                    EXPECT_EQ(back.polyCurves.min.Evaluate(t), expected.polyCurves.min.Evaluate(t)) << t;
                }
            }
        }
    }
}

TEST(CurveTransfer, AfterAReadEvaluationFollowsTheNewKeysNotTheOldCaches) {
    MinMaxCurve replacement = Keyless();
    replacement.minMaxState = kMMCCurve;
    SetKeys(replacement.editorCurves.max, {{0, 0, 10, 10}, {1, 10, 10, 10}});
    for (Form form : kForms) {
        SCOPED_TRACE(FormName(form));
        MinMaxCurve curve = Keyless();
        curve.minMaxState = kMMCCurve;
        SetKeys(curve.editorCurves.max,
                {{0, 5, 0, 0}, {0.2f, 5, 0, 0}, {0.4f, 5, 0, 0}, {0.6f, 5, 0, 0}, {1, 5, 0, 0}});
        curve.BuildCurves();
        // Leaves the caches on the last segment, an index the new curve does not have.
        EXPECT_EQ(curve.editorCurves.max.Evaluate(0.9f), 5.0f);
        EXPECT_EQ(curve.editorCurves.max.EvaluateClamp(0.9f), 5.0f);
        // Five keys make segments 0 to 3, and 0.9 lies between the keys at 0.6 and 1, hence 3. The
        // replacement has two keys and so only segment 0.
        ASSERT_EQ(curve.editorCurves.max.GetEvaluationCache().index, 3);

        Carry(form, replacement, curve);
        // The caches are inspected before the next Evaluate call, which would fill them again and
        // hide a missing reset.
        EXPECT_EQ(curve.editorCurves.max.GetEvaluationCache().index, 0);
        EXPECT_EQ(curve.editorCurves.max.GetEvaluationCache().time, kInf);
        EXPECT_EQ(curve.editorCurves.max.GetClampCache().time, kInf);
        EXPECT_TRUE(curve.isOptimized);
        // The new keys form a straight line of slope 10, so 0.9 gives 9, 0.5 gives 5 with scalar
        // 1, and 0.25 gives 2.5; the old keys would give 5 here.
        EXPECT_FLOAT_EQ(curve.editorCurves.max.Evaluate(0.9f), 9.0f);
        EXPECT_FLOAT_EQ(Evaluate(curve, 0.5f, 0), 5.0f);
        EXPECT_FLOAT_EQ(curve.polyCurves.max.Evaluate(0.25f), 2.5f);
    }
}

TEST(CurveTransfer, MissingJsonMembersGiveAnEmptyCurveAtZero) {
    MinMaxCurve curve;
    FromJson(R"({"maxCurve":{"m_Curve":[{"data":{"value":4}},{"time":1},{}]}})", curve);
    // An absent member reads as zero and does not leave the destination's earlier value in place:
    // the scalar falls from its default 1 to 0, and the wrap rules from 2 to 0.
    EXPECT_EQ(curve.scalar, 0.0f);
    EXPECT_EQ(curve.minMaxState, 0);
    ASSERT_EQ(curve.editorCurves.max.GetKeyCount(), 3); // entries without "data" still count
    EXPECT_EQ(curve.editorCurves.max.GetKey(0).value, 4.0f);
    EXPECT_EQ(curve.editorCurves.max.GetKey(1).time, 0.0f);
    EXPECT_EQ(curve.editorCurves.max.GetPreInfinityInternal(), 0);
    EXPECT_EQ(curve.editorCurves.min.GetKeyCount(), 0);
    EXPECT_EQ(curve.editorCurves.min.GetPostInfinityInternal(), 0);
    // BuildCurves runs on a copy, so the flag being checked is still the one the read left.
    EXPECT_EQ(curve.isOptimized, MinMaxCurve(curve).BuildCurves());
}

TEST(CurveTransfer, InfiniteSlopesSurviveJsonSoSteppedCurvesStillStep) {
    MinMaxCurve stepped = Keyless();
    stepped.minMaxState = kMMCCurve;
    // The infinite outSlope at time 0 makes the first segment hold its left value, so 0.49 still
    // gives 1. If it came back finite, the curve would move from 1 towards 3 before reaching 0.5.
    SetKeys(stepped.editorCurves.max, {{0, 1, 0, kInf}, {0.5f, 3, kInf, 0}, {1, 3, 0, 0}});
    stepped.BuildCurves();
    MinMaxCurve back = JsonRoundTrip(stepped);
    ExpectSameKeys(back.editorCurves.max, stepped.editorCurves.max);
    for (float t : {0.1f, 0.3f, 0.49f})
        EXPECT_EQ(back.editorCurves.max.Evaluate(t), 1.0f) << t;
    EXPECT_EQ(back.editorCurves.max.Evaluate(0.75f), 3.0f);
}
