/*
 * Checks three engine services against independent expectations: value conversions against tables
 * of literals, random draws against a std::mt19937 given the same seed, and logging against what a
 * LogCapture collects. The random tests share one RandomEngine, so each seeds it first and then
 * keeps its reference generator in step, output for output. A draw that consumed one output too
 * many or too few would shift the comparisons after it.
 */
#include <gtest/gtest.h>

#include <limits>
#include <random>
#include <thread>

#include "engine/engine.h"

using namespace engine;

// Fractions are cut towards zero (-1.75 gives -1), and text is read up to its first character that
// is no digit, so "12abc" gives 12. Truth does not follow the number: "abc" is 0 as an int yet
// true, while "false" is false.
TEST(Value, ConvertsBetweenKindsLikeTheCLibrary) {
    struct Row {
        const char* name;
        Value value;
        int asInt;
        double asDouble;
        bool asBool;
        std::string asString;
    } rows[] = {
        {"none", Value(), 0, 0, false, ""},
        {"int", Value(42), 42, 42, true, "42"},
        {"float", Value(2.5f), 2, 2.5, true, "2.5"},
        {"double", Value(-1.75), -1, -1.75, true, "-1.75"},
        {"bool", Value(true), 1, 1, true, "true"},
        {"byte", Value(static_cast<unsigned char>(200)), 200, 200, true, "200"},
        {"numeric text", Value("12abc"), 12, 12, true, "12abc"},
        {"text", Value("abc"), 0, 0, true, "abc"},
        {"false text", Value("false"), 0, 0, false, "false"},
        {"vector", Value(ValueVector{Value(1)}), 0, 0, false, ""},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(r.value.asInt(), r.asInt);
        EXPECT_DOUBLE_EQ(r.value.asDouble(), r.asDouble);
        EXPECT_EQ(r.value.asBool(), r.asBool);
        EXPECT_EQ(r.value.asString(), r.asString);
    }
    Value map(ValueMap{{"k", Value(1)}});
    EXPECT_EQ(map.asValueMap().at("k").asInt(), 1);
    EXPECT_TRUE(Value(3).asValueMap().empty());
}

TEST(Value, NumbersOutsideTheIntRangeSaturate) {
    constexpr int kMax = std::numeric_limits<int>::max(), kMin = std::numeric_limits<int>::min();
    // The last row is the largest float below 2^31. Floats there lie 128 apart, so 2147483648 -
    // 128 = 2147483520 must come through unchanged instead of being saturated.
    struct Row {
        const char* name;
        Value value;
        int asInt;
    } rows[] = {
        {"a huge float", Value(3.4e38f), kMax},
        {"a huge negative double", Value(-1e300), kMin},
        {"infinity", Value(std::numeric_limits<float>::infinity()), kMax},
        {"NaN", Value(std::numeric_limits<float>::quiet_NaN()), 0},
        {"a long number text", Value("99999999999"), kMax},
        {"just inside", Value(2147483520.0f), 2147483520},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(r.value.asInt(), r.asInt);
    }
}

TEST(RandomEngine, SameSeedSameSequenceAndMatchesMt19937) {
    RandomEngine& r = RandomEngine::shared();
    r.seed(1234);
    std::mt19937 reference(1234);
    for (int i = 0; i < 100; ++i)
        EXPECT_EQ(r.next(), reference());
}

TEST(RandomEngine, IntegerDrawTakesLowBitsAndRedrawsOutOfRange) {
    RandomEngine& r = RandomEngine::shared();
    r.seed(99);
    std::mt19937 reference(99);
    for (int i = 0; i < 200; ++i) {
        uint32_t t;
        do {
            // A masked output is 0 to 127; 100 to 127 are thrown away and drawn again, so the
            // engine must consume the same number of outputs. A kept 41 becomes 42 in the range 1
            // to 100.
            t = reference() & 0x7Fu; // seven bits for 100 values
        } while (t > 99);
        EXPECT_EQ(r.randomInt(1, 100), static_cast<int>(t) + 1);
    }
    r.seed(7);
    reference.seed(7);
    // Two values need one bit and fill it completely, so no output is redrawn here.
    for (int i = 0; i < 50; ++i)
        EXPECT_EQ(r.randomInt(0, 1), static_cast<int>(reference() & 1u));
    EXPECT_EQ(r.randomInt(5, 5), 5);
}

TEST(RandomEngine, RealsUseOneOutputPerFloatAndTwoPerDouble) {
    RandomEngine& r = RandomEngine::shared();
    r.seed(5);
    std::mt19937 reference(5);
    float f = r.randomFloat(10, 20);
    EXPECT_FLOAT_EQ(f, 10 + 10 * static_cast<float>(reference() / 4294967296.0));
    // The first output is the low half of a 64-bit number and the second the high half; the
    // declaration order fixes which is which.
    double lo = reference(), hi = reference();
    EXPECT_DOUBLE_EQ(r.randomDouble(0, 1), (lo + hi * 4294967296.0) / 18446744073709551616.0);
    for (int i = 0; i < 1000; ++i) {
        float u = rand_0_1();
        EXPECT_GE(u, 0.0f);
        EXPECT_LT(u, 1.0f);
    }
}

TEST(Log, CaptureSeesFormattedLinesFromAnyThread) {
    LogCapture capture;
    engine::log("qx_分组测试 %d", 2);
    // Joining at once makes sure the worker's line has been logged before the capture is searched.
    std::thread([] { engine::log("from %s", "worker"); }).join();
    EXPECT_TRUE(capture.contains("qx_分组测试 2"));
    EXPECT_TRUE(capture.contains("from worker"));
    EXPECT_EQ(capture.lines().size(), 2u);
}
