#include "sdk/stats/UserBehaviorData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include <json11.hpp>

#include "sdk/Tool/KorvathTool.h"
#include "sdk/core/KorvathDelegate.h"
#include "sdk/core/KorvathFile.h"
#include "sdk/core/KorvathPlatform.h"
#include "sdk/core/KorvathUserData.h"
#include "sdk/core/support/GatewayTest.h"
#include "sdk/startup/KorvathSdk.h"
#include "sdk/stats/KorvathLevelStatistics.h"

namespace {

using peertest::PeerReply;
using peertest::PeerRequest;

struct Upload {
    int act;
    json11::Json record;
};

class UserBehaviorDataTest : public gatewaytest::GatewayTest {
protected:
    void SetUp() override {
        GatewayTest::SetUp();
        peer->setHandler([](const PeerRequest&) { return PeerReply{200, "{\"status\":1}"}; });
        // The first launch happens now.
        file()->getFirstLaunchSec();
        file()->getFirstLaunchMin();
    }
    static UserBehaviorData* behavior() { return UserBehaviorData::getInstance(); }
    static KorvathFile* file() { return KorvathFile::getInstance(); }
    static void switchOn() { KorvathSdk::getInstance()->setIsUserBehaviorData(true); }
    static void sendAll(bool force) {
        behavior()->sendUserInfo();
        behavior()->sendGameOutInfo(force);
        behavior()->sendPlayLevelInfo();
    }
    // A level running: the current level and its entry second.
    static void inLevel(int level) {
        KorvathUserData::getInstance()->setCurLevel(level);
        KorvathLevelStatistics::getInstance()->setCurEnterLevelTimeSec(sdktest::kStartSecond + 3);
    }

    // The uploads that reached the gateway since the last look, unscrambled.
    std::vector<Upload> uploads() {
        runClock(1);
        std::vector<Upload> out;
        const std::vector<PeerRequest> requests = peer->requests();
        for (; seen < requests.size(); ++seen) {
            const PeerRequest& request = requests[seen];
            if (request.path != "/other/www/wwwroot/gateway.php") continue; // the SDK's other requests
            EXPECT_EQ(request.method, "GET");
            const std::string& target = request.target;
            const size_t act = target.find("act=");
            const size_t data = target.find("&data=");
            const size_t test = target.rfind("&test=1");
            if (act == std::string::npos || data == std::string::npos || test == std::string::npos) {
                ADD_FAILURE() << target;
                continue;
            }
            std::string error;
            const std::string text =
                KorvathTool::getInstance()->decrypt(target.substr(data + 6, test - data - 6));
            out.push_back(
                {std::stoi(target.substr(act + 4, data - act - 4)), json11::Json::parse(text, error)});
            EXPECT_TRUE(error.empty()) << text;
        }
        return out;
    }
    // The acts in ascending order: requests sent together may reach the peer in any order.
    std::vector<int> acts() {
        std::vector<int> out;
        for (const Upload& upload : uploads())
            out.push_back(upload.act);
        std::sort(out.begin(), out.end());
        return out;
    }

    size_t seen = 0;
};

TEST_F(UserBehaviorDataTest, WithTheSwitchOffNothingIsBuiltOrSent) {
    EXPECT_FALSE(KorvathSdk::getInstance()->isUserBehaviorData());
    inLevel(3);
    sendAll(true);
    sendAll(false);
    EXPECT_TRUE(uploads().empty());
    EXPECT_FALSE(log->contains("UserBehaviorData登入数据:"));
    // Nor is this run tracked for the out-of-game record.
    EXPECT_FALSE(behavior()->isGameOutTracked());
}

TEST_F(UserBehaviorDataTest, OnlyLevelTypeSixSends) {
    switchOn();
    inLevel(3);
    behavior()->setGameLevelType(5);
    sendAll(true);
    EXPECT_TRUE(uploads().empty());
    behavior()->setGameLevelType(6);
    sendAll(false);
    EXPECT_EQ(acts(), (std::vector<int>{501, 503}));
}

TEST_F(UserBehaviorDataTest, TheOutOfGameRecordGoesOutOnlyInARunThatStartedAtLevelTenOrBelow) {
    switchOn();
    behavior()->sendGameOutInfo(false); // before the start-up's forced one: not tracked yet
    EXPECT_TRUE(uploads().empty());
    file()->setMaxLevel(10);
    behavior()->setStartButtonTimeMsec(1500);
    behavior()->setStartButtonTimeMsec(900); // the first wins
    behavior()->addClickNumBeforeStartButton();
    behavior()->sendGameOutInfo(true);
    file()->setMaxLevel(30); // raised later in the run: still tracked
    behavior()->sendGameOutInfo(false);
    const std::vector<Upload> sent = uploads();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].act, 502);
    EXPECT_EQ(sent[0].record["loginInfo"].string_value(), "1500,0,0,0,0");
    EXPECT_EQ(sent[0].record["uuid"].string_value(), file()->getRandomUUID());
    EXPECT_EQ(sent[0].record["packname"].string_value(), KorvathPlatform::getPackageName());
    EXPECT_EQ(sent[1].act, 502);

    // The next run starts above level 10.
    relaunch();
    pointGatewaysAt(peer->base());
    switchOn();
    ASSERT_EQ(file()->getMaxLevel(), 30);
    behavior()->sendGameOutInfo(true);
    behavior()->sendGameOutInfo(false);
    EXPECT_TRUE(uploads().empty());
}

