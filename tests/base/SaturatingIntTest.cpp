/*
 * Checks that saturating::toInt cuts a double's fraction toward zero, stops at INT_MAX or INT_MIN
 * outside the int range and turns NaN into 0. Each Case is one run of the single parameterised
 * test.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

#include "base/SaturatingInt.h"

namespace {

struct Case {
    const char* name;
    double value;
    int expected;
};

class SaturatingIntTest : public ::testing::TestWithParam<Case> {};

TEST_P(SaturatingIntTest, TruncatesInRangeAndStopsAtTheEnds) {
    EXPECT_EQ(saturating::toInt(GetParam().value), GetParam().expected);
}

// A price in single precision times 1000, as the SDK computes it: 0.0123f * 1000 is 12.3.
const float kPrice = 0.0123f;

// The half values beside both limits are exact in a double, so they test truncation next to the
// ends and not rounding of the input: 2147483646.5 gives 2147483646. The lambda turns each case's
// name into the test's name, so names must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Values, SaturatingIntTest,
    ::testing::Values(Case{"Zero", 0.0, 0}, Case{"PositiveFractionCutOff", 12.9, 12},
                      Case{"NegativeFractionCutTowardZero", -12.9, -12},
                      Case{"SinglePrecisionPrice", static_cast<double>(kPrice * 1000.0f), 12},
                      Case{"LargestInt", 2147483647.0, INT_MAX},
                      Case{"JustBelowLargest", 2147483646.5, 2147483646},
                      Case{"SmallestInt", -2147483648.0, INT_MIN},
                      Case{"JustAboveSmallest", -2147483647.5, -2147483647},
                      Case{"AboveRange", 3.0e9, INT_MAX}, Case{"BelowRange", -3.0e9, INT_MIN},
                      Case{"HugeFloat", 1.0e38, INT_MAX},
                      Case{"Infinity", std::numeric_limits<double>::infinity(), INT_MAX},
                      Case{"MinusInfinity", -std::numeric_limits<double>::infinity(), INT_MIN},
                      Case{"NaN", std::nan(""), 0}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

} // namespace
