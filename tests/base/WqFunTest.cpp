/*
 * Checks the text, number, calendar, digit-form and clock helpers of WqFun by comparing results
 * with fixed values, mostly at the edges of their input. The helpers are called as statics and no
 * fixture is shared. Two tests capture the engine log, since out-of-range digits are reported
 * there and not by a failure, and the clock test swaps the time source and puts it back.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <engine/engine.h>

#include "base/WqFun.h"

namespace {

TEST(WqFun, SplitKeepsEveryPieceIncludingEmptyOnes) {
    struct Row {
        const char* name;
        const char* text;
        const char* separators;
        std::vector<std::string> expected;
    };
    // The number of pieces is one more than the number of separator characters found: "a,b," has
    // two and gives three pieces, and the empty text has none and gives one empty piece. Callers
    // can therefore rely on positions.
    const Row rows[] = {
        {"trailing separator", "a,b,", ",", {"a", "b", ""}},
        {"empty text", "", ",", {""}},
        {"empty separator set", "a,b", "", {"a,b"}},
        {"leading separator", ",a", ",", {"", "a"}},
        {"repeated separator", "a,,b", ",", {"a", "", "b"}},
        {"any character of the set", "a;b,c", ",;", {"a", "b", "c"}},
        {"only separators", ";;", ";", {"", "", ""}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        std::vector<std::string> pieces;
        WqFun::split(row.text, row.separators, pieces);
        EXPECT_EQ(pieces, row.expected);
    }
}

TEST(WqFun, SplitAppendsWithoutClearing) {
    std::vector<std::string> pieces = {"kept"};
    WqFun::split("x", ",", pieces);
    EXPECT_EQ(pieces, (std::vector<std::string>{"kept", "x"}));
}

TEST(WqFun, SplitToNumbersReadsLeadingDigitsOfEachPiece) {
    EXPECT_EQ(WqFun::split2Int("1;2", ";"), (std::vector<int>{1, 2}));
    EXPECT_EQ(WqFun::split2Int("", ";"), (std::vector<int>{0}));
    // Pieces that are empty or hold no number become 0 instead of being skipped, so the five
    // pieces give five numbers and later values keep their index.
    EXPECT_EQ(WqFun::split2Int("3;;x;-4;", ";"), (std::vector<int>{3, 0, 0, -4, 0}));
    EXPECT_EQ(WqFun::split2float("0.5,2,", ","), (std::vector<float>{0.5f, 2.0f, 0.0f}));
}

TEST(WqFun, RemoveSpecialDropsEveryCharacterOfTheSet) {
    EXPECT_EQ(WqFun::removeSpecial("1.2-3.4--5", "-."), "12345");
    EXPECT_EQ(WqFun::removeSpecial("abc", ""), "abc");
}

TEST(WqFun, ReplaceAllGoesOnAfterEachReplacement) {
    std::string text = "aXbXX";
    // The search goes on behind the inserted text. Looking at it again would find the new X each
    // time and never end.
    EXPECT_EQ(WqFun::replace_all(text, "X", "XX"), "aXXbXXXX");
    std::string shrink = "aaaa";
    // Two separate pairs are each cut to one letter, giving "aa"; the result is not scanned again,
    // which would leave "a".
    EXPECT_EQ(WqFun::replace_all(shrink, "aa", "a"), "aa");
    std::string untouched = "abc";
    EXPECT_EQ(WqFun::replace_all(untouched, "", "z"), "abc");
}

TEST(WqFun, ReplacePutsTheValueAtTheFirstPatternCharacter) {
    EXPECT_EQ(WqFun::replace("level %", "%", 12), "level 12");
    EXPECT_EQ(WqFun::replace("a?b?c", "?", "-"), "a-b?c");
    EXPECT_EQ(WqFun::replace("abc", "%", 1), "abc");
    // The pattern's length is cut from where its first character was found.
    EXPECT_EQ(WqFun::replace("x{}y", "{}", 5), "x5y");
    // Any character of the pattern can mark the place. Here "}" is found at index 1, and cutting
    // two characters from there simply stops at the end of the text.
    EXPECT_EQ(WqFun::replace("x}", "{}", 5), "x5");
}

TEST(WqFun, NumberReadsTheDigitsSignsAndPointsOfAText) {
    EXPECT_DOUBLE_EQ(WqFun::_num("12px"), 12);
    EXPECT_DOUBLE_EQ(WqFun::_num("k-3.5"), -3.5);
    EXPECT_DOUBLE_EQ(WqFun::_num("none"), 0);
}

TEST(WqFun, NumberWithDotsGroupsByThree) {
    struct Row {
        const char* name;
        int n;
        const char* expected;
    };
    // The sign must stay out of the grouping, or -999 would come out as "-,999". The smallest int
    // has no positive counterpart in int, so a plain negation would overflow on the last row.
    const Row rows[] = {
        {"zero", 0, "0"},
        {"three digits", 999, "999"},
        {"four digits", 1000, "1,000"},
        {"seven digits", 1234567, "1,234,567"},
        {"six digits", 123456, "123,456"},
        {"negative", -1000, "-1,000"},
        {"negative three digits", -999, "-999"},
        {"smallest int", -2147483647 - 1, "-2,147,483,648"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(WqFun::number2dotstring(row.n), row.expected);
    }
}

TEST(WqFun, CalendarDaysAtMonthAndLeapYearEdges) {
    EXPECT_EQ(WqFun::totalDaysInYear(1900), 365);
    EXPECT_EQ(WqFun::totalDaysInYear(2000), 366);
    EXPECT_EQ(WqFun::totalDaysInYear(2024), 366);
    EXPECT_EQ(WqFun::totalDaysInYear(2023), 365);

    EXPECT_EQ(WqFun::totalDaysInMonth(2024, 2), 29);
    EXPECT_EQ(WqFun::totalDaysInMonth(2100, 2), 28);
    EXPECT_EQ(WqFun::totalDaysInMonth(2000, 2), 29);
    EXPECT_EQ(WqFun::totalDaysInMonth(2023, 7), 31);
    EXPECT_EQ(WqFun::totalDaysInMonth(2023, 8), 31);
    EXPECT_EQ(WqFun::totalDaysInMonth(2023, 11), 30);
    EXPECT_EQ(WqFun::totalDaysInMonth(2023, 12), 31);
    // Month 13 is not refused; it answers 30.
    EXPECT_EQ(WqFun::totalDaysInMonth(2023, 13), 30);

    EXPECT_EQ(WqFun::totalDaysFrom19000101(1900, 1), 0);
    // The count runs up to the first day of the given month: March 1900 is 31 + 28 = 59, and a
    // year later it is 365 + 59 = 424. January 2000 is 100 * 365 plus the 24 leap days from 1904
    // to 1996.
    EXPECT_EQ(WqFun::totalDaysFrom19000101(1900, 3), 59);
    EXPECT_EQ(WqFun::totalDaysFrom19000101(1901, 3), 424);
    EXPECT_EQ(WqFun::totalDaysFrom19000101(1904, 3), 4 * 365 + 31 + 29);
    EXPECT_EQ(WqFun::totalDaysFrom19000101(1900, 12), 334);
    EXPECT_EQ(WqFun::totalDaysFrom19000101(2000, 1), 36524);
}

TEST(WqFun, DigitFormWritesFixedWidthMostSignificantFirst) {
    struct Row {
        const char* name;
        int value;
        int width;
        const char* expected;
    };
    // Digits run from 0-9 through A at 10 and a at 36 to "-" at 62 and "_" at 63. So 65 is 1 * 64
    // + 1, written "11", and short values are padded with zeros up to the width.
    const Row rows[] = {
        {"zero in three", 0, 3, "000"},     {"sixty-five in two", 65, 2, "11"},
        {"sixty-four in two", 64, 2, "10"}, {"largest of two digits", 63 * 64 + 63, 2, "__"},
        {"letters", 10 * 64 + 36, 2, "Aa"}, {"dash", 62, 1, "-"},
        {"wide", 1, 8, "00000001"},
    };
    engine::LogCapture log;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(WqFun::to64Str(row.value, row.width), row.expected);
        EXPECT_EQ(WqFun::to64Int(WqFun::to64Str(row.value, row.width)), row.value);
    }
    EXPECT_TRUE(log.lines().empty());
}

TEST(WqFun, DigitFormOutOfRangeLogsAndMarksTheDigit) {
    engine::LogCapture log;
    // The value needs a third digit. It is not wrapped: the leading digit stays 64, which is out
    // of range and shows as ".", followed by a 0.
    EXPECT_EQ(WqFun::to64Str(64 * 64, 2), ".0");
    EXPECT_EQ(WqFun::to64Char(64), '.');
    EXPECT_EQ(WqFun::to64Char(-1), ',');
    // One of the two lines comes from to64Str above, the other from the direct to64Char(64) call.
    EXPECT_EQ(log.count("============error======{num = 64}===="), 2u);
    EXPECT_EQ(log.count("============error======{num = -1}===="), 1u);
}

TEST(WqFun, DigitFormReadsTheAliasesAndZeroForStrangers) {
    EXPECT_EQ(WqFun::to64Int('+'), 62);
    EXPECT_EQ(WqFun::to64Int('/'), 63);
    EXPECT_EQ(WqFun::to64Int("+/"), WqFun::to64Int("-_"));
    EXPECT_EQ(WqFun::to64Int("+/"), 62 * 64 + 63);
    EXPECT_EQ(WqFun::to64Int("10"), 64);
    EXPECT_EQ(WqFun::to64Int('*'), 0);
    // An unknown character still takes up its place with the value 0, so this is 1 * 64 + 0.
    EXPECT_EQ(WqFun::to64Int("1*"), 64);
    EXPECT_EQ(WqFun::to64Int(""), 0);
}

TEST(WqFun, BootMillisecondsCountFromTheLoadTime) {
    // Building the fake time on loadMilliSecond makes the difference exactly 1234, whenever the
    // program was loaded.
    WqFun::setMilliSecondClock([] { return WqFun::loadMilliSecond() + 1234; });
    EXPECT_EQ(WqFun::bootMilliSecondNow(), 1234);
    // Passing null takes the fake clock out again; left in place, it would go on answering for
    // whatever runs later.
    WqFun::setMilliSecondClock(nullptr);
    EXPECT_GE(WqFun::bootMilliSecondNow(), 0);
}

} // namespace
