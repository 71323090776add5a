// Input that no writer produced: binary streams cut at every byte or with forged counts, and
// JSON documents with the wrong type at every member. Reading must finish with every field
// set, allocate no more than the input could fill, and say where the binary input ran out.
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "particles/GradientNEW.h"
#include "particles/MinMaxCurve.h"
#include "particles/MinMaxGradient.h"
#include "particles/OptimizedMinMaxGradient.h"
#include "particles/serialization/CurveTransfer.h"
#include "support/Transfers.h"

using engine::Color4B;
using namespace QLP;
using namespace transfers;

namespace {

// The upper curve has three keys and the lower one two, so their blocks differ in size. The
// non-zero scalar also lets a read into this curve show that old values were replaced.
MinMaxCurve ThreeKeyCurves() {
    MinMaxCurve curve;
    curve.minMaxState = kMMCTwoCurves;
    curve.scalar = 2;
    const Keyframe keys[3] = {Keyframe(0, 1), Keyframe(0.5f, 3), Keyframe(1, 2)};
    curve.editorCurves.max.Assign(keys, keys + 3);
    curve.editorCurves.min.Assign(keys, keys + 2);
    return curve;
}

// Appends v as four bytes, low byte first: 1000 (0x3e8) becomes e8 03 00 00.
void AppendU32(std::vector<uint8_t>& bytes, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        bytes.push_back(uint8_t(v >> (8 * i)));
}

} // namespace

TEST(HostileInput, ACurveCutAtEveryByteReadsToTheEndAndSaysItWasCut) {
    MinMaxCurve source = ThreeKeyCurves();
    const std::vector<uint8_t> full = ToBinary(source);
    // A 4-byte scalar, then for each curve a 4-byte key count, 16 bytes per key and 8 bytes of
    // wrap rules, then a 2-byte state: 4 + 60 + 44 + 2 = 110.
    ASSERT_EQ(full.size(), 4u + (4 + 48 + 8) + (4 + 32 + 8) + 2);
    // The bound is inclusive, so the last pass reads the whole stream and is the one that must not
    // report a cut.
    for (size_t cut = 0; cut <= full.size(); ++cut) {
        SCOPED_TRACE(cut);
        MinMaxCurve curve;
        const BinaryReadResult result =
            FromBinary(std::vector<uint8_t>(full.begin(), full.begin() + cut), curve);
        // The position ends at the cut even when a field or key was left incomplete. With cut = 20
        // there are 12 bytes after the key count, too few for a 16-byte key, yet the position is
        // 20 and not 8.
        EXPECT_EQ(result.position, cut);
        EXPECT_EQ(result.truncated, cut < full.size());
        EXPECT_LE(curve.editorCurves.max.GetKeyCount(), 3);
        EXPECT_LE(curve.editorCurves.min.GetKeyCount(), 2);
        // Checked apart from the key count, because an array could reserve room for the stored
        // count and still end up with few keys.
        EXPECT_LE(curve.editorCurves.max.GetArray().capacity(), 3u);
        // The state takes the last two bytes, so any cut loses at least one of them. At cut = 109
        // one byte is left, and the state must still be 0.
        if (result.truncated) { // the last field is never taken from misplaced bytes
            EXPECT_EQ(curve.minMaxState, 0);
        }
        // Whatever was read is ready to evaluate.
        Evaluate(curve, 0.5f, 0.5f);
        // The upper curve is evaluated directly only if at least one key was read. The call has no
        // expected value; it only has to complete.
        if (curve.editorCurves.max.GetKeyCount() > 0) curve.editorCurves.max.Evaluate(0.9f);
    }
}

