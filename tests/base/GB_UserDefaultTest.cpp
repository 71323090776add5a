/*
 * Checks how GB_UserDefault keeps game values in memory as one JSON object and saves them as a
 * single text under a key of the engine's UserDefault. Tests work from both ends: they set values
 * through the store and read the raw text from the engine, or plant raw text and let setGameName
 * load it. Planted text also serves as a marker, since it shows whether a later call saved over
 * it. The last group covers the digit strings in base 64 that the store writes and reads,
 * including where its sums part from WqFun's.
 */
#include <map>
#include <string>
#include <vector>

#include "support/AppTest.h"

#include "base/GB_UserDefault.h"
#include "base/WqFun.h"
#include "engine/engine.h"

namespace {

class GB_UserDefaultTest : public apptest::AppTest {
protected:
    engine::UserDefault* settings() { return engine::UserDefault::getInstance(); }
    // Reads past the store, straight from the engine. The default text tells a key that was never
    // written from one that holds an empty string.
    std::string stored(const char* key) { return settings()->getStringForKey(key, "<missing>"); }

    // A store already pointed at the game key, as the start-up leaves it.
    GB_UserDefault& game() {
        store.setGameName("Ostravane", false);
        return store;
    }

    // googletest builds a new fixture for each test, so no values carry over from one test to the
    // next in this object.
    GB_UserDefault store;
};

} // namespace

// --- key and stored form -----------------------------------------------------------------

TEST_F(GB_UserDefaultTest, StartUpEmptiesTheOldKeyAndLoadsTheGameKey) {
    // Has to be planted first, because setGameName is the call that loads the text.
    settings()->setStringForKey("Ostravane", R"({"coin": 5, "name": "ace"})");

    store.setGameName("Ostravane", false);

    EXPECT_EQ(stored("dat"), "{}");
    EXPECT_EQ(store.getIntegerForKey("coin"), 5);
    EXPECT_EQ(store.getStringForKey("name"), "ace");
    store.setIntegerForKey("coin", 6);
    store.flush();
    // The whole object is written back, so "name", which was loaded but never set, survives the
    // change of "coin".
    EXPECT_EQ(stored("Ostravane"), R"({"coin": 6, "name": "ace"})");
    EXPECT_EQ(stored("dat"), "{}");
}

TEST_F(GB_UserDefaultTest, TheStoredTextIsJson11sCompactFormInKeyOrder) {
    GB_UserDefault& s = game();
    // Set in no particular order; the text comes out sorted because a json11 object is a std::map.
    // Keys sort as text, so "-2" comes before "10". 0.1 is printed with 17 significant digits,
    // while 0.5 is exact in binary and stays short.
    s.setStringForKey("z", "é\"q");
    s.setBoolForKey("flag", true);
    s.setIntegerForKey("n", -3);
    s.setFloatForKey("f", 0.5f);
    s.setDoubleForKey("d", 0.1);
    s.setIntArrayForKey("ints", {1, 2});
    s.setStringArrayForKey("texts", {"a", "b"});
    s.setMultIntArrayForKey("rows", {{1}, {}, {2, 3}});
    s.setMapForKey("map", json11::Json::object{{"k", 1}});
    s.setMap_IntIntForKey("ii", {{-2, 4}, {10, 5}});
    s.flush();

    EXPECT_EQ(
        stored("Ostravane"),
        R"({"d": 0.10000000000000001, "f": 0.5, "flag": true, "ii": {"-2": 4, "10": 5}, "ints": [1, 2], )"
        R"("map": {"k": 1}, "n": -3, "rows": [[1], [], [2, 3]], "texts": ["a", "b"], "z": "é\"q"})");
}

TEST_F(GB_UserDefaultTest, FlushSavesOnlyWhenSomethingChanged) {
    GB_UserDefault& s = game();
    s.setIntegerForKey("a", 1);
    s.flush();
    // A marker in place of the saved text. The next flush has nothing new to save and must leave
    // it; the one after the second setter overwrites it.
    settings()->setStringForKey("Ostravane", "someone else's");
    s.flush();
    EXPECT_EQ(stored("Ostravane"), "someone else's");
    s.setIntegerForKey("a", 2);
    EXPECT_EQ(stored("Ostravane"), "someone else's") << "setters work in memory";
    s.flush();
    EXPECT_EQ(stored("Ostravane"), R"({"a": 2})");
}

