// Number text read and written alike in every locale: the readers' ranges and what they take,
// the C-library readings they stand in for, and the writers against printf in the "C" locale.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "numbertext/NumberText.h"
#include "support/CommaLocale.h"

using numbertext::Read;

namespace {

// Names the result so that a failed comparison prints a word instead of an enum number.
const char* name(Read read) {
    return read == Read::ok ? "ok" : read == Read::none ? "none" : "out of range";
}

// One text with the outcome of both readers: whole needs the entire text to be a number, while
// leading takes the longest number at the front and tells how many characters it used. The value
// applies to whichever reader succeeds.
struct IntRow {
    const char* text;
    Read whole, leading;
    // Wide enough for the limits of both int32_t and uint32_t before the cast to the tested type.
    long long value; // when read
    size_t used;     // by leading
};

// Runs one row through both readers for the integer type T. The variable is set to 7 before each
// call, so a read that fails must be seen to leave it alone.
template <class T> void checkInts(const IntRow& row) {
    SCOPED_TRACE(std::string("\"") + row.text + "\"");
    T value = 7;
    EXPECT_STREQ(name(numbertext::whole(row.text, value)), name(row.whole));
    // What was read, or the value left as it was.
    EXPECT_EQ(value, row.whole == Read::ok ? static_cast<T>(row.value) : T(7));
    // Starts at 99 so that rows expecting 0 prove the count is written even when nothing is read.
    size_t used = 99;
    value = 7;
    EXPECT_STREQ(name(numbertext::leading(row.text, value, &used)), name(row.leading));
    EXPECT_EQ(value, row.leading == Read::ok ? static_cast<T>(row.value) : T(7));
    EXPECT_EQ(used, row.used);
}

} // namespace

TEST(NumberText, IntegersReadInTheirRangeOrSayTheyAreOutOfIt) {
    // Leading whitespace and a plus sign are taken by leading but refused by whole. "0x10" reads
    // as 0 with one character used, since hexadecimal is not recognized. Text out of range still
    // counts its digits: 11 for "99999999999".
    const IntRow rows[] = {
        {"12", Read::ok, Read::ok, 12, 2},
        {"-2147483648", Read::ok, Read::ok, INT32_MIN, 11},
        {"2147483647", Read::ok, Read::ok, INT32_MAX, 10},
        {"2147483648", Read::outOfRange, Read::outOfRange, 0, 10},
        {"99999999999", Read::outOfRange, Read::outOfRange, 0, 11},
        {"-2147483649", Read::outOfRange, Read::outOfRange, 0, 11},
        {"+5", Read::none, Read::ok, 5, 2},
        {" \t7", Read::none, Read::ok, 7, 3},
        {"12abc", Read::none, Read::ok, 12, 2},
        {"0x10", Read::none, Read::ok, 0, 1},
        {"1,5", Read::none, Read::ok, 1, 1},
        {"+-5", Read::none, Read::none, 0, 0},
        {"-", Read::none, Read::none, 0, 0},
        {"", Read::none, Read::none, 0, 0},
        {"abc", Read::none, Read::none, 0, 0},
    };
    for (const IntRow& row : rows)
        checkInts<int32_t>(row);
}

// A minus sign is read as part of the number and the range then decides: "-1" is out of range, not
// unreadable, while "-0" reads as 0. Both use two characters.
TEST(NumberText, UnsignedIntegersRefuseASign) {
    const IntRow rows[] = {
        {"4294967295", Read::ok, Read::ok, UINT32_MAX, 10},
        {"4294967296", Read::outOfRange, Read::outOfRange, 0, 10},
        {"-1", Read::outOfRange, Read::outOfRange, 0, 2},
        {"-0", Read::ok, Read::ok, 0, 2},
    };
    for (const IntRow& row : rows)
        checkInts<uint32_t>(row);
}