TEST(HostileInput, GradientsCutAtEveryByteReadToTheEndAndSayTheyWereCut) {
    MinMaxGradient source;
    source.minMaxState = kMMGRandomBetweenTwoGradients;
    source.maxGradient.m_NumColorKeys = 8;
    source.minGradient.m_NumAlphaKeys = 8;
    const std::vector<uint8_t> full = ToBinary(source);
    ASSERT_EQ(full.size(), 142u);
    for (size_t cut = 0; cut <= full.size(); ++cut) {
        SCOPED_TRACE(cut);
        MinMaxGradient g;
        const BinaryReadResult result = FromBinary(std::vector<uint8_t>(full.begin(), full.begin() + cut), g);
        EXPECT_EQ(result.position, cut);
        EXPECT_EQ(result.truncated, cut < full.size());
        // With no input at all, even the first byte asked for is past the end, and it has to come
        // out as 0.
        if (cut == 0) {
            EXPECT_EQ(g.maxGradient.m_Keys[0].r, 0);
        }
        // Builds the optimized form from whatever counts and times the cut left, then evaluates
        // both forms. The results are not compared, since the point is that partial data can be
        // processed.
        OptimizedMinMaxGradient optimized;
        g.InitializeOptimized(optimized);
        Evaluate(g, optimized, 0.5f, 7);
        Evaluate(g, 0.5f, 7);
    }
}

TEST(HostileInput, AForgedKeyCountAllocatesNoMoreThanTheInputHolds) {
    // In 32-bit arithmetic the first three counts wrap when multiplied by the 16-byte key size:
    // 0x80000000 * 16 gives 0. A check done on such a product could pass them. 1000 does not wrap
    // and is simply more than the input holds.
    for (uint32_t count : {0xffffffffu, 0xfffffff0u, 0x80000000u, 1000u}) {
        SCOPED_TRACE(count);
        std::vector<uint8_t> bytes;
        AppendU32(bytes, 0x3f800000); // scalar 1
        AppendU32(bytes, count);      // upper curve key count
        for (int i = 0; i < 40; ++i)  // two and a half keys' worth
            bytes.push_back(uint8_t(i));
        MinMaxCurve curve;
        const BinaryReadResult result = FromBinary(bytes, curve);
        EXPECT_TRUE(result.truncated);
        // The 8 bytes left after two keys are too few for a third. They are not handed to the wrap
        // rules or the lower curve; the read goes straight to the end.
        EXPECT_EQ(result.position, bytes.size());
        // 40 bytes divided by 16 per key gives 2 whole keys.
        EXPECT_EQ(curve.editorCurves.max.GetKeyCount(), 2);
        EXPECT_LE(curve.editorCurves.max.GetArray().capacity(), 2u);
        EXPECT_EQ(curve.editorCurves.min.GetKeyCount(), 0);
        EXPECT_EQ(curve.minMaxState, 0);
    }
}

TEST(HostileInput, ACountThatFitsExactlyIsNotCut) {
    MinMaxCurve source = ThreeKeyCurves();
    std::vector<uint8_t> bytes = ToBinary(source.editorCurves.max);
    AnimationCurve curve;
    const BinaryReadResult result = FromBinary(bytes, curve);
    EXPECT_FALSE(result.truncated);
    EXPECT_EQ(curve.GetKeyCount(), 3);
    // The same count over keys alone (no room left for the wrap rules) reads the keys and
    // runs out on the wrap rules.
    bytes.resize(4 + 48);
    const BinaryReadResult cut = FromBinary(bytes, curve);
    // This read goes into the curve the first one filled. All three keys still fit in the 52
    // bytes, so only the missing wrap rules make it truncated, and the first rule has to read as
    // 0.
    EXPECT_TRUE(cut.truncated);
    EXPECT_EQ(curve.GetKeyCount(), 3);
    EXPECT_EQ(curve.GetPreInfinityInternal(), 0);
}

TEST(HostileInput, NanAndInfinityRoundTripInBothForms) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    MinMaxCurve source;
    source.scalar = nan;
    source.minMaxState = kMMCCurve;
    Keyframe keys[2] = {Keyframe(0, -inf), Keyframe(1, nan)};
    keys[0].outSlope = inf;
    keys[1].inSlope = -inf;
    source.editorCurves.max.Assign(keys, keys + 2);

    const MinMaxCurve binary = BinaryRoundTrip(source);
    // NaN compares unequal to itself, so the bits are compared instead of the values.
    EXPECT_EQ(FloatBits(binary.scalar), FloatBits(nan));
    EXPECT_EQ(FloatBits(binary.editorCurves.max.GetKey(1).value), FloatBits(nan));
    EXPECT_EQ(binary.editorCurves.max.GetKey(0).value, -inf);

    const std::string text = ToJson(source);
    rapidjson::Document document;
    document.Parse(text.c_str());
    // RapidJSON's default parse rejects bare NaN and Infinity, so the writer has to express them
    // in legal JSON.
    ASSERT_FALSE(document.HasParseError()) << text;
    const MinMaxCurve json = JsonRoundTrip(source);
    // JSON keeps the infinities but turns NaN into 0. Comparing bits also rules out negative zero.
    EXPECT_EQ(FloatBits(json.scalar), FloatBits(0.0f));
    EXPECT_EQ(json.editorCurves.max.GetKey(0).value, -inf);
    EXPECT_EQ(json.editorCurves.max.GetKey(0).outSlope, inf);
    EXPECT_EQ(json.editorCurves.max.GetKey(1).inSlope, -inf);
    EXPECT_EQ(FloatBits(json.editorCurves.max.GetKey(1).value), FloatBits(0.0f));
}