TEST_F(GB_UserDefaultTest, ASavedObjectSurvivesARestart) {
    GB_UserDefault& s = game();
    s.setIntegerForKey("level", 9);
    s.flush();
    restart();
    // A second store starts without values, so the 9 can only come from the saved text.
    GB_UserDefault later;
    later.setGameName("Ostravane", false);
    EXPECT_EQ(later.getIntegerForKey("level"), 9);
}

TEST_F(GB_UserDefaultTest, AnUnparsableStoredTextKeepsTheValues) {
    GB_UserDefault& s = game();
    s.setIntegerForKey("coin", 40);
    // Cut off in the middle of the object, so parsing fails. The value 40 already in memory must
    // win over both the 1 in the broken text and an empty object.
    settings()->setStringForKey("broken", "{\"coin\": 1,");
    engine::LogCapture log;

    s.setGameName("broken", false);

    EXPECT_EQ(s.getIntegerForKey("coin"), 40);
    EXPECT_TRUE(log.contains("GB_UserDefault: the text under broken is not JSON"));
}

TEST_F(GB_UserDefaultTest, StoredJsonThatIsNotAnObjectEmptiesTheValues) {
    GB_UserDefault& s = game();
    s.setIntegerForKey("coin", 40);
    // Valid JSON, unlike a broken text, so the load counts as done. An array has no members to
    // take over, so the old 40 goes and the getter falls back to -1.
    settings()->setStringForKey("list", "[1, 2]");
    s.setGameName("list", false);
    EXPECT_EQ(s.getIntegerForKey("coin", -1), -1);
}

TEST_F(GB_UserDefaultTest, TheSameNameAndFlagNeitherSaveNorReload) {
    GB_UserDefault& s = game();
    s.setIntegerForKey("a", 1);
    s.flush();
    // Memory holds 1 and the engine holds 99. Both must stay as they are, since a reload would
    // change the first and a save the second.
    settings()->setStringForKey("Ostravane", R"({"a": 99})");
    s.setGameName("Ostravane", false);
    EXPECT_EQ(s.getIntegerForKey("a"), 1);
    EXPECT_EQ(stored("Ostravane"), R"({"a": 99})");
}

TEST_F(GB_UserDefaultTest, ChangingTheEncryptFlagSavesUnderTheCurrentKey) {
    GB_UserDefault& s = game();
    s.setIntegerForKey("a", 1);
    // Changing the flag saves at once, with no flush. The second change saves again although no
    // value was set in between, which the planted "x" makes visible.
    s.setDataEncrypt(true);
    EXPECT_EQ(stored("Ostravane"), R"({"a": 1})");
    settings()->setStringForKey("Ostravane", "x");
    s.setDataEncrypt(false); // changed again: saved again
    EXPECT_EQ(stored("Ostravane"), R"({"a": 1})");
}

// --- typed getters -----------------------------------------------------------------------

TEST_F(GB_UserDefaultTest, AMemberOfAnotherTypeGivesTheDefault) {
    GB_UserDefault& s = game();
    s.setStringForKey("text", "12");
    s.setIntegerForKey("number", 7);
    // The text "12" is not converted: a getter looks at the JSON type and gives the default when
    // it does not match. Numbers are one type, so 7 reads as 7.0 and 2.75 read as an integer is
    // cut to 2.
    EXPECT_EQ(s.getIntegerForKey("text", -1), -1);
    EXPECT_EQ(s.getBoolForKey("number", true), true);
    EXPECT_EQ(s.getStringForKey("number", "dflt"), "dflt");
    EXPECT_DOUBLE_EQ(s.getDoubleForKey("number"), 7.0);
    s.setDoubleForKey("real", 2.75);
    EXPECT_EQ(s.getIntegerForKey("real"), 2);
    EXPECT_FLOAT_EQ(s.getFloatForKey("real"), 2.75f);
}