TEST_F(UserBehaviorDataTest, TheSdkSendsTheRecordsAtStartLevelStartLevelEndAndBackground) {
    switchOn();
    file()->setMaxLevel(2);
    KorvathDelegate delegate;
    KorvathSdk* sdk = KorvathSdk::getInstance();
    sdk->init(&delegate, 1, 1);
    // The first launch's level-0 start goes out as an in-level record too.
    EXPECT_EQ(acts(), (std::vector<int>{501, 502, 503}));
    KorvathLevelStatistics::getInstance()->levelStart_statistics(1, 3);
    EXPECT_EQ(acts(), std::vector<int>{503});
    setNow(now() + 30);
    sdk->applicationDidEnterBackground();
    EXPECT_EQ(acts(), (std::vector<int>{501, 502, 503}));
    sdk->applicationWillEnterForeground();
    KorvathLevelStatistics::getInstance()->levelFinish_statistics(1, 3, 0, 0, 0, 0, 0, "");
    std::vector<Upload> sent = uploads();
    std::sort(sent.begin(), sent.end(), [](const Upload& a, const Upload& b) { return a.act < b.act; });
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[0].act, 501);
    EXPECT_EQ(sent[1].act, 502);
    EXPECT_EQ(sent[2].act, 503);
    EXPECT_EQ(sent[2].record["lvId"].int_value(), 3);
    EXPECT_EQ(sent[2].record["lvInfo"].string_value(), "@1,30,0,0,0");
    // No level runs now: the background sends no in-level record.
    sdk->applicationDidEnterBackground();
    EXPECT_EQ(acts(), (std::vector<int>{501, 502}));
}

TEST_F(UserBehaviorDataTest, TheInLevelRecordNeedsARunningLevelOfTenOrBelow) {
    switchOn();
    struct Case {
        int level;
        bool running;
        bool sent;
    };
    for (const Case& c : std::vector<Case>{{11, true, false}, {5, false, false}, {10, true, true}}) {
        SCOPED_TRACE(c.level);
        KorvathUserData::getInstance()->setCurLevel(c.level);
        KorvathLevelStatistics::getInstance()->setCurEnterLevelTimeSec(c.running ? sdktest::kStartSecond + 3
                                                                                 : -1);
        behavior()->sendPlayLevelInfo();
        const std::vector<Upload> sent = uploads();
        ASSERT_EQ(sent.size(), c.sent ? 1u : 0u);
        if (!c.sent) continue;
        EXPECT_EQ(sent[0].act, 503);
        EXPECT_EQ(sent[0].record["lvId"].int_value(), c.level);
        EXPECT_EQ(sent[0].record["createTime"].int_value(), sdktest::kStartSecond + 3);
        EXPECT_EQ(sent[0].record["lvInfo"].string_value(), "@0,0,0,0,0");
    }
    // The step texts of this play and the level's counters.
    behavior()->addLevelInfoForShootStep(10, 0, "1,0,5");
    behavior()->setCurGameState(2);
    behavior()->setCurPlayLevelTimeSec(44);
    behavior()->setCurLevelStar(3);
    behavior()->sendPlayLevelInfo();
    const std::vector<Upload> sent = uploads();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].record["lvInfo"].string_value(), "1,0,5@2,44,3,0,0");
}

