// GradientNEW and MinMaxGradient through both forms: member order, fixed sizes, the JSON
// read's repair of gradients with fewer than two keys, and counts beyond the eight slots.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "particles/GradientNEW.h"
#include "particles/MinMaxGradient.h"
#include "particles/OptimizedMinMaxGradient.h"
#include "support/Transfers.h"

using engine::Color4B;
using namespace QLP;
using namespace transfers;

namespace {

// Distinct bytes in every slot, so a field read into the wrong place shows.
GradientNEW Patterned() {
    GradientNEW g;
    for (int i = 0; i < GradientNEW::kMaxKeys; ++i) {
        // Slot 0 holds (10, 20, 30, 40) and slot 7 holds (17, 27, 37, 47). The channels stay in
        // separate tens, so a swapped channel or a shifted slot gives a different colour.
        g.m_Keys[i] = Color4B(uint8_t(10 + i), uint8_t(20 + i), uint8_t(30 + i), uint8_t(40 + i));
        // Colour times climb from 1 to 7001 and alpha times fall from 65535 to 58542, so the two
        // arrays share no value.
        g.m_ColorTimes[i] = uint16_t(1000 * i + 1);
        g.m_AlphaTimes[i] = uint16_t(65535 - 999 * i);
    }
    // The counts differ from each other and stay below eight, which leaves slots 5 to 7 filled but
    // used by neither kind of key.
    g.m_NumColorKeys = 5;
    g.m_NumAlphaKeys = 3;
    return g;
}

// Compares all eight slots, not just those the counts put in use, so unused slots have to survive
// a transfer too. The streamed index names the slot that failed.
void ExpectSame(const GradientNEW& a, const GradientNEW& b) {
    for (int i = 0; i < GradientNEW::kMaxKeys; ++i) {
        EXPECT_EQ(a.m_Keys[i], b.m_Keys[i]) << i;
        EXPECT_EQ(a.m_ColorTimes[i], b.m_ColorTimes[i]) << i;
        EXPECT_EQ(a.m_AlphaTimes[i], b.m_AlphaTimes[i]) << i;
    }
    EXPECT_EQ(a.m_NumColorKeys, b.m_NumColorKeys);
    EXPECT_EQ(a.m_NumAlphaKeys, b.m_NumAlphaKeys);
}

// RapidJSON keeps members in the order of the text, so the walk gives the written order. Only the
// top level is listed, and the root has to be an object for MemberBegin to be valid.
std::vector<std::string> MemberNames(const std::string& json) {
    rapidjson::Document document;
    document.Parse(json.c_str());
    std::vector<std::string> names;
    for (auto it = document.MemberBegin(); it != document.MemberEnd(); ++it)
        names.push_back(it->name.GetString());
    return names;
}

} // namespace

TEST(GradientTransfer, MembersComeInSlotOrderThenTimesThenCounts) {
    GradientNEW g = Patterned();
    const std::string json = ToJson(g);
    const std::vector<std::string> expected = {
        "key0",   "key1",   "key2",   "key3",           "key4",          "key5",   "key6",
        "key7",   "ctime0", "ctime1", "ctime2",         "ctime3",        "ctime4", "ctime5",
        "ctime6", "ctime7", "atime0", "atime1",         "atime2",        "atime3", "atime4",
        "atime5", "atime6", "atime7", "m_NumColorKeys", "m_NumAlphaKeys"};
    EXPECT_EQ(MemberNames(json), expected);
    // rfind with start 0 can match only at the front, so this tests a prefix.
    EXPECT_EQ(json.rfind(R"({"key0":{"r":10,"g":20,"b":30,"a":40},"key1":{)", 0), 0u) << json;
    // Colour time 7 is 1000 * 7 + 1 = 7001, and alpha time 0 has to follow it directly.
    EXPECT_NE(json.find(R"("ctime7":7001,"atime0":65535,)"), std::string::npos) << json;
    const std::string end = R"("m_NumColorKeys":5,"m_NumAlphaKeys":3})";
    EXPECT_EQ(json.compare(json.size() - end.size(), end.size(), end), 0) << json;
}