// An exponent without digits is left unread, so "1e" gives 1 with one character used. Overflow
// gives infinity and underflow zero, and "0.000e999" stays zero whatever its exponent.
TEST(NumberText, FloatingTextReadsAsTheCLibraryReadsItInTheCLocale) {
    const double inf = std::numeric_limits<double>::infinity();
    struct Row {
        const char* text;
        double leading; // leadingDouble
        size_t used;
    } rows[] = {
        {"0.5", 0.5, 3},     {"-2.25e3", -2250, 7}, {" +.5x", 0.5, 4},      {"1,5", 1, 1},
        {"1e", 1, 1},        {"inf", inf, 3},       {"-Infinity", -inf, 9}, {"1e400", inf, 5},
        {"-1e400", -inf, 6}, {"1e-400", 0, 6},      {"0.000e999", 0, 9},    {"", 0, 0},
        {"abc", 0, 0},       {"-", 0, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        size_t used = 99;
        EXPECT_EQ(numbertext::leadingFloating<double>(row.text, &used), row.leading);
        EXPECT_EQ(used, row.used);
    }
    EXPECT_TRUE(std::isnan(numbertext::leadingDouble("nan")));
    // 1e39 fits a double but exceeds the largest float, about 3.4e38, so the limit is that of the
    // requested type.
    EXPECT_EQ(numbertext::leadingFloating<float>("1e39"), std::numeric_limits<float>::infinity());
    double value = 3;
    // Where the leading reader gives infinity, whole reports the overflow and leaves the variable
    // at 3.
    EXPECT_EQ(numbertext::whole("1e400", value), Read::outOfRange);
    EXPECT_EQ(value, 3);
    EXPECT_EQ(numbertext::whole("0,5", value), Read::none);
}

// Out-of-range text gives the nearest int limit, where the C library's atoi has undefined
// behaviour. Text without a number gives 0, so the caller cannot tell it from "0".
TEST(NumberText, TheCLibrarysIntegerReadingIsClampedNotUndefined) {
    const struct {
        const char* text;
        int value;
    } rows[] = {{"42 apples", 42},
                {"99999999999", INT32_MAX},
                {"-99999999999", INT32_MIN},
                {" -7", -7},
                {"x", 0},
                {"", 0}};
    for (const auto& row : rows)
        EXPECT_EQ(numbertext::leadingInt(row.text), row.value) << row.text;
}

// The writers give printf's digits, compared with printf itself while the locale is "C".
TEST(NumberText, WritersGivePrintfsTextOfTheCLocale) {
    // Passing nullptr only asks for the current locale. printf follows it, so under another one
    // the expected texts themselves would be wrong.
    ASSERT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "C");
    // Several values are exact ties at some precision, which round to the even digit: with no
    // decimals 0.5 gives 0, 2.5 gives 2 and 3.5 gives 4.
    const double values[] = {0,    -0.0,  0.5, 200, 2.25,  1.0 / 3,   -1234.5678, 1e21,
                             1e-7, 0.125, 2.5, 3.5, 1e300, 123456789, 0.1f,       16777217.0};
    // The longest text is 1e300 with 17 decimals: 301 digits, a point and 17 more make 319
    // characters.
    char printed[512];
    for (double v : values) {
        for (int precision : {0, 1, 2, 6, 9, 17}) {
            SCOPED_TRACE(std::to_string(precision));
            std::snprintf(printed, sizeof printed, "%.*f", precision, v);
            EXPECT_EQ(numbertext::fixed(v, precision), printed);
            std::snprintf(printed, sizeof printed, "%.*g", precision, v);
            EXPECT_EQ(numbertext::general(v, precision), printed);
        }
        std::snprintf(printed, sizeof printed, "%g", v);
        EXPECT_EQ(numbertext::general(v), printed);
    }
    EXPECT_EQ(numbertext::general(std::numeric_limits<double>::infinity()), "inf");
    EXPECT_EQ(numbertext::shortest(0.1), "0.1");
    // The float overload stops at the digits that identify a float; widened to double, 0.1f would
    // need 0.10000000149011612.
    EXPECT_EQ(numbertext::shortest(0.1f), "0.1");
    EXPECT_EQ(numbertext::shortest(16777216.0f), "16777216");
    EXPECT_EQ(numbertext::shortest(1.0 / 3), "0.3333333333333333");
}

// Under a comma-decimal locale, which the C library's functions follow, every reader and writer
// gives what it gives under "C".
TEST(NumberText, ACommaDecimalLocaleChangesNothing) {
    localetest::CommaLocale comma;
    // Stops the test here, because without the locale the checks below would pass and prove
    // nothing.
    ASSERT_TRUE(comma.ok()) << "the build makes " << localetest::kCommaLocale << " in " << MERIVAND_LOCALES;
    char printed[32];
    std::snprintf(printed, sizeof printed, "%.1f", 0.5);
    ASSERT_STREQ(printed, "0,5"); // the locale is in force
    EXPECT_EQ(numbertext::fixed(200, 6), "200.000000");
    EXPECT_EQ(numbertext::general(2.25), "2.25");
    EXPECT_EQ(numbertext::shortest(0.1f), "0.1");
    EXPECT_EQ(numbertext::leadingDouble("0.5"), 0.5);
    // Reading stops at the comma although the locale in force uses it as the decimal mark.
    EXPECT_EQ(numbertext::leadingDouble("0,5"), 0);
    float value = 0;
    EXPECT_EQ(numbertext::whole("2.25", value), Read::ok);
    EXPECT_EQ(value, 2.25f);
}