TEST_F(UserBehaviorDataTest, TheSecondDayFlagIsDecidedOnTheDayAfterTheFirstOrLater) {
    switchOn();
    auto flagSent = [this] {
        behavior()->sendUserInfo();
        const std::vector<Upload> sent = uploads();
        EXPECT_EQ(sent.size(), 1u);
        if (sent.empty()) return std::string();
        const std::string info = sent[0].record["usInfo"].string_value();
        return info.substr(info.rfind(',') + 1);
    };
    EXPECT_EQ(flagSent(), "0");
    EXPECT_EQ(file()->getIs2DayLoginUser(), -2);
    setNow(sdktest::kStartSecond + 7000); // the next UTC day
    EXPECT_EQ(flagSent(), "1");
    EXPECT_EQ(file()->getIs2DayLoginUser(), 1);
    setNow(sdktest::kStartSecond + 5 * 86400);
    EXPECT_EQ(flagSent(), "1");

    relaunch();
    pointGatewaysAt(peer->base());
    switchOn();
    file()->setIs2DayLoginUser(-2);
    EXPECT_EQ(flagSent(), "0");
    EXPECT_EQ(file()->getIs2DayLoginUser(), 0);
}

TEST_F(UserBehaviorDataTest, TheUserRecordCarriesTheDeviceUntilAReplyConfirmsIt) {
    switchOn();
    behavior()->sendUserInfo();
    std::vector<Upload> sent = uploads();
    ASSERT_EQ(sent.size(), 1u);
    const json11::Json& record = sent[0].record;
    EXPECT_EQ(record["createTime"].int_value(), sdktest::kStartSecond);
    EXPECT_EQ(record["firstVersion"].int_value(), KorvathUserData::getInstance()->getFirstAppVersion());
    EXPECT_EQ(record["deviceInfo"].string_value(),
              KorvathPlatform::getDeviceName() + "," + KorvathPlatform::getDeviceResolution() + "," +
                  KorvathPlatform::getAndroidVersion() + "," + KorvathTool::getCurrentLanguageCode() + "," +
                  KorvathPlatform::getCountryCode());
    EXPECT_EQ(record["usInfo"].string_value(),
              std::to_string(sdktest::kStartSecond) + "," +
                  std::to_string(KorvathUserData::getInstance()->getLoginGameNum()) + ",0,0,0,0,0");
    EXPECT_TRUE(file()->isDeviceInfoSendFinished());
    EXPECT_TRUE(log->contains("【AD】UserBehaviorData登入数据:" + record.dump()));

    behavior()->sendUserInfo();
    sent = uploads();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_TRUE(sent[0].record["deviceInfo"].is_null());
}

TEST_F(UserBehaviorDataTest, TheRecordersOwnRules) {
    EXPECT_EQ(behavior()->getLevelInfoForShootStep(4, 2), "@");
    behavior()->addClickNumBeforeStartButton();
    behavior()->addClickNumBeforeStartButton();
    behavior()->setStartButtonTimeMsec(700);
    behavior()->addClickNumBeforeStartButton();
    behavior()->setStartButtonTimeMsec(800);
    EXPECT_EQ(behavior()->getClickNumBeforeStartButton(), 2);
    EXPECT_EQ(behavior()->getSrartButtonTimeMsec(), 700);

    behavior()->resetCurAreaVer2();
    EXPECT_EQ(behavior()->getCurAreaMinVec2().x, 10000.0f);
    behavior()->setCurAreaVec2(engine::Vec2(5, 50));
    behavior()->setCurAreaVec2(engine::Vec2(20, 10));
    EXPECT_EQ(behavior()->getCurAreaMinVec2().x, 5.0f);
    EXPECT_EQ(behavior()->getCurAreaMinVec2().y, 10.0f);
    EXPECT_EQ(behavior()->getCurAreaMaxVec2().x, 20.0f);
    EXPECT_EQ(behavior()->getCurAreaMaxVec2().y, 50.0f);

    behavior()->addCurMoveTimeMsecString(12);
    behavior()->addCurMoveTimeMsecString(-3);
    EXPECT_EQ(behavior()->getCurMoveTimeMsecString(), "12,-3,");
}

} // namespace
