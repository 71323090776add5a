/*
 * Pins down the text json11 writes and checks that it reads back unchanged. Hand-written rows fix
 * the exact form of each kind of value, and further tests cover appending and repeated parse and
 * dump. Doubles get two separate checks: a bit comparison after reading back, and a text
 * comparison with std::to_chars over fixed and pseudo-random values.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include <json11.hpp>

using json11::Json;

TEST(JsonDump, WritesTheCompactFormExactly) {
    struct Row {
        const char* name;
        Json value;
        std::string text;
    } rows[] = {
        {"null", Json(), "null"},
        {"true", Json(true), "true"},
        {"false", Json(false), "false"},
        {"int", Json(-42), "-42"},
        {"smallest int", Json(INT_MIN), "-2147483648"},
        {"whole double", Json(100.0), "100"},
        {"half", Json(0.5), "0.5"},
        {"tenth with 17 digits", Json(0.1), "0.10000000000000001"},
        {"large double", Json(1e21), "1e+21"},
        {"small double", Json(1e-7), "9.9999999999999995e-08"},
        {"minus zero", Json(-0.0), "-0"},
        {"not a number", Json(std::nan("")), "null"},
        {"infinity", Json(std::numeric_limits<double>::infinity()), "null"},
        {"escapes", Json("\" \\ \b \f \n \r \t"), R"("\" \\ \b \f \n \r \t")"},
        {"other control bytes", Json(std::string("\x01\x1f\0", 3)), R"("\u0001\u001f\u0000")"},
        {"passed through", Json("/ \x7f \xe9\xa3\x9e \xff"), "\"/ \x7f \xe9\xa3\x9e \xff\""},
        {"empty array", Json(Json::array{}), "[]"},
        {"empty object", Json(Json::object{}), "{}"},
        {"array", Json(Json::array{1, "a", nullptr, Json::array{}}), R"([1, "a", null, []])"},
        {"object in key order", Json(Json::object{{"b", 1}, {"a", Json::array{2, 3}}, {"B", true}}),
         R"({"B": true, "a": [2, 3], "b": 1})"},
        {"nested", Json(Json::object{{"k\n", Json::object{{"x", 2.5}}}}), R"({"k\n": {"x": 2.5}})"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(r.value.dump(), r.text);
    }
}

TEST(JsonDump, AppendsToTheGivenText) {
    std::string out = "x=";
    Json(Json::array{1}).dump(out);
    EXPECT_EQ(out, "x=[1]");
}

TEST(JsonDump, CanonicalTextRoundTripsUnchanged) {
    const char* texts[] = {
        R"({"a": [1, 2.5, "x", true, null], "b": {"c": {}, "d": []}})",
        R"([123456789, 1234567890, -12345678, -123456789])",
        R"(["\u0001 \" \\ \n", "\u00e9 passes through as bytes"])",
        "[0.10000000000000001, 1e+21, 9.9999999999999995e-08, -0]",
    };
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        std::string err;
        const Json value = Json::parse(text, err);
        EXPECT_EQ(err, "");
        const std::string dumped = value.dump();
        EXPECT_EQ(Json::parse(dumped, err), value);
        EXPECT_EQ(Json::parse(dumped, err).dump(), dumped);
    }
    // Spacing and key order of the input are not kept: members come back sorted, with one space
    // after each colon and comma.
    std::string err;
    EXPECT_EQ(Json::parse(R"({"b":1,"a":[ 2 ,3 ]})", err).dump(), R"({"a": [2, 3], "b": 1})");
}

TEST(JsonDump, DoublesReadBackToTheSameBits) {
    const double values[] = {0.1, 1.0 / 3, 5e-324, DBL_MIN, -DBL_MAX, 123456789.123, 2.5e-300, -1e300};
    for (double d : values) {
        SCOPED_TRACE(d);
        std::string err;
        const Json back = Json::parse(Json(d).dump(), err);
        ASSERT_EQ(err, "");
        const double read = back.number_value();
        // Comparing bytes is stricter than ==, which would treat 0.0 and -0.0 as equal.
        EXPECT_EQ(std::memcmp(&read, &d, sizeof d), 0);
    }
}

// Dump has its own fast path for common magnitudes; every double must still come out exactly as
// std::to_chars writes "%.17g": around the ends of that path, at powers of ten, at halfway
// cases of the 18th digit (a quarter above a 16-digit integer), and over random bits.
TEST(JsonDump, DoublesComeOutAsToCharsWritesSeventeenDigits) {
    // 1e15 + 0.25 is exactly 1000000000000000.25, eighteen digits, so cutting it to seventeen is a
    // tie that goes to the even digit, giving .2; with 0.75 the tie goes up to .8.
    std::vector<double> values = {1e-7,
                                  1e-6,
                                  1e-5,
                                  1e-4,
                                  1e15,
                                  1e16,
                                  1e17,
                                  1e18,
                                  4503599627370496.0,
                                  9007199254740992.0,
                                  1e15 + 0.25,
                                  1e15 + 0.75,
                                  2e15 + 0.25,
                                  99999999999999999.0,
                                  0.30000000000000004,
                                  5e-324,
                                  DBL_MAX};
    for (int p = -30; p <= 30; ++p)
        values.push_back(std::pow(10.0, p));
    // The fixed seed lets a failing value show up again on the next run.
    std::mt19937_64 random(17);
    for (int i = 0; i < 100000; ++i) {
        // Raw bits reach every exponent, and also produce NaN and infinity, which the check below
        // skips.
        const uint64_t bits = random();
        double d;
        std::memcpy(&d, &bits, sizeof d);
        values.push_back(d);
        // The shift leaves 52 random bits, so the fraction lies in [1, 2) and the exponent runs
        // from -30 to 59.
        values.push_back(std::ldexp(1.0 + static_cast<double>(random() >> 12) / 4503599627370496.0,
                                    static_cast<int>(random() % 90) - 30));
        // Integers of up to eight digits over a power of ten give the short decimals typical of
        // hand-written data.
        values.push_back(static_cast<double>(random() % 100000000) / std::pow(10.0, random() % 12));
        values.push_back(1e15 + static_cast<double>(random() % 1000000000000ull) + 0.25 * (random() % 4));
    }
    size_t mismatches = 0;
    for (double v : values) {
        // Both signs and the two neighbouring doubles are tried too, so an error right beside a
        // boundary is caught.
        for (double d : {v, -v, std::nextafter(v, 0.0), std::nextafter(v, DBL_MAX)}) {
            if (!std::isfinite(d)) continue;
            char text[64];
            char* end = std::to_chars(text, text + sizeof text, d, std::chars_format::general, 17).ptr;
            const std::string expected(text, end);
            const std::string dumped = Json(d).dump();
            // Only the first ten mismatches are printed, but all are counted for the final check.
            if (dumped != expected && ++mismatches <= 10)
                ADD_FAILURE() << dumped << " instead of " << expected;
        }
    }
    EXPECT_EQ(mismatches, 0u);
}
