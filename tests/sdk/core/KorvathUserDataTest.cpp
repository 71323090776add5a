/*
 * Checks the one object through which user facts are read, and where each fact lives. Login and
 * play time belong to the process and start over with a launch; level, counters and identity are
 * written through the object or KorvathFile and survive it. The level entry time is shared with
 * KorvathLevelStatistics, and device facts come from the Java side. relaunch() is what separates
 * kept values from lost ones.
 */
#include <gtest/gtest.h>

#include "host_support/JavaSide.h"
#include "sdk/core/KorvathFile.h"
#include "sdk/core/KorvathUserData.h"
#include "sdk/stats/KorvathLevelStatistics.h"
#include "support/SdkTest.h"

using hostsupport::JavaSide;

namespace {

class KorvathUserDataTest : public sdktest::SdkTest {
protected:
    static KorvathUserData* user() { return KorvathUserData::getInstance(); }
};

TEST_F(KorvathUserDataTest, TheProcesssOwnValuesStartFreshInEveryLaunch) {
    // -1 stands for no login recorded yet, while play time is a sum and starts at 0: 40 and 2 make
    // 42.
    EXPECT_EQ(user()->getCurLoginGameTimeSec(), -1);
    EXPECT_EQ(user()->getCurPlayGameTimeSec(), 0);
    user()->setCurLoginGameTimeSec(sdktest::kStartSecond);
    user()->addCurPlayGameTimeSec(40);
    user()->addCurPlayGameTimeSec(2);
    EXPECT_EQ(user()->getCurLoginGameTimeSec(), sdktest::kStartSecond);
    EXPECT_EQ(user()->getCurPlayGameTimeSec(), 42);
    relaunch();
    EXPECT_EQ(user()->getCurLoginGameTimeSec(), -1);
    EXPECT_EQ(user()->getCurPlayGameTimeSec(), 0);
}

TEST_F(KorvathUserDataTest, TheSavedFactsAreKorvathFilesAndSurviveALaunch) {
    JavaSide::get().setStaticInt("common/platform", "appVersion", 12);
    user()->setCurLevel(6);
    user()->setCurLevelLeave();
    KorvathFile::getInstance()->setMaxLevel(8);
    KorvathFile::getInstance()->addPlayNumForLevel(6);
    KorvathFile::getInstance()->setAdShowForDay(2, 4);
    EXPECT_EQ(user()->getFirstAppVersion(), 12);
    const std::string id = user()->getRandomUUID();
    relaunch();
    // Raised after the relaunch to part the two versions: the first one stays 12, while the
    // current one follows Java to 13.
    JavaSide::get().setStaticInt("common/platform", "appVersion", 13);
    EXPECT_EQ(user()->getCurLevel(), 6);
    EXPECT_EQ(user()->getMaxLevel(), 8);
    EXPECT_EQ(user()->getPlayNumForLevel(6), 1);
    EXPECT_EQ(user()->getAdShowForDay(2), 4);
    EXPECT_EQ(user()->getRandomUUID(), id);
    EXPECT_EQ(user()->getFirstAppVersion(), 12);
    EXPECT_EQ(user()->getAppVersion(), 13);
    EXPECT_EQ(user()->getFirstLaunchSec(), sdktest::kStartSecond);
}

TEST_F(KorvathUserDataTest, TheLevelEntryIsTheLevelStatisticsOne) {
    EXPECT_EQ(user()->getCurEnterLevelTimeSec(), -1);
    // Set through the statistics object and read through the user object, so a separate copy in
    // either would leave the answer at -1.
    KorvathLevelStatistics::getInstance()->setCurEnterLevelTimeSec(sdktest::kStartSecond + 5);
    EXPECT_EQ(user()->getCurEnterLevelTimeSec(), sdktest::kStartSecond + 5);
}

TEST_F(KorvathUserDataTest, DeviceFactsComeFromTheJavaSide) {
    JavaSide::get().setStaticString("common/platform", "countryCode", "BR");
    JavaSide::get().setDeviceLanguage("pt");
    EXPECT_EQ(user()->getCountryCode(), "BR");
    EXPECT_EQ(user()->getDeviceName(), "Merivand desktop host");
    EXPECT_EQ(user()->getDeviceResolution(), "640x1280");
    EXPECT_EQ(user()->getAndroidVersion(), "13");
    EXPECT_EQ(user()->getAndroidAPIVersion(), 33);
    EXPECT_EQ(user()->getCurrentLanguageCode(), "pt");
}

} // namespace
