// The top bar's rules as functions of the saved values: energy regeneration, the count-up,
// the level display and the chain of levels an amount of experience reaches.
#include <gtest/gtest.h>

#include <map>

#include "base/GameDefine.h"
#include "screens/ResourceCellRules.h"

namespace {

// A fixed clock: each row gives its start as seconds before this moment, so the expected texts
// depend on differences alone and not on when the test runs.
constexpr time_t kNow = 1700000000;

// One interval is 420 s. With 95 energy and a start 1000 s ago, two intervals (840 s) have passed
// and 160 s remain: 2 points, a new start 160 s ago, and 420 - 160 = 260 s shown as 04:20. The
// energy text keeps the 95 passed in, not 97. Points are not cut off at 100, as 99 still gains all
// 21.
TEST(EnergyFrame, RegenerationTextsAndTheWaitForALevel) {
    struct Row {
        const char* name;
        int energy;
        long long ago; // seconds since the refill start
        int points;
        long long newStartAgo; // when points are added
        bool full;
        const char* time;
        const char* energyText;
        // The wait until the energy covers a level, empty once it does. From 3 that is 7 intervals
        // less the 100 s already passed: 7 × 420 - 100 = 2840 s, or 47:20.
        const char* lastPlayTime;
    } rows[] = {
        {"95 with a start 1000 s ago", 95, 1000, 2, 160, false, "04:20", "95/100", ""},
        {"99 after a long absence takes every interval", 99, 21 * 420 + 5, 21, 5, false, "06:55", "99/100",
         ""},
        {"exactly 100 is full and gains nothing", 100, 100000, 0, 0, true, "00:00", "100/100", ""},
        {"above 100 is full too", 130, 5000, 0, 0, true, "00:00", "130/100", ""},
        {"3 with rest 100 waits 47:20 for a level", 3, 100, 0, 0, false, "05:20", "3/100", "47:20"},
        {"9 waits one interval less the rest", 9, 0, 0, 0, false, "07:00", "9/100", "07:00"},
        {"10 pays a level", 10, 30, 0, 0, false, "06:30", "10/100", ""},
        {"a start in the future gives nothing", 50, -500, 0, 0, false, "08:20", "50/100", ""},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // The last argument is the energy a level costs. It decides lastPlayTime: at 10, an energy
        // of 9 still waits and 10 does not.
        const cells::EnergyFrame f = cells::energyFrame(r.energy, kNow - r.ago, kNow, 10);
        EXPECT_EQ(f.points, r.points);
        // Rows that gain no points hold 0 in newStartAgo only as a filler, so it must not be
        // compared for them.
        if (r.points > 0) {
            EXPECT_EQ(f.newStart, kNow - r.newStartAgo);
        }
        EXPECT_EQ(f.full, r.full);
        EXPECT_EQ(f.timeText, r.time);
        EXPECT_EQ(f.energyText, r.energyText);
        EXPECT_EQ(f.lastPlayTime, r.lastPlayTime);
    }
}

TEST(EnergyFrame, MinutesOfTheWaitAreNotWrappedAtAnHour) {
    // 0 energy, 10 intervals to go: 70 minutes.
    EXPECT_EQ(cells::energyFrame(0, kNow, kNow, 10).lastPlayTime, "70:00");
}

// The gain of 1800 over 36 steps would be exactly 50 a step. With 51, tick 35 shows 500 + 1785 =
// 2285, and tick 36 would overshoot to 2336, so the value is held at the target.
TEST(CountUp, FiveHundredToTwentyThreeHundredInStepsOf51Over37Calls) {
    const int step = cells::countUpStep(500, 2300);
    EXPECT_EQ(step, 51);
    std::vector<int> shown;
    int reachedAt = -1;
    for (int tick = 0; tick <= cells::kCountUpRepeats; ++tick) {
        // Cleared for each tick, so reachedAt records the first call that sets the flag itself and
        // not one left over from an earlier tick.
        bool reached = false;
        shown.push_back(cells::countUpValue(500, tick, step, 2300, &reached));
        if (reached && reachedAt < 0) reachedAt = tick;
    }
    ASSERT_EQ(shown.size(), 37u);
    EXPECT_EQ(shown[0], 500);
    EXPECT_EQ(shown[1], 551);
    EXPECT_EQ(shown[35], 500 + 35 * 51);
    EXPECT_EQ(shown[36], 2300);
    EXPECT_EQ(reachedAt, 36);
    EXPECT_EQ(changeToK(shown[36]), changeToK(2300));
}

TEST(CountUp, EveryGainEndsOnItsTargetWithinTheCalls) {
    // The gains sit around 36 and 72, multiples of the repeat count, where rounding of the step
    // matters most. A gain of 1 is smaller than the number of repeats and must still arrive.
    for (int gain : {1, 35, 36, 37, 71, 72, 1000, 123457}) {
        SCOPED_TRACE(gain);
        const int step = cells::countUpStep(0, gain);
        bool reached = false;
        const int last = cells::countUpValue(0, cells::kCountUpRepeats, step, gain, &reached);
        EXPECT_TRUE(reached);
        EXPECT_EQ(last, gain);
    }
}

// The bar is exp divided by need, limited to 1, and a need of 0 gives a full bar instead of a
// division. From level 80 up, exp, need and gems no longer affect the result: 95 with 12 of 100
// shows the same as 80.
TEST(LevelDisplay, LabelsAndBar) {
    struct Row {
        const char* name;
        int level, exp, need, gems;
        const char *levelText, *expText, *bonus;
        float scale;
    } rows[] = {
        {"halfway", 3, 50, 100, 20, "3", "50/100", "x20", 0.5f},
        {"more than the need", 3, 150, 100, 20, "3", "150/100", "x20", 1},
        {"a need of 0 shows a full bar", 7, 0, 0, 0, "7", "0/0", "x0", 1},
        {"level 80", 80, 12, 0, 0, "80", "4792/4792", "", 1},
        {"above 80", 95, 12, 100, 5, "80", "4792/4792", "", 1},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        const cells::LevelDisplay d = cells::levelDisplay(r.level, r.exp, r.need, r.gems);
        EXPECT_EQ(d.levelText, r.levelText);
        EXPECT_EQ(d.expText, r.expText);
        EXPECT_EQ(d.bonusText, r.bonus);
        EXPECT_FLOAT_EQ(d.barScale, r.scale);
    }
}

// Levels 1 to 79 need 100 × level and give the level's number in gems; 5 has no row.
int need(int level) {
    // A need of 0 stands for the absent row; planExp then counts the level as completed without
    // using up any of the amount.
    return level == 5 ? 0 : 100 * level;
}
int gems(int level) {
    return level == 5 ? 0 : level;
}

// Traced for level 1 with 50 exp and 300 added: 50 completes level 1, 200 completes level 2, and
// the remaining 50 lands in level 3.
TEST(ExpChain, LevelsReachedAndWhatIsLeft) {
    struct Row {
        const char* name;
        int level, exp, amount;
        std::vector<int> oldLevels;
        // lastAmount is the part of the amount that lands in the final level, without the exp
        // already there: 40 plus 100 gives finalExp 140 but lastAmount 100. At level 80 both are
        // 0, so any surplus is dropped.
        int finalLevel, finalExp, lastAmount;
    } rows[] = {
        {"nothing added", 3, 40, 0, {}, 3, 40, 0},
        {"a loss adds nothing", 3, 40, -5, {}, 3, 40, 0},
        {"within the level", 3, 40, 100, {}, 3, 140, 100},
        {"exactly the need", 3, 40, 260, {3}, 4, 0, 0},
        {"over two levels", 1, 50, 300, {1, 2}, 3, 50, 50},
        {"a level without its row is reached by any amount", 5, 0, 1, {5}, 6, 1, 1},
        {"at level 80 nothing", 80, 0, 1000, {}, 80, 0, 0},
        {"up to 80 and no further", 78, 0, 1000000, {78, 79}, 80, 0, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        const cells::ExpChain chain = cells::planExp(r.level, r.exp, r.amount, need, gems);
        std::vector<int> oldLevels;
        for (const cells::LevelReached& l : chain.levels) {
            oldLevels.push_back(l.oldLevel);
            // Gems belong to the level being left, not the one being entered.
            EXPECT_EQ(l.gems, gems(l.oldLevel));
        }
        EXPECT_EQ(oldLevels, r.oldLevels);
        EXPECT_EQ(chain.finalLevel, r.finalLevel);
        EXPECT_EQ(chain.finalExp, r.finalExp);
        EXPECT_EQ(chain.lastAmount, r.lastAmount);
    }
}

// With no needs, the amount of 1 is never used up, so only the cap ends the chain: levels 1 to 79
// are left, 79 entries.
TEST(ExpChain, WithoutAnyRowEveryLevelIsReachedUpToTheHighest) {
    const cells::ExpChain chain = cells::planExp(
        1, 0, 1, [](int) { return 0; }, [](int) { return 0; });
    EXPECT_EQ(chain.levels.size(), 79u);
    EXPECT_EQ(chain.finalLevel, 80);
}

} // namespace