TEST(GradientTransfer, MinMaxGradientMembersAndTheirOrder) {
    MinMaxGradient g;
    g.minColor = Color4B(1, 2, 3, 4);
    g.minMaxState = kMMGRandomBetweenTwoColors;
    const std::string json = ToJson(g);
    // The gradients go upper before lower but the colours lower before upper, so the two pairs do
    // not share an order.
    EXPECT_EQ(MemberNames(json), (std::vector<std::string>{"maxGradient", "minGradient", "minColor",
                                                           "maxColor", "minMaxState"}));
    EXPECT_NE(
        json.find(R"("minColor":{"r":1,"g":2,"b":3,"a":4},"maxColor":{"r":255,"g":255,"b":255,"a":255},)"
                  R"("minMaxState":2})"),
        std::string::npos)
        << json;
}

TEST(GradientTransfer, BinarySizesAreFixedWhateverTheCounts) {
    for (int count : {0, 1, 2, 8, 255}) {
        GradientNEW g = Patterned();
        g.m_NumColorKeys = uint8_t(count);
        g.m_NumAlphaKeys = uint8_t(255 - count);
        // 8 keys of 4 bytes, 8 colour times and 8 alpha times of 2 bytes, then 2 count bytes: 32 +
        // 16 + 16 + 2 = 66.
        EXPECT_EQ(ToBinary(g).size(), 66u) << count;
        MinMaxGradient mm;
        mm.maxGradient = g;
        // Two gradients of 66, two colours of 4 and a 2-byte state: 132 + 8 + 2 = 142.
        EXPECT_EQ(ToBinary(mm).size(), 142u) << count;
    }
    GradientNEW g = Patterned();
    const std::vector<uint8_t> bytes = ToBinary(g);
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin(), bytes.begin() + 4), (std::vector<uint8_t>{10, 20, 30, 40}));
    EXPECT_EQ(bytes[32], 1); // colour time 0, low byte first
    // Alpha times begin at 32 + 16 = 48. Alpha time 0 is 65535, so its low byte is 0xff.
    EXPECT_EQ(bytes[48], 0xff);
    EXPECT_EQ(bytes[64], 5);
    EXPECT_EQ(bytes[65], 3);
}

TEST(GradientTransfer, BothFormsReadBackEverySlot) {
    MinMaxGradient g;
    g.maxGradient = Patterned();
    g.minGradient = Patterned();
    // Makes the lower gradient differ from the upper one, in a slot beyond both counts, so
    // exchanging the two would fail.
    g.minGradient.m_Keys[7] = Color4B(0, 0, 0, 1);
    g.minColor = Color4B(9, 8, 7, 6);
    g.maxColor = Color4B(0, 0, 0, 0);
    // A negative number that names no mode shows that the state keeps its sign and is not clamped
    // by either read.
    g.minMaxState = -3;
    // The braced list keeps both results alive for the whole loop, so the reference stays valid.
    for (const MinMaxGradient& back : {JsonRoundTrip(g), BinaryRoundTrip(g)}) {
        ExpectSame(back.maxGradient, g.maxGradient);
        ExpectSame(back.minGradient, g.minGradient);
        EXPECT_EQ(back.minColor, g.minColor);
        EXPECT_EQ(back.maxColor, g.maxColor);
        EXPECT_EQ(back.minMaxState, -3);
    }
}

TEST(GradientTransfer, AJsonReadMakesTwoKeysOfEachKindBinaryKeepsTheCounts) {
    GradientNEW g = Patterned();
    g.m_NumColorKeys = 1;
    g.m_NumAlphaKeys = 0;

    GradientNEW json;
    FromJson(ToJson(g), json);
    EXPECT_EQ(json.m_NumColorKeys, 2);
    EXPECT_EQ(json.m_NumAlphaKeys, 2);
    EXPECT_EQ(json.m_Keys[1], Color4B(10, 20, 30, 40)); // key 0's r, g, b and its a
    // The repair replaces stored times as well: colour time 0 was 1 and colour time 1 was 1001,
    // and the pair now spans the full 16-bit range.
    EXPECT_EQ(json.m_ColorTimes[0], 0);
    EXPECT_EQ(json.m_ColorTimes[1], 65535);
    EXPECT_EQ(json.m_AlphaTimes[0], 0);
    EXPECT_EQ(json.m_AlphaTimes[1], 65535);
    // Slots after the repaired pair keep what was stored.
    EXPECT_EQ(json.m_Keys[2], g.m_Keys[2]);

    GradientNEW binary;
    FromBinary(ToBinary(g), binary);
    ExpectSame(binary, g);
}

