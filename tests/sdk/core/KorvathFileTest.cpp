#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <json11.hpp>

#include "host_support/JavaSide.h"
#include "sdk/Tool/KorvathTool.h"
#include "sdk/core/KorvathFile.h"
#include "sdk/core/KorvathPlatform.h"
#include "support/SdkTest.h"

using hostsupport::JavaSide;
using P = KorvathPlatform;

namespace {

class KorvathFileTest : public sdktest::SdkTest {
protected:
    void SetUp() override {
        SdkTest::SetUp();
        JavaSide::get().setStaticInt("common/platform", "appVersion", 27);
    }
    static KorvathFile* file() { return KorvathFile::getInstance(); }
    static std::vector<std::string> parsedArray(const std::string& text) {
        std::string error;
        std::vector<std::string> items;
        const json11::Json parsed = json11::Json::parse(text, error);
        for (const json11::Json& item : parsed.array_items())
            items.push_back(item.string_value());
        return items;
    }
};

TEST_F(KorvathFileTest, TheFirstLaunchStoresTheCurrentMomentAndVersionOnceAndKeepsThem) {
    setNow(sdktest::kStartSecond + 0.75);
    EXPECT_EQ(file()->getFirstLaunchSec(), sdktest::kStartSecond);
    EXPECT_EQ(file()->getFirstLaunchMin(), sdktest::kStartSecond / 60);
    EXPECT_EQ(file()->getFirstVersionCode(), 27);
    EXPECT_EQ(P::getIntForKey("KorvathFirstLaunchSec", 0), sdktest::kStartSecond);
    EXPECT_EQ(P::getIntForKey("KorvathFirstLaunchMin", 0), sdktest::kStartSecond / 60);
    EXPECT_EQ(P::getIntForKey("StatisticsFirstVersionCode", 0), 27);

    // Later reads of this process cost no Java call.
    advance(500);
    javaCalls();
    EXPECT_EQ(file()->getFirstLaunchSec(), sdktest::kStartSecond);
    EXPECT_EQ(file()->getFirstVersionCode(), 27);
    EXPECT_TRUE(javaCalls().empty());

    // An update and a week later, the first launch is what it was.
    advance(7 * 86400);
    relaunch();
    JavaSide::get().setStaticInt("common/platform", "appVersion", 31);
    EXPECT_EQ(file()->getFirstLaunchSec(), sdktest::kStartSecond);
    EXPECT_EQ(file()->getFirstLaunchMin(), sdktest::kStartSecond / 60);
    EXPECT_EQ(file()->getFirstVersionCode(), 27);
}

TEST_F(KorvathFileTest, TheFirstProcessIsAFirstLaunchOnEveryCallAndTheNextOneIsNot) {
    EXPECT_TRUE(file()->isFirstLaunchGame());
    EXPECT_TRUE(file()->isFirstLaunchGame());
    EXPECT_EQ(P::getIntForKey("isNewUser_1", 0), 1);
    relaunch();
    EXPECT_FALSE(file()->isFirstLaunchGame());
    relaunch();
    EXPECT_FALSE(file()->isFirstLaunchGame());
}

TEST_F(KorvathFileTest, CountersAddUpAcrossLaunches) {
    file()->addLoginGameNum();
    file()->addGameTotalTimeSec(30);
    file()->addLevelTotalTimeSec(12);
    file()->aLSN();
    file()->aLSN();
    file()->addTotalInterstitialAdClickNum_facebook();
    file()->addPlayNumForLevel(4);
    relaunch();
    file()->addLoginGameNum();
    file()->addGameTotalTimeSec(45);
    file()->addPlayNumForLevel(4);
    EXPECT_EQ(file()->getLoginGameNum(), 2);
    EXPECT_EQ(file()->getGameTotalTimeSec(), 75);
    EXPECT_EQ(file()->getLevelTotalTimeSec(), 12);
    EXPECT_EQ(file()->gLSN(), 2);
    EXPECT_EQ(file()->getTotalInterstitialAdClickNum_facebook(), 1);
    EXPECT_EQ(file()->getTotalInterstitialAdClickNum(), 0);
    EXPECT_EQ(file()->getPlayNumForLevel(4), 2);
    EXPECT_EQ(P::getIntForKey("KorvathLoginGameNum", 0), 2);
    EXPECT_EQ(P::getIntForKey("TotalInterstitialAdClickNum1", 0), 1);
    EXPECT_EQ(P::getIntForKey("PlayNumForLevel:4", 0), 2);
}

TEST_F(KorvathFileTest, ACachedValueChangedBehindItsBackShowsAtTheNextLaunch) {
    EXPECT_EQ(file()->getMaxLevel(), 0);
    P::setIntForKey("CurMaxLevel", 9);
    EXPECT_EQ(file()->getMaxLevel(), 0);
    relaunch();
    EXPECT_EQ(file()->getMaxLevel(), 9);
}

TEST_F(KorvathFileTest, TheMaxLevelOnlyRises) {
    file()->setMaxLevel(5);
    javaCalls();
    file()->setMaxLevel(3);
    file()->setMaxLevel(5);
    EXPECT_TRUE(javaCalls().empty());
    EXPECT_EQ(file()->getMaxLevel(), 5);
    relaunch();
    file()->setMaxLevel(4);
    EXPECT_EQ(P::getIntForKey("CurMaxLevel", 0), 5);
    file()->setMaxLevel(6);
    EXPECT_EQ(P::getIntForKey("CurMaxLevel", 0), 6);
}

TEST_F(KorvathFileTest, AFreshInstallHasTheStatesDefaults) {
    struct Row {
        const char* name;
        std::function<int()> read;
        int fresh;
    };
    const Row rows[] = {
        {"level statistics sample", [] { return file()->getLevelStatisticsUserState(); }, -1},
        {"per-user sample", [] { return file()->getGTStatisticsUserState(); }, -1},
        {"second per-user sample", [] { return file()->getGT2StatisticsUserState(); }, -1},
        {"second-day login", [] { return file()->getIs2DayLoginUser(); }, -2},
        {"privacy prompt", [] { return file()->getPrivacyPromptState(); }, -1},
        {"EU country", [] { return file()->getIsEUCountryState(); }, -1},
        {"last ad show day", [] { return file()->getLastSendAdShowDay(); }, 0},
        {"current level", [] { return file()->getCurLevel(); }, 0},
        {"banner clicks", [] { return file()->getTotalBannerAdClickNum(); }, 0},
    };
    for (const Row& row : rows)
        EXPECT_EQ(row.read(), row.fresh) << row.name;
}

TEST_F(KorvathFileTest, AStateOfMinusOneIsReadAgainOnEveryCallUntilItIsDecided) {
    javaCalls();
    file()->getGTStatisticsUserState();
    file()->getGTStatisticsUserState();
    EXPECT_EQ(javaCalls().size(), 2u);
    file()->setGTStatisticsUser(true);
    javaCalls();
    EXPECT_EQ(file()->getGTStatisticsUserState(), 1);
    EXPECT_TRUE(javaCalls().empty());
    file()->setLevelStatisticsUser(false);
    relaunch();
    EXPECT_EQ(file()->getGTStatisticsUserState(), 1);
    EXPECT_EQ(file()->getLevelStatisticsUserState(), 0);
}

TEST_F(KorvathFileTest, TheRandomIdIsFiftyLettersAndDigitsMadeOncePerInstall) {
    const std::string id = file()->getRandomUUID();
    ASSERT_EQ(id.size(), 50u);
    EXPECT_EQ(id.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789"), std::string::npos) << id;
    EXPECT_EQ(P::getStringForKey("RandomUUID"), id);
    EXPECT_EQ(file()->getRandomUUID(), id);
    relaunch();
    EXPECT_EQ(file()->getRandomUUID(), id);
}

TEST_F(KorvathFileTest, TheDeviceIdIsAskedForUntilTheJavaSideHasGivenOne) {
    javaCalls();
    EXPECT_EQ(file()->getDeviceId(), "");
    EXPECT_EQ(file()->getDeviceId(), "");
    EXPECT_EQ(javaCalls().size(), 2u);
    file()->setDeviceId("device-42");
    javaCalls();
    EXPECT_EQ(file()->getDeviceId(), "device-42");
    EXPECT_TRUE(javaCalls().empty());
    relaunch();
    EXPECT_EQ(file()->getDeviceId(), "device-42");
}

TEST_F(KorvathFileTest, TheAdPackageSetIsKeptScrambledAndTakesEachPackageOnce) {
    file()->addAdPackage("com.example.a");
    file()->addAdPackage("com.example.b");
    const std::string stored = P::getStringForKey("KorvathAdPackageSet");
    EXPECT_EQ(stored.find("com.example"), std::string::npos) << stored;
    EXPECT_EQ(KorvathTool::getInstance()->decrypt(stored), "[\"com.example.a\", \"com.example.b\"]");

    javaCalls();
    file()->addAdPackage("com.example.a");
    for (const std::string& call : javaCalls())
        EXPECT_EQ(call.find("setStringForKey"), std::string::npos) << call;
    relaunch();
    EXPECT_EQ(parsedArray(file()->getAdPackageSet()),
              (std::vector<std::string>{"com.example.a", "com.example.b"}));
}

TEST_F(KorvathFileTest, AnUnreadablePackageSetIsReplacedByTheNewPackageAlone) {
    P::setStringForKey("KorvathAdPackageSet", "not a scramble");
    file()->addAdPackage("com.example.c");
    EXPECT_EQ(parsedArray(file()->getAdPackageSet()), std::vector<std::string>{"com.example.c"});
    file()->setAdPackageSet("{\"an\": \"object\"}");
    file()->addAdPackage("com.example.d");
    EXPECT_EQ(parsedArray(file()->getAdPackageSet()), std::vector<std::string>{"com.example.d"});
}

TEST_F(KorvathFileTest, AdDataIsKeptScrambledUnderItsPlacement) {
    const std::string data = "[{\"id\":1,\"name\":\"Caf\xC3\xA9\"}]";
    file()->setAdDataArrayString("83", data);
    EXPECT_NE(P::getStringForKey("83KorvathAdDataArrayString"), data);
    EXPECT_FALSE(P::getStringForKey("83KorvathAdDataArrayString").empty());
    relaunch();
    EXPECT_EQ(file()->getAdDataArrayString("83"), data);
    EXPECT_EQ(file()->getAdDataArrayString("84"), "");
}

TEST_F(KorvathFileTest, PerLevelAndPerDayValuesUseTheirKeys) {
    EXPECT_TRUE(file()->getFirstLevelState(1, 12, 3));
    file()->setFirstLevelState(1, 12, 3);
    EXPECT_FALSE(file()->getFirstLevelState(1, 12, 3));
    EXPECT_EQ(P::getIntForKey("1123", 0), 99);

    file()->setLevelAdClick(7, 2);
    file()->setLevelAdClickSendFinished(7);
    file()->addLevelFailNum(7);
    file()->addLevelFailNum(7);
    file()->addLevelQuitNum(7);
    file()->setAdShowForDay(3, 11);
    file()->setServerConfigAdVersion(5);
    file()->setServerConfig("{\"ad\":{}}");
    EXPECT_EQ(P::getIntForKey("7LevelAdClick", 0), 2);
    EXPECT_EQ(file()->getLevelAdClickSend(7), 1);
    EXPECT_EQ(P::getIntForKey("7levelFailNum", 0), 2);
    EXPECT_EQ(file()->getLevelQuitNum(7), 1);
    EXPECT_EQ(P::getIntForKey("AdDayShowNum3", 0), 11);
    EXPECT_EQ(file()->getServerConfigAdVersion(), 5);
    EXPECT_EQ(P::getStringForKey("KorvathServerConfig27"), "{\"ad\":{}}");
    // Another app version has no stored configuration.
    JavaSide::get().setStaticInt("common/platform", "appVersion", 28);
    EXPECT_EQ(file()->getServerConfig(), "");

    EXPECT_FALSE(file()->isSendScreenRecordFinished(7));
    file()->setSendScreenRecordFinished(7);
    EXPECT_TRUE(P::getBoolForKey("7SendScreenRecordFinished"));
}

TEST_F(KorvathFileTest, TheSentFlagsStayTrueOnceTrue) {
    EXPECT_FALSE(file()->isDeviceInfoSendFinished());
    file()->setDeviceInfoSendFinish(true);
    EXPECT_TRUE(file()->isDeviceInfoSendFinished());
    file()->setDeviceInfoSendFinish(false);
    EXPECT_TRUE(file()->isDeviceInfoSendFinished());
    EXPECT_EQ(P::getIntForKey("UserBehaviorIsDeviceInfoSendFinished", -1), 0);

    EXPECT_FALSE(file()->isDeviceInfoSendFinished_levelStatistics());
    file()->setDeviceInfoSendFinish_levelStatistics(true);
    EXPECT_EQ(P::getIntForKey("isSendDeviceInfoFinished", 0), 1);

    EXPECT_FALSE(file()->getAdVipUserSend());
    file()->setAdVipUserSend();
    relaunch();
    EXPECT_TRUE(file()->getAdVipUserSend());
    EXPECT_TRUE(file()->isDeviceInfoSendFinished_levelStatistics());
}

} // namespace
