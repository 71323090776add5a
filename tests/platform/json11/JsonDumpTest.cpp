#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>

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
        EXPECT_EQ(std::memcmp(&read, &d, sizeof d), 0);
    }
}
