/*
 * Checks what json11's parser accepts, what it refuses and what it reports. Tables of named rows
 * cover number typing, malformed text and string escapes; separate tests cover error messages, the
 * nesting limit, tree building and the comment mode. Success is judged by an empty error string
 * and failure by a null value with a message, since a null value alone is also what the valid text
 * "null" gives.
 */
#include <gtest/gtest.h>

#include <string>

#include <json11.hpp>

using json11::Json;
using json11::JsonParse;

namespace {

// Parses text that must be valid. The error string starts out non-empty, so the check also proves
// that a successful parse clears it.
Json parseOk(const std::string& text) {
    std::string err = "stale";
    Json value = Json::parse(text, err);
    EXPECT_EQ(err, "") << "parsing " << text;
    return value;
}

// Gives depth arrays inside one another, the innermost empty: nested(2) is "[[]]".
std::string nested(int depth) {
    return std::string(depth, '[') + std::string(depth, ']');
}

} // namespace

// The nine characters include the minus sign, which is why "-12345678" is an int and "-123456789"
// a double. Any integer that short fits a 32-bit int. A fraction or an exponent makes a double
// even when the value is whole, as in "1.0" and "1e2".
TEST(JsonParse, IntegerTextOfAtMostNineCharactersIsAnIntAnythingElseADouble) {
    struct Row {
        const char* name;
        const char* text;
        bool isInt;
        double value;
    } rows[] = {
        {"nine digits", "123456789", true, 123456789},
        {"ten digits", "1234567890", false, 1234567890},
        {"minus and eight digits", "-12345678", true, -12345678},
        {"minus and nine digits", "-123456789", false, -123456789},
        {"zero", "0", true, 0},
        {"minus zero", "-0", true, 0},
        {"fraction", "1.0", false, 1},
        {"exponent", "1e2", false, 100},
        {"capital exponent", "1E2", false, 100},
        {"signed exponent", "25e-1", false, 2.5},
        {"beyond 64 bits", "123456789012345678901234567890", false, 1.2345678901234568e29},
        // Exactly halfway between 1 and the next double, then just above it: only a correctly
        // rounding conversion tells them apart.
        {"halfway rounds to even", "1.00000000000000011102230246251565404236316680908203125", false, 1.0},
        {"just above halfway", "1.00000000000000011102230246251565404236316680908203126", false,
         1.0000000000000002},
        {"underflow", "1e-400", false, 0},
        {"smallest subnormal", "5e-324", false, 5e-324},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        const Json value = parseOk(r.text);
        EXPECT_TRUE(value.is_number());
        EXPECT_EQ(value.is_int(), r.isInt);
        EXPECT_EQ(value.number_value(), r.value);
    }
    // Text stored as a double still gives an exact int when it is whole and in range; a fraction
    // is cut toward zero, so -2.75 gives -2.
    EXPECT_EQ(parseOk("1234567890").int_value(), 1234567890);
    EXPECT_EQ(parseOk("[-2.75]")[0].int_value(), -2);
}