TEST(GradientTransfer, AMissingLowerGradientReadsAsTwoTransparentBlackKeys) {
    MinMaxGradient source;
    source.minMaxState = kMMGRandomBetweenTwoGradients;
    source.maxGradient = Patterned();
    source.minGradient = Patterned();
    source.minGradient.m_Keys[0] = Color4B(1, 1, 1, 1);
    rapidjson::Document document;
    const std::string text = ToJson(source);
    document.Parse(text.c_str());

    MinMaxGradient both;
    JsonRead reader(document);
    both.Transfer(reader);
    ExpectSame(both.minGradient, source.minGradient);
    ExpectSame(both.maxGradient, source.maxGradient);
    EXPECT_EQ(both.minMaxState, kMMGRandomBetweenTwoGradients);

    // Only this member goes, so the second read differs from the first in nothing else.
    document.RemoveMember("minGradient");
    MinMaxGradient missing;
    JsonRead again(document);
    missing.Transfer(again);
    ExpectSame(missing.maxGradient, source.maxGradient);
    EXPECT_EQ(missing.minGradient.m_NumColorKeys, 2);
    EXPECT_EQ(missing.minGradient.m_NumAlphaKeys, 2);
    for (int i = 0; i < GradientNEW::kMaxKeys; ++i)
        EXPECT_EQ(missing.minGradient.m_Keys[i], Color4B(0, 0, 0, 0)) << i;
    EXPECT_EQ(missing.minGradient.m_ColorTimes[1], 65535);
    EXPECT_EQ(missing.minGradient.m_AlphaTimes[1], 65535);
    // With a last argument of 0 the lower gradient alone decides the result. The upper one has no
    // zero channel in its slots, so it took no part.
    EXPECT_EQ(Evaluate(missing, 0.5f, 0), Color4B(0, 0, 0, 0));
}

TEST(GradientTransfer, CountsBeyondTheSlotsAreKeptAndEvaluateOverTheEightSlots) {
    GradientNEW g = Patterned();
    g.m_NumColorKeys = 255;
    g.m_NumAlphaKeys = 9;
    for (bool json : {false, true}) {
        SCOPED_TRACE(json ? "json" : "binary");
        MinMaxGradient read;
        read.minMaxState = kMMGRandomBetweenTwoGradients;
        if (json) {
            FromJson(ToJson(g), read.maxGradient);
            FromJson(ToJson(g), read.minGradient);
        } else {
            FromBinary(ToBinary(g), read.maxGradient);
            FromBinary(ToBinary(g), read.minGradient);
        }
        EXPECT_EQ(read.maxGradient.m_NumColorKeys, 255);
        EXPECT_EQ(read.maxGradient.m_NumAlphaKeys, 9);

        // The same slots with counts the arrays can hold give the reference result for counts of
        // 255 and 9.
        GradientNEW eight = Patterned();
        eight.m_NumColorKeys = 8;
        eight.m_NumAlphaKeys = 8;
        // 3000 lies between colour times 2001 and 3001, 30000 lies past the last one, 7001, and
        // the other two are the ends of the range.
        for (uint32_t t : {0u, 3000u, 30000u, 65535u})
            EXPECT_EQ(read.maxGradient.Evaluate(t), eight.Evaluate(t)) << t;
        OptimizedMinMaxGradient optimized;
        read.InitializeOptimized(optimized);
        // Eight colour times and eight alpha times make at most 16 distinct ones.
        EXPECT_LE(optimized.max.keyCount, 16);
        for (float t : {0.0f, 0.5f, 1.0f})
            EXPECT_EQ(Evaluate(read, optimized, t, 128), Evaluate(read, t, 128)) << t;
    }
}
