/*
 * Covers the Json value type apart from its text form: typed reads, indexing, comparison,
 * construction from containers, sharing between copies, shape checks and assignment. Reads and
 * lookups that do not fit the value give a default instead of failing. Several tests compare
 * addresses rather than contents, since equal contents would not show that two values share
 * storage.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <iterator>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include <json11.hpp>

using json11::Json;

// Each row lists what every accessor returns, and only those matching the type carry data. Nothing
// is converted between kinds: the string "12" reads as the number 0, and true reads as 0 too.
TEST(JsonValue, ReadsOfTheWrongTypeGiveEmptyDefaults) {
    struct Row {
        const char* name;
        Json value;
        Json::Type type;
        double number;
        int integer;
        bool flag;
        std::string text;
        size_t items;
        size_t members;
    } rows[] = {
        {"null", Json(nullptr), Json::NUL, 0, 0, false, "", 0, 0},
        {"int", Json(7), Json::NUMBER, 7, 7, false, "", 0, 0},
        {"double", Json(-2.5), Json::NUMBER, -2.5, -2, false, "", 0, 0},
        {"bool", Json(true), Json::BOOL, 0, 0, true, "", 0, 0},
        {"string", Json("12"), Json::STRING, 0, 0, false, "12", 0, 0},
        {"array", Json(Json::array{1, 2}), Json::ARRAY, 0, 0, false, "", 2, 0},
        {"object", Json(Json::object{{"a", 1}}), Json::OBJECT, 0, 0, false, "", 0, 1},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(r.value.type(), r.type);
        EXPECT_EQ(r.value.number_value(), r.number);
        EXPECT_EQ(r.value.int_value(), r.integer);
        EXPECT_EQ(r.value.bool_value(), r.flag);
        EXPECT_EQ(r.value.string_value(), r.text);
        EXPECT_EQ(r.value.array_items().size(), r.items);
        EXPECT_EQ(r.value.object_items().size(), r.members);
    }
    // is_int tells how the number is stored, not whether it is whole.
    EXPECT_TRUE(Json(7).is_int());
    EXPECT_FALSE(Json(7.0).is_int());
    // The empties are shared, not made per call.
    EXPECT_EQ(&Json(1).string_value(), &Json().string_value());
    // Both temporaries live until the comparison is done, so equal addresses cannot come from
    // reused storage.
    EXPECT_EQ(&Json("a").array_items(), &Json(false).array_items());
}

// Converting an out-of-range double to int is undefined in C++, so int_value has to handle those
// cases itself: 1e10 becomes INT_MAX and NaN becomes 0. 2147483647.9 needs only truncation to land
// on INT_MAX.
TEST(JsonValue, IntValueOfADoubleTruncatesTowardZeroAndClamps) {
    const double inf = std::numeric_limits<double>::infinity();
    struct Row {
        const char* name;
        double value;
        int expected;
    } rows[] = {
        {"positive fraction", 2.9, 2},
        {"negative fraction", -2.9, -2},
        {"largest int and a fraction", 2147483647.9, INT_MAX},
        {"smallest int and a fraction", -2147483648.9, INT_MIN},
        {"above int range", 1e10, INT_MAX},
        {"below int range", -1e10, INT_MIN},
        {"infinity", inf, INT_MAX},
        {"minus infinity", -inf, INT_MIN},
        {"not a number", std::nan(""), 0},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(Json(r.value).int_value(), r.expected);
    }
}

TEST(JsonValue, MissingElementsAndMembersAreASharedNull) {
    const Json object(Json::object{{"a", 1}});
    const Json array(Json::array{"x"});
    struct Row {
        const char* name;
        // Has to be a reference: a copy would have its own address and fail the identity check
        // below. Some rows index a temporary that is gone by the time the loop runs, which works
        // because the result is the shared null and not a part of that temporary.
        const Json& found;
    } rows[] = {
        {"missing member", object["b"]},        {"member of an array", array["a"]},
        {"member of a string", Json("a")["a"]}, {"index out of range", array[1]},
        {"index of an object", object[0]},      {"index of null", Json()[0]},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_TRUE(r.found.is_null());
        EXPECT_EQ(&r.found, &rows[0].found);
    }
    EXPECT_EQ(object["a"].int_value(), 1);
    EXPECT_EQ(array[0].string_value(), "x");
}

// Ints and doubles compare as numbers, also inside arrays and objects, but a number never equals a
// bool or null.
TEST(JsonValue, NumbersCompareByValueAndTypesOrderByKind) {
    EXPECT_EQ(Json(1), Json(1.0));
    EXPECT_NE(Json(1), Json(1.5));
    EXPECT_LT(Json(1), Json(1.5));
    EXPECT_NE(Json(1), Json(true));
    EXPECT_NE(Json(0), Json());
    EXPECT_EQ(Json(Json::array{1, "a"}), Json(Json::array{1.0, "a"}));
    EXPECT_LT(Json(Json::array{1, 2}), Json(Json::array{1, 3}));
    EXPECT_EQ(Json(Json::object{{"k", 2}}), Json(Json::object{{"k", 2.0}}));
    EXPECT_NE(Json(Json::object{{"k", 2}}), Json(Json::object{{"j", 2}}));

    // Kind decides before content: null, number, bool, string, array, object. That is why 5 sorts
    // below false.
    const Json ascending[] = {
        Json(), Json(5), Json(false), Json(""), Json(Json::array{}), Json(Json::object{})};
    for (size_t i = 0; i + 1 < std::size(ascending); ++i) {
        SCOPED_TRACE(i);
        EXPECT_LT(ascending[i], ascending[i + 1]);
        EXPECT_GT(ascending[i + 1], ascending[i]);
        // Comparing a value with itself checks that <= and >= include equality.
        EXPECT_LE(ascending[i], ascending[i]);
        EXPECT_GE(ascending[i], ascending[i]);
    }
}

TEST(JsonValue, BuildsFromStandardContainersOfConvertibleValues) {
    // The map sorts its string keys, so "1" is written first although "2" is listed first.
    const std::map<std::string, int> counts{{"2", 1}, {"1", 0}};
    const std::vector<std::string> names{"a", "b"};
    const std::vector<double> prices{0.5, 2};
    const std::map<std::string, std::vector<int>> nested{{"ids", {1, 2}}};
    EXPECT_EQ(Json(counts).dump(), R"({"1": 0, "2": 1})");
    EXPECT_EQ(Json(names).dump(), R"(["a", "b"])");
    EXPECT_EQ(Json(prices).dump(), "[0.5, 2]");
    EXPECT_EQ(Json(nested).dump(), R"({"ids": [1, 2]})");
    EXPECT_EQ(Json(std::string("text")).dump(), R"("text")");
}

TEST(JsonValue, CopiesShareTheirData) {
    const Json original(Json::array{Json::object{{"k", "v"}}});
    const Json copy = original; // NOLINT: the copy is the point
    // Equal addresses show that copying a Json shares the array instead of duplicating it, and the
    // next line shows the same for a string nested inside.
    EXPECT_EQ(&copy.array_items(), &original.array_items());
    EXPECT_EQ(&copy[0]["k"].string_value(), &original[0]["k"].string_value());
}

TEST(JsonValue, HasShapeChecksTheListedMemberTypes) {
    const Json value(Json::object{{"id", 3}, {"name", "w"}});
    std::string err;
    EXPECT_TRUE(value.has_shape({{"id", Json::NUMBER}, {"name", Json::STRING}}, err));
    EXPECT_FALSE(value.has_shape({{"id", Json::STRING}}, err));
    EXPECT_NE(err.find("id"), std::string::npos);
    EXPECT_FALSE(value.has_shape({{"missing", Json::NUMBER}}, err));
    // An array fails even when no members are asked for, because the value must be an object.
    EXPECT_FALSE(Json(Json::array{}).has_shape({}, err));
}

TEST(JsonValue, AValueAssignedFromInsideItselfStaysWhole) {
    std::string err;
    Json value = Json::parse(R"([{"k": ["deep"]}, 2])", err);
    // The right side refers into the tree that value itself holds. Assignment must take hold of
    // the new data before letting go of the old, or it would read freed memory.
    value = value[0];
    EXPECT_EQ(value.dump(), R"({"k": ["deep"]})");
    value = value["k"][0];
    EXPECT_EQ(value.string_value(), "deep");

    Json::array items{Json(Json::array{"inner"})};
    // Moving an element onto itself must keep its content; an assignment that emptied the source
    // last would lose it.
    items[0] = std::move(items[0]);
    EXPECT_EQ(Json(items).dump(), R"([["inner"]])");
    Json outer(Json::array{Json(Json::array{"x"})});
    // copy and outer share one array, so this move replaces data with the very same data, which
    // must survive.
    Json copy = outer;
    outer = std::move(copy);
    EXPECT_EQ(outer.dump(), R"([["x"]])");
}
