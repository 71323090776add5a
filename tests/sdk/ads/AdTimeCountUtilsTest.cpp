// In-game time on the SDK's wall clock: foreground stretches added to the stored total at each
// pause, time away not counted, the length of the last level and the Facebook show time.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/UserDefault.h"
#include "sdk/ads/AdTimeCountUtils.h"
#include "support/AdTest.h"

namespace {

using ad::AdTimeCountUtils;

class AdTimeCountUtilsTest : public adtest::AdTest {
protected:
    static AdTimeCountUtils* counter() { return AdTimeCountUtils::getInstance(); }
    // Moves the wall clock only (no frame runs).
    void pass(double seconds) { setNow(now() + seconds); }
    static int stored() {
        return engine::UserDefault::getInstance()->getIntegerForKey(AdTimeCountUtils::kInGameTimeTotalKey,
                                                                    -1);
    }
};

TEST_F(AdTimeCountUtilsTest, ALevelLongerThanFiveSecondsIsTheLastLevelAndOneThatRanBackwardsIsReported) {
    struct Row {
        const char* name;
        double seconds;
        int lastLevelTime;
        bool reported;
    };
    const Row rows[] = {
        {"five seconds: none yet", 5, 30, false},
        {"six seconds", 6, 6, false},
        {"five seconds after it", 5, 6, false},
        {"the clock set back", -10, 6, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        counter()->setLevelStartTime();
        pass(row.seconds);
        sent();
        counter()->countLevelStartTime();
        EXPECT_EQ(counter()->getLastLevelTime(), row.lastLevelTime);
        std::vector<eventlogtest::SentRecord> records;
        for (const eventlogtest::SentRecord& record : sent())
            if (record.name == "ANA_kOnFacebookBannerBid") records.push_back(record);
        ASSERT_EQ(records.size(), row.reported ? 1u : 0u);
        if (row.reported) {
            EXPECT_EQ(records[0].record["old_time"].int_value(), counter()->getLevelStartTime());
            EXPECT_EQ(records[0].record["last_lvl_time"].int_value(), -10);
        }
    }
}

TEST_F(AdTimeCountUtilsTest, TheFacebookShowTimeCountsOnlyWhileItRuns) {
    EXPECT_EQ(counter()->getFacebookShowTime(), AdTimeCountUtils::kNoFacebookShowTime);
    counter()->setFacebookShowTime(true);
    pass(40);
    EXPECT_EQ(counter()->getFacebookShowTime(), 40);
    counter()->setFacebookShowTime(false);
    EXPECT_EQ(counter()->getFacebookShowTime(), 9999999);
}

TEST_F(AdTimeCountUtilsTest, TheFirstPauseStoresTheFirstStretchAndTimeAwayIsNotCounted) {
    counter();
    EXPECT_EQ(stored(), -1);
    EXPECT_EQ(counter()->getInGameTimeTotal(), 0);
    pass(10);
    counter()->onAppResume(); // without a pause: the stretch goes on
    pass(32);
    EXPECT_EQ(counter()->getInGameTimeTotalNow(), 42);
    counter()->onAppPause();
    EXPECT_EQ(stored(), 42);

    pass(600); // ten minutes away
    counter()->onAppResume();
    pass(3);
    EXPECT_EQ(counter()->getInGameTimeTotalNow(), 45);
    counter()->onAppPause();
    EXPECT_EQ(stored(), 45);

    // The next process starts its clock from the stored total.
    relaunch();
    pass(5);
    EXPECT_EQ(counter()->getInGameTimeTotal(), 45);
    pass(7);
    EXPECT_EQ(counter()->getInGameTimeTotalNow(), 52);
}

} // namespace
