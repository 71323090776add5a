// The worth events' counters: records loaded lazily and stored as they move, the interstitial
// milestones decided at exactly the 19th interstitial, the purchase increase, the one-time copy
// of worth record 0 to record 6, the first-day mark and the country thresholds.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <json11.hpp>

#include "sdk/core/KorvathFile.h"
#include "sdk/worth/AdWorthDataUtils.h"
#include "sdk/worth/AdWorthEventDataUtils.h"
#include "sdk/worth/AdWorthStatistic.h"
#include "sdk/worth/support/WorthTest.h"

namespace {

using ad::AdWorthEventDataUtils;

class AdWorthEventDataUtilsTest : public worthtest::WorthTest {
protected:
    static AdWorthEventDataUtils* data() { return AdWorthEventDataUtils::getInstance(); }
    // What a load of the store's file holds under the key: what a killed process would leave.
    static std::string onDisk(const std::string& key) {
        engine::UserDefault::Entries entries;
        engine::UserDefault::loadFromFile(store()->getFilePath(), entries);
        const auto found = entries.find(key);
        return found == entries.end() ? std::string("(none)") : found->second.text;
    }
    // Interstitial keys of one network with the priorities 50 to 10: "k50" and "k40" are of worth
    // level 2, "k30" and "k20" of level 1, "k10" of level 0.
    static void configureInterstitials() {
        json11::Json::object pool;
        for (int priority : {50, 40, 30, 20, 10})
            pool["k" + std::to_string(priority)] = priority;
        const json11::Json ad = json11::Json::object{
            {"interstitials", json11::Json::object{{"pools", json11::Json::object{{"admob", pool}}}}},
            {"banners", json11::Json::object{{"pools", json11::Json::object{}}}},
            {"videos", json11::Json::object{{"pools", json11::Json::object{}}}}};
        ad::AdWorthStatistic::getInstance()->initWithAdJson(ad.object_items());
    }
    static void show(const std::string& key, int times) {
        for (int i = 0; i < times; ++i)
            ad::AdWorthDataUtils::getInstance()->addUserTotalAdWorthForAdType(key, 1.0f);
    }
    // A new install of the settings store: nothing stored, no instance.
    void freshStore() {
        const engine::UserDefault::Entries entries = store()->entries();
        for (const auto& entry : entries)
            store()->deleteValueForKey(entry.first.c_str());
        relaunch();
    }
    static std::vector<int> marks() {
        return {data()->worthLevelMarks[0], data()->worthLevelMarks[1], data()->worthLevelMarks[2]};
    }
};

TEST_F(AdWorthEventDataUtilsTest, RecordKeysTakeTheNumberPlusOneAfterRecordZero) {
    const struct {
        int record;
        const char* key;
    } rows[] = {{0, "adwdu_213_oldTotal"},
                {1, "adwdu_213_oldTotal2"},
                {6, "adwdu_213_oldTotal7"},
                {-1, "adwdu_213_oldTotal0"},
                {9, "adwdu_213_oldTotal10"}};
    for (const auto& row : rows)
        EXPECT_EQ(AdWorthEventDataUtils::_getUserDefaultKeyByIntKey(AdWorthEventDataUtils::kWorthRecordKey,
                                                                    row.record),
                  row.key);
}

TEST_F(AdWorthEventDataUtilsTest, TheMilestonesAreDecidedAtTheNineteenthInterstitialOnly) {
    const struct {
        const char* name;
        int levelTwo, levelOne, levelZero;
        std::vector<int> marks;
    } rows[] = {
        {"ten of level 2", 10, 0, 9, {2, 2, 2}},
        {"five and four", 5, 4, 10, {2, 0, 0}},
        {"nine and one", 9, 1, 9, {2, 2, 0}},
    };
    for (const auto& row : rows) {
        freshStore();
        configureInterstitials();
        show("k50", row.levelTwo);
        show("k30", row.levelOne);
        show("k10", row.levelZero - 1);
        EXPECT_EQ(marks(), (std::vector<int>{0, 0, 0})) << row.name << ": 18 interstitials";
        show("k10", 1);
        EXPECT_EQ(marks(), row.marks) << row.name;
        show("k50", 5);
        EXPECT_EQ(marks(), row.marks) << row.name << ": later shows change nothing";
        // Every mark reads back, so its events can still fire after a restart.
        restart();
        EXPECT_EQ(marks(), row.marks) << row.name << ": after a restart";
        EXPECT_EQ(data()->isUserWorthEqualTo(3), row.marks[2] == 2) << row.name;
    }
}

TEST_F(AdWorthEventDataUtilsTest, AUserAlreadyPastNineteenNeverGetsTheMilestones) {
    configureInterstitials();
    // Shown while the counters were not told (an earlier build): 20 already.
    store()->setStringForKey(ad::AdWorthDataUtils::kShowMapKey, R"({"k50": 20})");
    restart();
    configureInterstitials();
    show("k50", 3);
    EXPECT_EQ(marks(), (std::vector<int>{0, 0, 0}));
}

TEST_F(AdWorthEventDataUtilsTest, MilestoneLevelsZeroToThree) {
    data()->worthLevelMarks[1] = 2;
    const struct {
        int level;
        bool equal;
    } rows[] = {{0, true}, {1, false}, {2, true}, {3, false}, {-1, false}, {4, false}};
    for (const auto& row : rows)
        EXPECT_EQ(data()->isUserWorthEqualTo(row.level), row.equal) << row.level;
}

TEST_F(AdWorthEventDataUtilsTest, PurchasesAddUpInTheStoreAcrossARestartUntilReported) {
    data()->updatePurchaseIncreaseValue(1.99f);
    data()->updatePurchaseIncreaseValue(4.99f);
    data()->updatePurchaseIncreaseValue(-3.0f);
    EXPECT_FLOAT_EQ(data()->purchaseIncrease, 6.98f);
    EXPECT_FLOAT_EQ(std::stof(onDisk(AdWorthEventDataUtils::kPurchaseKey)), 6.98f);
    restart();
    EXPECT_FLOAT_EQ(data()->purchaseIncrease, 6.98f);
    data()->clearPurchaseIncreaseAfterEventSend();
    EXPECT_EQ(data()->purchaseIncrease, 0.0f);
    EXPECT_EQ(std::stof(onDisk(AdWorthEventDataUtils::kPurchaseKey)), 0.0f);
}

TEST_F(AdWorthEventDataUtilsTest, RecordZeroIsCopiedToRecordSixCutToAWholeNumberOnce) {
    store()->setFloatForKey("adwdu_213_oldTotal", 35.7f);
    restart();
    EXPECT_EQ(data()->unsendWorth(6), 35.0f);
    EXPECT_EQ(onDisk("adwdu_213_oldTotal7"), "35");
    EXPECT_EQ(onDisk("isHaveCopyWorthKey0To6"), "1");
    store()->setFloatForKey("adwdu_213_oldTotal", 80.0f);
    data()->updataUnsendWorth(6, 2.0f);
    restart();
    EXPECT_EQ(data()->unsendWorth(6), 2.0f) << "the copy never runs again";
}

TEST_F(AdWorthEventDataUtilsTest, AdWorthReachesOnlyTheRecordsInMemory) {
    store()->setFloatForKey("adwdu_213_oldTotal2", 1.5f);
    EXPECT_EQ(data()->unsendWorth(1), 1.5f);
    data()->addUserOldTotalAdWorthNum(2.0f);
    EXPECT_EQ(onDisk("adwdu_213_oldTotal2"), "3.5");
    EXPECT_EQ(onDisk("adwdu_213_oldTotal3"), "(none)");
    EXPECT_EQ(data()->unsendWorth(2), 0.0f) << "worth added before a record loads is not in it";
    // Writers ignore a negative record; readers still load it under the suffix "0".
    store()->setFloatForKey("adwdu_213_oldTotal0", 4.0f);
    data()->updataUnsendWorth(-1, 9.0f);
    data()->updateIntervalWorthSendable(-1, 1.0f);
    EXPECT_EQ(data()->unsendWorth(-1), 4.0f);
    EXPECT_EQ(onDisk("adwdu_213_oldTotal0"), "4");
}

TEST_F(AdWorthEventDataUtilsTest, TimeStampsAreStoredAndReadBack) {
    EXPECT_EQ(data()->getLastTimeStamp(2), 0);
    data()->updateTimeStamp(2, 600);
    data()->updateTimeStamp(-1, 5);
    EXPECT_EQ(onDisk("oldInGameTotalTimeName3"), "600");
    EXPECT_EQ(onDisk("oldInGameTotalTimeName0"), "(none)");
    restart();
    EXPECT_EQ(data()->getLastTimeStamp(2), 600);
}

TEST_F(AdWorthEventDataUtilsTest, CountryThresholds) {
    EXPECT_EQ(data()->getCountryWorth("JP"), 1.35f);
    EXPECT_EQ(data()->getCountryWorth("TN"), 0.03f);
    EXPECT_EQ(data()->getCountryWorth("XX"), 0.0f);
    EXPECT_EQ(data()->getCountryWorth(""), 0.0f);
    EXPECT_EQ(data()->getCountryWorthTable().size(), 98u);
}

TEST_F(AdWorthEventDataUtilsTest, TheFirstDayMarkNeedsTwentyMinutesWithinTheFirstDay) {
    const struct {
        int sinceFirstLaunch;
        int played;
        int mark;
    } rows[] = {
        {23 * 3600 + 59 * 60, 1200, 1},
        {24 * 3600, 1200, 0},
        {3600, 1199, 0},
    };
    for (const auto& row : rows) {
        relaunch();
        KorvathFile* file = KorvathFile::getInstance();
        file->getFirstLaunchSec();
        file->addGameTotalTimeSec(row.played - file->getGameTotalTimeSec());
        setNow(sdktest::kStartSecond + row.sinceFirstLaunch);
        data()->updateCommonValue();
        data()->checkUserFirstLoginDayPlayTime();
        EXPECT_EQ(data()->firstDayMark, row.mark) << row.sinceFirstLaunch;
        EXPECT_EQ(onDisk(AdWorthEventDataUtils::kFirstDayMarkKey), row.mark ? "1" : "(none)");
        setNow(sdktest::kStartSecond);
        store()->deleteValueForKey(AdWorthEventDataUtils::kFirstDayMarkKey);
    }
}

TEST_F(AdWorthEventDataUtilsTest, TheEarlierSystemsDayStateAndCountsAsStored) {
    // Today is day 1 (30 hours after the first launch).
    const struct {
        const char* name;
        int last30MinDay;
        bool decided; // "isCheckCompletForFirstRun" already set, with the state 1 stored
        int overDay;
        int fiveDayCount;
        const char* playTimeLeft; // the stored play time of the day, handed on once on day state 2
    } rows[] = {
        {"no 30-minute day", -1, false, -1, 0, "(none)"},
        {"yesterday", 0, false, 1, 4, "(none)"},
        {"today: the counted day comes off", 1, false, 2, 3, "-1"},
        {"long ago", -5, false, 0, 0, "(none)"},
        {"a later day: unchanged", 3, false, -2, 0, "(none)"},
        {"decided before", -1, true, 1, 4, "(none)"},
    };
    for (const auto& row : rows) {
        freshStore();
        store()->setIntegerForKey("oldDaysInGame30minslasttimeSaveKeyFor5Days", row.last30MinDay);
        store()->setIntegerForKey("login5DaysDaysNumSaveKeyFor5Days", 4);
        store()->setIntegerForKey("login5DaysTodayisoverSaveKeyFor5Days", 1);
        if (row.decided) {
            store()->setBoolForKey("isCheckCompletForFirstRun", true);
            store()->setIntegerForKey("oldEventSystemToNewSystemOverDay", 1);
        }
        restart();
        KorvathFile::getInstance()->getFirstLaunchSec(); // the install's first second: now
        setNow(sdktest::kStartSecond + 30 * 3600);
        data()->updateCommonValue();
        data()->setOldSystemStateData();
        EXPECT_EQ(data()->legacyOverDay, row.overDay) << row.name;
        EXPECT_EQ(onDisk("oldEventSystemToNewSystemOverDay"), std::to_string(row.overDay)) << row.name;
        EXPECT_EQ(onDisk("isCheckCompletForFirstRun"), "true") << row.name;
        EXPECT_EQ(data()->getOldDataHandle5DayLoginOver30minNum(), row.fiveDayCount) << row.name;
        EXPECT_EQ(onDisk("login5DaysingametimeSaveKeyFor5Days"), row.playTimeLeft) << row.name;
        setNow(sdktest::kStartSecond);
    }
}

TEST_F(AdWorthEventDataUtilsTest, TheSevenDayCountOfTodayIsLoweredOnce) {
    data()->worthLevelMarks[0] = 2;
    EXPECT_EQ(data()->testPrintUserWorth(), "level1:2, level2:0, level3:0");
    store()->setIntegerForKey("oldDaysIndexSaveKeyInGameFor7Days", 1);
    store()->setIntegerForKey("loginDaysNumSaveKeyFor7Days", 3);
    restart();
    KorvathFile::getInstance()->getFirstLaunchSec();
    setNow(sdktest::kStartSecond + 30 * 3600);
    data()->updateCommonValue();
    EXPECT_EQ(data()->getOldData7DayLoginNum(), 2);
    EXPECT_EQ(data()->getOldData7DayLoginNum(), 2);
    EXPECT_EQ(onDisk("loginDaysNumSaveKeyFor7Days"), "2");
    EXPECT_EQ(onDisk("isHasMinusLoginDayForFirstRun"), "true");
}

} // namespace