TEST_F(GB_UserDefaultTest, LookingUpAMissingMemberAddsANullThatANextSaveWrites) {
    GB_UserDefault& s = game();
    // The default is returned, but the lookup also leaves a null under the key in memory. That
    // alone does not count as a change; it reaches the saved text with the next real one.
    EXPECT_EQ(s.getIntegerForKey("ghost", 3), 3);
    s.flush();
    EXPECT_EQ(stored("Ostravane"), "<missing>") << "the lookup changes nothing worth saving";
    s.setIntegerForKey("real", 1);
    s.flush();
    EXPECT_EQ(stored("Ostravane"), R"({"ghost": null, "real": 1})");
}

// --- arrays, points and maps -------------------------------------------------------------

TEST_F(GB_UserDefaultTest, ArrayGettersResizeOrLeaveTheOutputAlone) {
    GB_UserDefault& s = game();
    settings()->setStringForKey("mixed", R"({"ints": [4, "x", 2.9], "texts": ["a", 1], "notArray": 5})");
    s.setGameName("mixed", false);

    // Longer than the stored list on purpose: the output shrinks to three entries. The text
    // element becomes 0 and 2.9 is cut to 2.
    std::vector<int> ints{9, 9, 9, 9, 9};
    s.getIntArrayForKey("ints", ints);
    EXPECT_EQ(ints, (std::vector<int>{4, 0, 2}));
    std::vector<int> kept{1};
    s.getIntArrayForKey("notArray", kept);
    EXPECT_EQ(kept, (std::vector<int>{1}));
    EXPECT_TRUE(s.getIntArrayForKey("missing").empty());
    EXPECT_EQ(s.getStringArrayForKey("texts"), (std::vector<std::string>{"a", ""}));

    // This getter appends: the row already present stays in front. The getter for a single list
    // replaces what it was given.
    std::vector<std::vector<int>> rows{{7}};
    s.setMultIntArrayForKey("rows", {{1, 2}, {}});
    s.getMultIntArrayForKey("rows", rows);
    EXPECT_EQ(rows, (std::vector<std::vector<int>>{{7}, {1, 2}, {}}));
}

TEST_F(GB_UserDefaultTest, PointListsAsWholeNumbersOrAsNumbers) {
    GB_UserDefault& s = game();
    // Points are stored as a flat list, x then y. With true the fractions are cut, so (1.5, 2.5)
    // is saved as 1, 2 and cannot be recovered.
    s.setVec2ListForKey("whole", {engine::Vec2(1.5f, 2.5f)}, true);
    s.setVec2ListForKey("exact", {engine::Vec2(1.5f, 2.5f)}, false);
    s.flush();
    EXPECT_EQ(stored("Ostravane"), R"({"exact": [1.5, 2.5], "whole": [1, 2]})");

    std::vector<engine::Vec2> points;
    s.getVec2ListForKey("exact", points);
    ASSERT_EQ(points.size(), 1u);
    EXPECT_FLOAT_EQ(points[0].x, 1.5f);
    EXPECT_FLOAT_EQ(points[0].y, 2.5f);

    // Three numbers do not form whole pairs, so nothing is read and the point from the call before
    // stays.
    s.setIntArrayForKey("odd", {1, 2, 3});
    s.getVec2ListForKey("odd", points);
    EXPECT_EQ(points.size(), 1u);
}

TEST_F(GB_UserDefaultTest, IntegerMapsReadTheirKeysAsNumbers) {
    GB_UserDefault& s = game();
    // Letters before the number are skipped and reading stops at the first character that does not
    // fit, so "lv7.9" gives 7 and "12px" gives 12. Entries are merged into the map, which keeps
    // its 100.
    s.setMapForKey("m", json11::Json::object{{"12px", 3}, {"-4", 5}, {"lv7.9", 6}});
    std::map<int, int> values{{100, 1}};
    s.getMap_IntIntForKey("m", values);
    EXPECT_EQ(values, (std::map<int, int>{{-4, 5}, {7, 6}, {12, 3}, {100, 1}}));

    json11::Json::object untouched{{"k", 1}};
    s.getMapForKey("missing", untouched);
    EXPECT_EQ(untouched.size(), 1u);
}

// --- base-64 digits ----------------------------------------------------------------------

