#include "sdk/stats/GameTimeDataMonitor.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/Director.h"
#include "engine/UserDefault.h"
#include "sdk/core/KorvathFile.h"
#include "sdk/stats/support/EventLogTest.h"

namespace {

using Days = std::vector<int>;

class GameTimeDataMonitorTest : public eventlogtest::EventLogTest {
protected:
    void SetUp() override {
        EventLogTest::SetUp();
        engine::Director::getInstance()->reset();
        // The first launch happens now.
        KorvathFile::getInstance()->getFirstLaunchMin();
        KorvathFile::getInstance()->getFirstLaunchSec();
    }
    void TearDown() override {
        engine::Director::getInstance()->reset();
        EventLogTest::TearDown();
    }
    static GameTimeDataMonitor* monitor() { return GameTimeDataMonitor::getInstance(); }
    static engine::UserDefault* store() { return engine::UserDefault::getInstance(); }
    // The next process of the install, started `later` seconds from now.
    void restart(double later) {
        relaunch();
        engine::Director::getInstance()->reset();
        store()->reload();
        setNow(now() + later);
    }
    static std::string stored(const char* key) { return store()->getStringForKey(key, ""); }
};

TEST_F(GameTimeDataMonitorTest, TheFirstStartHasOneEmptyDayInEachSeriesAndCountsFiveSecondsATick) {
    EXPECT_EQ(monitor()->getTodayIndex(), 0);
    EXPECT_EQ(monitor()->getTodayIndexUTC(), 0);
    EXPECT_EQ(monitor()->getDays(), Days{0});
    EXPECT_EQ(monitor()->getDaysUTC(), Days{0});
    EXPECT_EQ(stored(GameTimeDataMonitor::kDaysKey), "[0]");
    EXPECT_EQ(monitor()->getTotalLoginDays(), 1);
    EXPECT_EQ(monitor()->getTotalLoginDaysUTC(), 1);
    EXPECT_EQ(monitor()->getLastLoginDay(), std::make_pair(0, 0));

    advance(5);
    EXPECT_EQ(monitor()->getPlayTimeInDaySec(0), 5);
    EXPECT_EQ(monitor()->getTodayPlayTimeSecUTC(), 5);
    EXPECT_EQ(store()->getIntegerForKey(GameTimeDataMonitor::kTodayKey, -1), 5);
    // Only a save point writes the arrays.
    EXPECT_EQ(stored(GameTimeDataMonitor::kDaysKey), "[0]");
    monitor()->onApplicationPauseOrLeverStart();
    EXPECT_EQ(stored(GameTimeDataMonitor::kDaysKey), "[5]");
    EXPECT_EQ(stored(GameTimeDataMonitor::kDaysKeyUTC), "[5]");
    EXPECT_EQ(store()->getIntegerForKey(GameTimeDataMonitor::kTodayKey, -1), 0);
    EXPECT_EQ(store()->getIntegerForKey(GameTimeDataMonitor::kTodayKeyUTC, -1), 0);
}

TEST_F(GameTimeDataMonitorTest, SecondsCountedAfterTheLastSaveOnAnEarlierDayAreRecoveredIntoThatDay) {
    monitor();
    advance(100);
    monitor()->onApplicationPauseOrLeverStart();
    advance(20); // then the process is killed
    EXPECT_EQ(store()->getIntegerForKey(GameTimeDataMonitor::kTodayKey, -1), 120);

    restart(2 * 86400);
    EXPECT_EQ(monitor()->getDays(), (Days{120, 0, 0}));
    EXPECT_EQ(monitor()->getDaysUTC(), (Days{120, 0, 0}));
    EXPECT_EQ(monitor()->getTotalLoginDays(), 2);
    EXPECT_EQ(monitor()->getLastLoginDay(), std::make_pair(0, 120));
    EXPECT_EQ(store()->getIntegerForKey(GameTimeDataMonitor::kTodayKey, -1), 0);
    EXPECT_EQ(stored(GameTimeDataMonitor::kDaysKey), "[120, 0, 0]");
}

TEST_F(GameTimeDataMonitorTest, ARestartOnTheSameDayAddsToTheDay) {
    monitor();
    advance(100);
    monitor()->onApplicationPauseOrLeverStart();
    restart(600);
    EXPECT_EQ(monitor()->getDays(), Days{100});
    advance(5);
    EXPECT_EQ(monitor()->getPlayTimeInDaySec(0), 105);
    EXPECT_EQ(monitor()->getTodayPlayTimeSecUTC(), 105);

    // Killed 20 s after a save point, the day keeps those seconds too.
    monitor()->onApplicationPauseOrLeverStart();
    advance(20);
    restart(600);
    EXPECT_EQ(monitor()->getDays(), Days{125});
    EXPECT_EQ(monitor()->getTotalLoginDays(), 1);
    advance(5);
    EXPECT_EQ(monitor()->getPlayTimeInDaySec(0), 130);
}

TEST_F(GameTimeDataMonitorTest, TheTickThatCrossesADayCountsForTheOldDayAndOpensTheNext) {
    monitor();
    advance(5);
    // 00:00 UTC comes before the end of the first launch day (22:13:20 UTC).
    setNow(sdktest::kStartSecond + 6500);
    advance(5);
    EXPECT_EQ(monitor()->getDaysUTC(), (Days{10, 0}));
    EXPECT_EQ(monitor()->getTodayPlayTimeSecUTC(), 0);
    EXPECT_EQ(monitor()->getTotalLoginDaysUTC(), 2);
    EXPECT_EQ(monitor()->getDays(), Days{10});
    EXPECT_EQ(monitor()->getTotalLoginDays(), 1);

    setNow(sdktest::kStartSecond + 86400 + 10);
    advance(5);
    EXPECT_EQ(monitor()->getDays(), (Days{15, 0}));
    EXPECT_EQ(monitor()->getTodayIndex(), 1);
    EXPECT_EQ(monitor()->getTotalLoginDays(), 2);
    advance(5);
    EXPECT_EQ(monitor()->getDays(), (Days{15, 5}));
    EXPECT_TRUE(monitor()->isLoginDay(1));
    EXPECT_TRUE(monitor()->isLoginDayUTC(1));
}

TEST_F(GameTimeDataMonitorTest, AJumpOfMoreThanADayAppendsNothingUntilTheNextStart) {
    monitor();
    advance(5);
    setNow(sdktest::kStartSecond + 3 * 86400);
    advance(5);
    EXPECT_EQ(monitor()->getDays(), Days{10});
    EXPECT_EQ(monitor()->getTodayIndex(), 3);
    EXPECT_EQ(monitor()->getTotalLoginDays(), 1);
    advance(5); // today's element is not there: the write is dropped
    EXPECT_EQ(monitor()->getDays(), Days{10});
    EXPECT_EQ(monitor()->getPlayTimeInDaySec(3), -1);

    monitor()->onApplicationPauseOrLeverStart();
    restart(10);
    EXPECT_EQ(monitor()->getDays(), (Days{10, 0, 0, 0}));
}

TEST_F(GameTimeDataMonitorTest, AClockSetBackCutsTheArraysToToday) {
    store()->setStringForKey(GameTimeDataMonitor::kDaysKey, "[10,20,30,40,50]");
    store()->setStringForKey(GameTimeDataMonitor::kDaysKeyUTC, "not an array");
    setNow(sdktest::kStartSecond + 86400 + 60);
    EXPECT_EQ(monitor()->getDays(), (Days{10, 20}));
    EXPECT_EQ(monitor()->getDaysUTC(), (Days{0, 0}));
    EXPECT_EQ(monitor()->getTotalLoginDays(), 2);
    EXPECT_EQ(monitor()->getTotalLoginDaysUTC(), 1);
    EXPECT_EQ(stored(GameTimeDataMonitor::kDaysKey), "[10, 20]");
    // Today goes on from what the day already held.
    advance(5);
    EXPECT_EQ(monitor()->getPlayTimeInDaySec(1), 25);
}

TEST_F(GameTimeDataMonitorTest, TheDayQueriesAnswerOverTheLaunchDays) {
    store()->setStringForKey(GameTimeDataMonitor::kDaysKey, "[0,60,1800,1800,0,1900,2000,2100,5]");
    setNow(sdktest::kStartSecond + 8 * 86400 + 60);
    ASSERT_EQ(monitor()->getTodayIndex(), 8);
    EXPECT_EQ(monitor()->getLastLoginDay(), std::make_pair(7, 2100));
    EXPECT_EQ(monitor()->getTotalLoginDays(), 7);

    struct Query {
        const char* name;
        int from, to, minutes, expected;
    };
    const GameTimeDataMonitor* m = monitor();
    auto run = [m](const char* name, int from, int to, int minutes) {
        const std::string n = name;
        if (n == "login") return m->loginDaysBetween(from, to);
        if (n == "run") return m->continuousLoginDayBetween(from, to);
        if (n == "over") return m->continuousLoginDayOverTimeBetween(from, to, minutes);
        return m->OldDataHandle5DayLoginOver30minNum(from, to, minutes, 4);
    };
    for (const Query& q : std::vector<Query>{{"login", 0, 8, 0, 7},
                                             {"login", 3, 2, 0, 0},
                                             {"login", -1, 2, 0, -1},
                                             {"login", 0, 9, 0, -1},
                                             {"run", 0, 8, 0, 4},
                                             {"run", 2, 6, 0, 2},
                                             {"run", 4, 4, 0, 0},
                                             {"run", 5, 4, 0, 0},
                                             {"over", 0, 8, 30, 3},
                                             {"over", 0, 3, 30, 2},
                                             {"over", 0, 8, 1, 3},
                                             {"over", 0, 9, 30, -1},
                                             {"old", 0, 8, 30, 3},
                                             {"old", 4, 4, 30, 0}}) {
        EXPECT_EQ(run(q.name, q.from, q.to, q.minutes), q.expected)
            << q.name << " " << q.from << ".." << q.to << " " << q.minutes;
    }

    EXPECT_EQ(monitor()->getPlayTimeInDaySec(-1), -1);
    EXPECT_EQ(monitor()->getPlayTimeInDaySec(9), -1);
    EXPECT_EQ(monitor()->getPlayTimeInDaySec(8), 5);
    EXPECT_FALSE(monitor()->isLoginDay(4));
    EXPECT_FALSE(monitor()->isLoginDay(9));
}

TEST_F(GameTimeDataMonitorTest, SettingTodaysMinutesAlsoSetsTheRunningCount) {
    store()->setStringForKey(GameTimeDataMonitor::kDaysKey, "[300,0]");
    setNow(sdktest::kStartSecond + 86400 + 60);
    monitor()->setOneDayPlayTimeSec(0, 2);
    monitor()->setOneDayPlayTimeSec(1, 10);
    monitor()->setOneDayPlayTimeSec(2, 10); // past today: ignored
    monitor()->setOneDayPlayTimeSec(-1, 10);
    EXPECT_EQ(monitor()->getDays(), (Days{120, 600}));
    advance(5);
    EXPECT_EQ(monitor()->getPlayTimeInDaySec(1), 605);
    monitor()->onApplicationPauseOrLeverStart();
    EXPECT_EQ(stored(GameTimeDataMonitor::kDaysKey), "[120, 605]");
}

} // namespace