// A number too large for a double is an error here, while one too small, such as 1e-400, is
// accepted as zero in the test above.
TEST(JsonParse, RejectsWhatStandardJsonRejectsWithNullAndAMessage) {
    struct Row {
        const char* name;
        // A std::string rather than a char pointer, because the row with the NUL byte must keep
        // all five of its bytes.
        std::string text;
    } rows[] = {
        {"empty", ""},
        {"only whitespace", " \r\n\t "},
        {"trailing text", "[1] x"},
        {"two roots", "1 2"},
        {"text after a NUL byte", std::string("[1]\0]", 5)},
        {"leading zero", "01"},
        {"leading zero in an array", "[01]"},
        {"negative leading zero", "-01"},
        {"leading plus", "+1"},
        {"missing fraction", "1."},
        {"missing integer part", ".5"},
        {"missing exponent", "1e"},
        {"hexadecimal", "0x10"},
        {"not a number", "NaN"},
        {"infinity", "Infinity"},
        {"exponent too big", "1e400"},
        {"too big after the fraction", "1.0e309"},
        {"single quotes", "'a'"},
        {"unterminated string", "\"abc"},
        {"raw control character in a string", "\"a\tb\""},
        {"invalid escape", "\"\\x41\""},
        {"lone high surrogate", "\"\\ud800\""},
        {"short unicode escape", "\"\\u12\""},
        {"trailing comma in an array", "[1,]"},
        {"trailing comma in an object", "{\"a\": 1,}"},
        {"unquoted key", "{a: 1}"},
        {"missing colon", "{\"a\" 1}"},
        {"unclosed array", "[1, 2"},
        {"comment", "// note\n1"},
        {"bare word", "nul"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        // A fresh string for each row, so a message left by an earlier row cannot satisfy the
        // check.
        std::string err;
        const Json value = Json::parse(r.text, err);
        EXPECT_TRUE(value.is_null());
        EXPECT_NE(err, "");
    }
}

// Offsets count bytes from zero: "[1, 2" is five bytes long, so its error lies at the end, 5, and
// the stray x in "[1] x" sits at 4.
TEST(JsonParse, ErrorNamesRapidjsonReasonAndOffset) {
    std::string err;
    Json::parse("[1, 2", err);
    EXPECT_NE(err.find("Missing a comma or ']' after an array element."), std::string::npos) << err;
    EXPECT_NE(err.find("offset 5"), std::string::npos) << err;

    Json::parse("[1] x", err);
    EXPECT_NE(err.find("offset 4"), std::string::npos) << err;
}

TEST(JsonParse, NestingIsLimitedTo200Levels) {
    std::string err;
    EXPECT_TRUE(Json::parse(nested(200), err).is_array()) << err;

    EXPECT_TRUE(Json::parse(nested(201), err).is_null());
    EXPECT_NE(err.find("200"), std::string::npos) << err;

    // Objects count toward the same limit as arrays: this text opens 201 of them around the number
    // 1.
    std::string objects;
    for (int i = 0; i < 201; ++i)
        objects += "{\"a\": ";
    objects += "1" + std::string(201, '}');
    EXPECT_TRUE(Json::parse(objects, err).is_null());
    EXPECT_NE(err, "");

    // Far deeper than any stack would take recursively.
    EXPECT_TRUE(Json::parse(std::string(1000000, '['), err).is_null());
    EXPECT_NE(err, "");
}

TEST(JsonParse, StringsKeepTheirBytesAndDecodeEscapes) {
    struct Row {
        const char* name;
        std::string text;
        std::string value;
    } rows[] = {
        {"simple escapes", R"("\" \\ \/ \b \f \n \r \t")", "\" \\ / \b \f \n \r \t"},
        {"two-byte escape", R"("\u00e9")", "\xc3\xa9"},
        {"three-byte escape", R"("\u98DE")", "\xe9\xa3\x9e"},
        {"surrogate pair", R"("\ud83d\ude00")", "\xf0\x9f\x98\x80"},
        {"escaped NUL", R"("a\u0000b")", std::string("a\0b", 3)},
        {"raw UTF-8", "\"\xe9\xa3\x9e\xe6\x9c\xba\"", "\xe9\xa3\x9e\xe6\x9c\xba"},
        {"invalid UTF-8 bytes", "\"\xff\xfe\x80\"", "\xff\xfe\x80"},
        {"empty", "\"\"", ""},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        const Json value = parseOk(r.text);
        EXPECT_TRUE(value.is_string());
        EXPECT_EQ(value.string_value(), r.value);
    }
}

TEST(JsonParse, BuildsTheTreeWithMembersInKeyOrder) {
    const Json value = parseOk(" \r\n\t{\"b\": [true, false, null], \"a\": {\"x\": \"y\"}, \"c\": 1.5} \n");
    // These two checks stop the test on failure, because begin() of an empty map must not be
    // dereferenced below.
    ASSERT_TRUE(value.is_object());
    ASSERT_EQ(value.object_items().size(), 3u);
    EXPECT_EQ(value.object_items().begin()->first, "a");
    EXPECT_EQ(value["a"]["x"].string_value(), "y");
    EXPECT_TRUE(value["b"][0].bool_value());
    EXPECT_TRUE(value["b"][1].is_bool());
    EXPECT_TRUE(value["b"][2].is_null());
    EXPECT_EQ(value["c"].number_value(), 1.5);
    // A repeated key keeps its last value.
    EXPECT_EQ(parseOk(R"({"k": 1, "k": 2})")["k"].int_value(), 2);
}

TEST(JsonParse, SuccessClearsTheErrorAndCommentsNeedTheirMode) {
    std::string err = "left from before";
    EXPECT_EQ(Json::parse("[]", err), Json(Json::array{}));
    EXPECT_EQ(err, "");

    // Comments are dropped, so the dump shows only the values. Without the mode argument a comment
    // is an error, as the "comment" row of the rejection test shows.
    const Json value = Json::parse("/* a */ [1, // b\n 2]", err, JsonParse::COMMENTS);
    EXPECT_EQ(err, "");
    EXPECT_EQ(value.dump(), "[1, 2]");
}