TEST_F(GB_UserDefaultTest, DigitStrings) {
    // The digits run 0-9, A-Z, a-z, then - and _, most significant first, padded with 0 to the
    // width. So 64 in two digits is 1 * 64 + 0, "10", and the largest is 4095. Each row is checked
    // in both directions.
    struct Row {
        const char* name;
        int value, width;
        const char* text;
    } rows[] = {
        {"zero in three", 0, 3, "000"}, {"64 in two", 64, 2, "10"}, {"largest in two", 63 * 64 + 63, 2, "__"},
        {"ten is A", 10, 1, "A"},       {"36 is a", 36, 1, "a"},    {"62 is -", 62, 1, "-"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(store.to64Str(row.value, row.width), row.text) << row.name;
        EXPECT_EQ(store.to64Int(std::string(row.text)), row.value) << row.name;
    }
}

TEST_F(GB_UserDefaultTest, DigitsOutOfRangeAreLogged) {
    engine::LogCapture log;
    // 4096 needs three digits. In two, the upper one would be 64, which has no character, so '.'
    // is written and logged once; the lower one is a normal 0. Negative values give ',' instead.
    EXPECT_EQ(store.to64Str(64 * 64, 2), ".0");
    EXPECT_EQ(log.count("============error======{num = 64}===="), 1u);
    EXPECT_EQ(store.to64Char(-1), ',');
    EXPECT_EQ(log.count("============error======{num = -1}===="), 1u);
}

TEST_F(GB_UserDefaultTest, ReadingDigitsAcceptsTheTwoExtraCharacters) {
    // + and / are read as 62 and 63 although the writer uses - and _. An unknown character such as
    // '*' counts as 0, so the result alone cannot tell it from a real zero.
    EXPECT_EQ(store.to64Int(std::string("+/")), 62 * 64 + 63);
    EXPECT_EQ(store.to64Int(std::string("-_")), 62 * 64 + 63);
    EXPECT_EQ(store.to64Int('*'), 0);
    EXPECT_EQ(store.to64Int('z'), 61);
}

// The store and WqFun read digit strings alike up to 8 digits; past that the store's sum is
// rounded in double precision where WqFun's wraps.
TEST_F(GB_UserDefaultTest, LongDigitStringsAreSummedInDoublePrecisionUnlikeWqFun) {
    // The results are the low 32 bits of the sum. Nine '_' make 2^54 - 1, which a double rounds to
    // 2^54, whose low bits are 0; wrapping integers give -1. "1000000001" is 2^54 + 1 and loses
    // its 1 in the same way.
    struct Row {
        const char* name;
        const char* text;
        int store, wqFun;
    } rows[] = {
        {"eight digits agree", "zzzzzzzz", 2113396605, 2113396605},
        {"nine digits round", "zzzzzzzzz", 2113396604, 2113396605},
        {"nine largest digits round up to 64^9", "_________", 0, -1},
        {"ten digits lose the last", "1000000001", 0, 1},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(store.to64Int(std::string(row.text)), row.store) << row.name;
        EXPECT_EQ(WqFun::to64Int(std::string(row.text)), row.wqFun) << row.name;
    }
}

TEST_F(GB_UserDefaultTest, IntegerListsAsDigitStrings) {
    GB_UserDefault& s = game();
    // Two digits per number and no separator: 01, 02 and 10, the last being 64. The reader must be
    // given the same width, as the text does not record it.
    s.setInt64ListForKey("list", {1, 2, 64}, 2);
    EXPECT_EQ(s.getStringForKey("list"), "010210");

    // Starts with an entry to show that the numbers read are added behind it.
    std::vector<int> values{5};
    s.getInt64ListForKey("list", values, 2);
    EXPECT_EQ(values, (std::vector<int>{5, 1, 2, 64}));
    std::vector<int> none;
    s.getInt64ListForKey("list", none, 4);
    EXPECT_TRUE(none.empty()) << "6 characters are not whole runs of 4";
    engine::LogCapture log;
    // Width 0 cannot split the text at all; the call logs the width and leaves the output
    // untouched.
    s.getInt64ListForKey("list", none, 0);
    EXPECT_TRUE(none.empty());
    EXPECT_TRUE(log.contains("digit width 0"));
}
