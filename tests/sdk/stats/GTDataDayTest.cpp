/*
 * Checks how a day's statistics are written as one line of text and read back. Commas part the
 * fourteen fields, '|' the items of a list and '*' the parts of an item, and "N" stands for an
 * empty list. The tests fill a day by hand or from text, then compare the text it writes, which is
 * empty unless the day has its login mark.
 */
#include "sdk/stats/GTDataDay.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using gtuser2::GTDataDay;

// A day made by hand; released by the test.
struct Day {
    Day() : day(new GTDataDay()) { day->init(); }
    explicit Day(const std::string& text) : day(new GTDataDay()) { day->init(text); }
    ~Day() { day->release(); }
    GTDataDay* operator->() const { return day; }
    GTDataDay* day;
};

TEST(GTDataDay, ADayOfTwoStartsOfOneLevelWritesItsFourteenFieldsAndReadsBackTheSame) {
    Day day;
    day->loginGame();
    day->playSeconds = 40;
    day->useCount = 1;
    day->startCount = 2;
    day->winCount = 1;
    day->quitCount = 1;
    day->levels = {{3, 1, 95}, {3, 4, 12}};
    day->interruptedLevels = {{-1, 0, 0}};
    const std::string text = day->toJsonString();
    // The 40 is the play time and the 2 the starts. A level is written with all three of its
    // values, an interrupted one with only two, so {-1, 0, 0} becomes "-1*0".
    EXPECT_EQ(text, "1,40,1,2,1,0,0,1,0.000,0,0,3*1*95|3*4*12,N,-1*0");
    Day back(text);
    EXPECT_EQ(back->toJsonString(), text);
    ASSERT_EQ(back->levels.size(), 2u);
    EXPECT_EQ(back->levels[1].seconds, 12);
    EXPECT_EQ(back->interruptedLevels.size(), 1u);
}

TEST(GTDataDay, ADayWithoutTheLoginMarkIsTheEmptyText) {
    Day day;
    day->playSeconds = 10;
    EXPECT_EQ(day->toJsonString(), "");
}

TEST(GTDataDay, PlacementNamesLoseTheirSeparators) {
    const struct {
        const char* name;
        const char* counted;
    } cases[] = {{"inter*win", "interwin"},
                 {"inter|win", "interwin"},
                 {"inter,win", "interwin"},
                 {"a*b|c,d*", "abcd"},
                 {"inter_win", "inter_win"}};
    for (const auto& c : cases) {
        Day day;
        day->shouldDisplayPlacement(c.name);
        day->hasDisplayPlacement(c.name);
        // Counted first, because the [] below would itself add a missing entry.
        ASSERT_EQ(day->placements.count(c.counted), 1u) << c.name;
        EXPECT_EQ(day->placements[c.counted].should, 1) << c.name;
        Day back(day->toJsonString());
        EXPECT_EQ(back->placements[c.counted].display, 1) << c.name;
    }
}

TEST(GTDataDay, APlacementsFiveCountersRoundTrip) {
    const std::string text = "1,0,0,0,0,0,0,0,0.000,0,0,N,inter_win*3*2*2*1*1,N";
    Day day(text);
    const GTDataDay::AdPlacement& entry = day->placements["inter_win"];
    EXPECT_EQ(entry.should, 3);
    EXPECT_EQ(entry.netShould, 2);
    EXPECT_EQ(entry.display, 2);
    EXPECT_EQ(entry.click, 1);
    EXPECT_EQ(entry.inHouseDisplay, 1);
    EXPECT_EQ(day->toJsonString(), text);
}

TEST(GTDataDay, CancellingNeverTakesTheAskedCountBelowZero) {
    Day day;
    // Nothing has been asked for yet, so the count stays 0. It then goes to 1, back to 0, and the
    // last call leaves it there.
    day->cancelDisplayPlacement("inter_win");
    day->shouldDisplayPlacement("inter_win");
    day->cancelDisplayPlacement("inter_win");
    day->cancelDisplayPlacement("inter_win");
    EXPECT_EQ(day->placements["inter_win"].should, 0);
}

TEST(GTDataDay, OddTextsReadAsWellAsTheyCan) {
    // A wrong number of fields drops the whole day. Within a list, an item without a '*' is
    // skipped and missing trailing numbers become 0, so "3|4*1" is saved as "4*1*0". For a
    // repeated name the later item replaces the earlier one, with no adding up: "a*1|a*4*5" gives
    // 4 and 5.
    const struct {
        const char* label;
        const char* text;
        const char* written; // the day saved again
    } cases[] = {
        {"thirteen fields", "1,40,1,2,1,0,0,1,0.000,0,0,N,N", ""},
        {"fifteen fields", "1,40,1,2,1,0,0,1,0.000,0,0,N,N,N,N", ""},
        {"no text", "", ""},
        {"no login mark", "0,40,1,2,1,0,0,1,0.000,0,0,N,N,N", ""},
        {"short items skipped", "1,5,0,0,0,0,0,0,0.000,0,0,3|4*1,x|p*1,7|8*2",
         "1,5,0,0,0,0,0,0,0.000,0,0,4*1*0,p*1*0*0*0*0,8*2"},
        {"a name seen twice keeps the later counters", "1,0,0,0,0,0,0,0,0.000,0,0,N,a*1|a*4*5,N",
         "1,0,0,0,0,0,0,0,0.000,0,0,N,a*4*5*0*0*0,N"},
        {"amounts", "1,0,0,0,0,0,0,0,2.5,2,7,N,N,N", "1,0,0,0,0,0,0,0,2.500,2,7,N,N,N"},
    };
    for (const auto& c : cases) {
        Day day(c.text);
        EXPECT_EQ(day->toJsonString(), c.written) << c.label;
    }
}

} // namespace