TEST(HostileInput, WrongTypesAtEveryCurveMemberReadAsMissing) {
    // Besides wrong types, these hold numbers far outside an integer's range (1e99 and -1e300),
    // which also read as 0, and roots that are not objects at all.
    const char* documents[] = {
        R"({"scalar":"2","maxCurve":5,"minCurve":[],"minMaxState":{"x":1}})",
        R"({"scalar":[],"maxCurve":{"m_Curve":{"data":{"time":1}},"m_PreInfinity":"8","m_PostInfinity":1e99}})",
        R"({"maxCurve":{"m_Curve":[1,"two",null,[{"data":{}}],{"data":[]}]},"minMaxState":-1e300})",
        R"({"maxCurve":{"m_Curve":[{"data":{"time":"0","value":true,"inSlope":{},"outSlope":[1]}}]}})",
        R"([{"scalar":3}])",
        R"(null)",
    };
    for (const char* text : documents) {
        SCOPED_TRACE(text);
        // Starts from a filled curve, so a field that the read skipped would still show its old
        // value, such as scalar 2.
        MinMaxCurve curve = ThreeKeyCurves();
        FromJson(text, curve);
        EXPECT_EQ(curve.scalar, 0.0f);
        EXPECT_EQ(curve.minMaxState, 0);
        EXPECT_EQ(curve.editorCurves.min.GetKeyCount(), 0);
        EXPECT_EQ(curve.editorCurves.max.GetPreInfinityInternal(), 0);
        EXPECT_EQ(curve.editorCurves.max.GetPostInfinityInternal(), 0);
        // The number of upper keys is left open, because a bad array element may or may not yield
        // a key. Whatever keys exist must hold only zeros.
        for (int i = 0; i < curve.editorCurves.max.GetKeyCount(); ++i) {
            const Keyframe& key = curve.editorCurves.max.GetKey(i);
            EXPECT_EQ(key.time, 0.0f);
            EXPECT_EQ(key.value, 0.0f);
            EXPECT_EQ(key.inSlope, 0.0f);
            EXPECT_EQ(key.outSlope, 0.0f);
        }
        Evaluate(curve, 0.5f, 0.5f);
    }
}

TEST(HostileInput, WrongTypesAtEveryGradientMemberReadAsMissing) {
    std::string text = "{";
    for (int i = 0; i < 8; ++i)
        text += "\"key" + std::to_string(i) +
                "\":" + (i % 2 ? "[255,255,255,255]," : "{\"r\":\"255\",\"a\":1e300},");
    // Colour time 0 and both counts have the wrong type. The counts therefore fall below two and
    // go through the repair. Slot 2 is used for the alpha time because the repair overwrites only
    // times 0 and 1.
    text += R"("ctime0":"x","atime2":-1.5,"m_NumColorKeys":{"n":3},"m_NumAlphaKeys":[4]})";
    GradientNEW g;
    FromJson(text, g);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(g.m_Keys[i], Color4B(0, 0, 0, 0)) << i;
    EXPECT_EQ(g.m_ColorTimes[0], 0);
    EXPECT_EQ(g.m_AlphaTimes[2], 65535); // cut toward zero to -1, then its low 16 bits
    EXPECT_EQ(g.m_NumColorKeys, 2);
    EXPECT_EQ(g.m_NumAlphaKeys, 2);
}
