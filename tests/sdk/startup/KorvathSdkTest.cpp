/*
 * Starts the SDK against a local peer and checks what its start, background, return, levels and
 * shots set in motion. The neighbour services write a line to the captured log when they are
 * created or called, so the order of the lines is the order of the calls. Other checks read the
 * peer's requests, the Java calls and the stored counters. A test that needs a second process
 * calls nextLaunch(), which forgets the singletons and keeps the store. Clearing the log or the
 * Java calls before a step ties the later checks to that step.
 */
#include "sdk/startup/KorvathSdk.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/Scheduler.h"
#include "engine/UserDefault.h"
#include "host_support/JavaSide.h"
#include "sdk/AdSource/UnityEventManager.h"
#include "sdk/Tool/KorvathTool.h"
#include "sdk/ads/AdUtils.h"
#include "sdk/core/IDFATool.h"
#include "sdk/core/KorvathDelegate.h"
#include "sdk/core/KorvathFile.h"
#include "sdk/core/KorvathPlatform.h"
#include "sdk/core/KorvathUserData.h"
#include "sdk/stats/GameTimeDataMonitor.h"
#include "sdk/stats/UserBehaviorData.h"
#include "sdk/worth/AdWorthEventUtils.h"
#include "sdk/core/support/GatewayTest.h"

namespace {

using peertest::PeerReply;
using peertest::PeerRequest;

// The records of the neighbour services, in the order they were written.
std::vector<std::string> neighbourCalls(const engine::LogCapture& log) {
    // A line counts when it begins with one of these, so the SDK's own lines are left out. "ad::"
    // does not take in "adsource::", which needs its own entry. The lines of a new neighbour go
    // unchecked until its prefix is added here.
    static const char* const kOwners[] = {"ad::",
                                          "adsource::",
                                          "gtuser2::",
                                          "qorAnalytics::",
                                          "GameTimeDataMonitor",
                                          "LevelActionStatistics",
                                          "KorvathRetained::",
                                          "KorvathLevelStatistics::",
                                          "UserBehaviorData",
                                          "UnityEventManager"};
    std::vector<std::string> out;
    for (const std::string& line : log.lines())
        for (const char* owner : kOwners)
            if (line.rfind(owner, 0) == 0) {
                out.push_back(line);
                // One match is enough: going on could list a line twice if one prefix ever began
                // another.
                break;
            }
    return out;
}

// SetUp does not start the SDK. A test calls init() itself where it needs one, after preparing the
// store, the Java side or the log.
class KorvathSdkTest : public gatewaytest::GatewayTest {
protected:
    void SetUp() override {
        GatewayTest::SetUp();
        // The peer exists only once the base SetUp has run. The empty object carries no
        // configuration, country or table.
        peer->setHandler([](const PeerRequest&) { return PeerReply{200, "{}"}; });
        engine::UserDefault::getInstance()->reload();
        // Reading the Java calls also empties the list, so what a test reads later comes from its
        // own steps.
        javaCalls();
    }
    void TearDown() override {
        engine::UserDefault::getInstance()->reload();
        GatewayTest::TearDown();
    }
    static KorvathSdk* sdk() { return KorvathSdk::getInstance(); }
    static bool scheduled(const char* key, const void* target) {
        return engine::Director::getInstance()->getScheduler()->isScheduled(key, target);
    }
    // The next process of the install: the SDK's singletons forgotten, the Java store reloaded.
    void nextLaunch() {
        // Requests still under way belong to the old process and must end before its singletons
        // go. The gateways are pointed at the peer again before the next init() sends anything.
        // The peer and the log capture stay, so their records run across both launches.
        ASSERT_TRUE(peertest::settle());
        director->reset();
        relaunch();
        pointGatewaysAt(peer->base());
        KorvathTool::SetLogMode(true);
    }

    KorvathDelegate delegate;
};

TEST_F(KorvathSdkTest, InitStartsTheNeighboursInItsOrder) {
    log->clear();
    sdk()->init(&delegate, 1, 2);
    // The whole list is compared, so a call that is added, dropped or moved fails the test. A
    // "created" line marks the first use of a singleton, which is why AdWorthLogSender appears
    // only once the level-0 start needs it. The 1 in levelStart_statistics and the 2 in
    // GTUser::setup are the arguments of init().
    EXPECT_EQ(neighbourCalls(*log), (std::vector<std::string>{
                                        "ad::AdTimeCountUtils created",
                                        "GameTimeDataMonitor created",
                                        "ad::AdWorthUtils created",
                                        // The eCPM tables' first load asks the install source
                                        // for its country.
                                        "adsource::AdSourceUtils created",
                                        "ad::AdWorthDataUtils created",
                                        "ad::AdWorthEventDataUtils created",
                                        "ad::AdWorthEventUtils created",
                                        "KorvathRetained::init",
                                        "gtuser2::GTUser created",
                                        "gtuser2::GTUser::setup 2",
                                        "adsource::AdSourceUtils::requestAllSource",
                                        "ad::AdUtilsBanner created",
                                        "ad::AdUtilsBanner::setFacebookRefreshWith120Second 0",
                                        "ad::AdUtils::init",
                                        "ad::AdWorthUtils::readEcpmFromServer",
                                        "KorvathLevelStatistics::levelStart_statistics 1 0",
                                        // The level-0 start reaches the per-user recorder,
                                        // which uploads, goes through the SDK's level start
                                        // and opens the level-action log, which ignores it.
                                        "ad::AdWorthLogSender created",
                                        "qorAnalytics::QorGoogleAnalytics created",
                                        "adsource::AdSourceUtils::requestAllSource",
                                        "GameTimeDataMonitor::onApplicationPauseOrLeverStart",
                                        "UserBehaviorData created",
                                        "UserBehaviorData::sendPlayLevelInfo",
                                        "LevelActionStatistics created",
                                        "UserBehaviorData::sendUserInfo",
                                        "UserBehaviorData::sendGameOutInfo 1",
                                        "KorvathRetained::applicationOnResume",
                                        "UnityEventManager created",
                                        "UnityEventManager::scanUnityEventRevenue",
                                        "ad::AdWorthEventUtils::sendTotalWorthForEventByGame",
                                    }));
    EXPECT_EQ(sdk()->getKorvathDelegate(), &delegate);
    EXPECT_EQ(sdk()->getUsrGroup(), 2);
    // Each repeating timer under its key.
    EXPECT_TRUE(scheduled(GameTimeDataMonitor::kTimerKey, GameTimeDataMonitor::getInstance()));
    EXPECT_TRUE(scheduled(ad::AdWorthEventUtils::kTimerKey, ad::AdWorthEventUtils::getInstance()));
    EXPECT_TRUE(scheduled(UnityEventManager::kRevenueTimerKey, UnityEventManager::GetUnityEventManager()));
    // The Java side heard of the finished launch; the configuration request and the retention
    // tracker's server-date request went out.
    const std::vector<std::string> calls = javaCalls();
    EXPECT_NE(std::find(calls.begin(), calls.end(), "platform.setGameLaunchFinished()"), calls.end());
    ASSERT_TRUE(peertest::settle());
    // Besides them, the eCPM tables ask for the country, then for that country's table.
    std::vector<std::string> paths;
    for (const auto& request : peer->requests())
        paths.push_back(request.target);
    // The order of arrival is not fixed, hence the sort: "gateway" comes before "getCountry", and
    // "/remain" before "/telvinor". The first and last targets are compared only up to the '?',
    // the other two whole.
    std::sort(paths.begin(), paths.end());
    ASSERT_EQ(paths.size(), 4u);
    EXPECT_EQ(paths[0].substr(0, paths[0].find('?')), "/adsaccount/www/gateway.php");
    EXPECT_EQ(paths[1], "/adsaccount/www/getCountry.php");
    EXPECT_EQ(paths[2], "/remain/www/wwwroot/gateway.php?act=303&data=1&test=1");
    EXPECT_EQ(paths[3].substr(0, paths[3].find('?')), "/telvinor/getecpm.php");
    EXPECT_EQ(KorvathFile::getInstance()->getLoginGameNum(), 1);

    // A second start is refused.
    log->clear();
    // The arguments differ from the first start's, so a second start that got through would
    // replace the delegate.
    sdk()->init(nullptr, 3, 1);
    EXPECT_TRUE(log->contains("KorvathSdk::init: already started"));
    EXPECT_TRUE(neighbourCalls(*log).empty());
    EXPECT_EQ(sdk()->getKorvathDelegate(), &delegate);
}

TEST_F(KorvathSdkTest, OnlyTheFirstLaunchReportsLevelZero) {
    sdk()->init(&delegate, 4, 1);
    EXPECT_TRUE(log->contains("KorvathLevelStatistics::levelStart_statistics 4 0"));
    nextLaunch();
    // The capture still holds the first launch's level-0 line, which would fail the check below.
    log->clear();
    sdk()->init(&delegate, 4, 1);
    // Shows that the second start really ran; otherwise the missing level line could also mean a
    // refused init().
    EXPECT_TRUE(log->contains("KorvathRetained::init"));
    EXPECT_FALSE(log->contains("KorvathLevelStatistics::levelStart_statistics"));
    EXPECT_EQ(KorvathFile::getInstance()->getLoginGameNum(), 2);
}

TEST_F(KorvathSdkTest, TheSessionIsAnnouncedOnlyWithAnAdvertisingId) {
    sdk()->init(&delegate, 1, 1);
    UnityEventManager* unity = UnityEventManager::GetUnityEventManager();
    // No advertising id is stored yet, so the start leaves a single text, the error.
    ASSERT_EQ(unity->getLogHookTexts().size(), 1u);
    EXPECT_EQ(unity->getLogHookTexts()[0].rfind("SendSessionEvent_ParaIDFAError_", 0), 0u);

    nextLaunch();
    hostsupport::JavaSide::get().setPackageName("com.merivand.game");
    engine::UserDefault* store = engine::UserDefault::getInstance();
    // The start sends the session event, so the id and the other stored fields of its query must
    // be in place before init().
    store->setStringForKey(IDFATool::kStoreKey, "ad-id-7");
    store->setIntegerForKey(UnityEventManager::kInstallTimeKey, 1690000000);
    store->setStringForKey(UnityEventManager::kCampaignIdKey, "camp");
    store->setStringForKey(UnityEventManager::kGamerRidKey, "gamer");
    store->setStringForKey(UnityEventManager::kGameIdKey, "game");
    sdk()->init(&delegate, 1, 1);
    ASSERT_TRUE(peertest::settle());
    std::vector<std::string> sessions;
    for (const PeerRequest& request : peer->requests())
        if (request.path == "/v1/events") sessions.push_back(request.target);
    const std::string ts = std::to_string(static_cast<int>(now()));
    // The peer has kept the requests of both launches, so a single entry also proves that the
    // first launch sent none.
    EXPECT_EQ(sessions, (std::vector<std::string>{
                            "/v1/events?aid=ad-id-7&tracking_enabled=1&campaign_id=camp&game_id=game&"
                            "platform=android&store_id=com.merivand.game&event=session&ts=" +
                            ts + "&install_ts=1690000000&was_conversion_attributed=1&gamer_id=gamer"}));
    EXPECT_EQ(
        UnityEventManager::GetUnityEventManager()->getLogHookTexts()[0].rfind("SendSessionEvent_Start_", 0),
        0u);
}

TEST_F(KorvathSdkTest, TheBackgroundAndTheReturnFanOutInTheirOrders) {
    sdk()->init(&delegate, 1, 1);
    log->clear();
    sdk()->applicationDidEnterBackground();
    // Analytics pause after all the other services here and resume before them on the return, so
    // the others are paused and resumed while analytics are active.
    EXPECT_EQ(neighbourCalls(*log), (std::vector<std::string>{
                                        "ad::AdUtils::onPause",
                                        "gtuser2::GTUser::onPause",
                                        "adsource::AdSourceUtils::requestAllSource",
                                        "ad::AdWorthLogSender::onAppPause",
                                        "ad::AdTimeCountUtils::onAppPause",
                                        "GameTimeDataMonitor::onApplicationPauseOrLeverStart",
                                        "LevelActionStatistics::onPause",
                                        "UserBehaviorData::sendUserInfo",
                                        "UserBehaviorData::sendGameOutInfo 0",
                                        "UserBehaviorData::sendPlayLevelInfo",
                                        "KorvathRetained::applicationOnPause",
                                        "qorAnalytics::QorGoogleAnalytics::onAppPause",
                                    }));
    EXPECT_TRUE(sdk()->isInBackground());
    log->clear();
    sdk()->applicationWillEnterForeground();
    EXPECT_EQ(neighbourCalls(*log), (std::vector<std::string>{
                                        "qorAnalytics::QorGoogleAnalytics::onAppResume",
                                        "ad::AdUtils::onResume",
                                        "gtuser2::GTUser::onResume",
                                        "adsource::AdSourceUtils::requestAllSource",
                                        "ad::AdWorthLogSender::onAppResume",
                                        "ad::AdTimeCountUtils::onAppResume",
                                        "KorvathRetained::applicationOnResume",
                                        "UnityEventManager::scanUnityEventLogSend",
                                    }));
    EXPECT_FALSE(sdk()->isInBackground());

    // A return without a trip to the background logs no resume.
    log->clear();
    sdk()->applicationWillEnterForeground();
    EXPECT_FALSE(log->contains("qorAnalytics::QorGoogleAnalytics::onAppResume"));
}

TEST_F(KorvathSdkTest, AnAdOnScreenKeepsTheAnalyticsAndTheThrottleAsTheyAre) {
    sdk()->init(&delegate, 1, 1);
    ad::AdUtils::shared()->setAdShowing(true);
    log->clear();
    sdk()->applicationDidEnterBackground();
    EXPECT_FALSE(log->contains("qorAnalytics::QorGoogleAnalytics::onAppPause"));
    // The ad holds back the analytics pause but not the background state.
    EXPECT_TRUE(sdk()->isInBackground());
    sdk()->applicationWillEnterForeground();
    EXPECT_FALSE(log->contains("qorAnalytics::QorGoogleAnalytics::onAppResume"));
    ad::AdUtils::shared()->setAdShowing(false);
}

TEST_F(KorvathSdkTest, ARewardedVideoOnScreenLogsNeitherThePauseNorTheReturn) {
    // One video page over one AdMob ad, from the configuration stored for the next launch.
    KorvathFile::getInstance()->setServerConfig(R"({"ad": {"platform_ids": [], "global": {"showGap": 5},
        "banners": {"pools": {}, "pools_load_strategy": {}, "pages": {}},
        "interstitials": {"pools": {}, "pools_load_strategy": {}, "pages": {}},
        "videos": {"pools": {"admob": {"v": 1}},
          "pools_load_strategy": {"admob": {"root": "v", "strategy": {"v": {"platform": "admob"}}}},
          "pages": {"buyEnergy": {"ctrl": {}, "pools": ["admob"]}}}}})");
    // The stored configuration is picked up by a new process, so the relaunch has to come between
    // storing it and init().
    nextLaunch();
    hostsupport::JavaSide& java = hostsupport::JavaSide::get();
    // An empty reply means the command was accepted. The network is switched on before init() so
    // that the first preload finds it.
    ASSERT_EQ(java.adNetworkCommand({"network", "on"}), "");
    sdk()->init(&delegate, 1, 1);
    advance(6.5); // the first preload and its load
    ad::AdUtilsVideo* video = ad::AdUtils::shared()->video;
    ASSERT_TRUE(video->hasVideo("buyEnergy"));
    // Deferring holds back the next ad's outcome until "deliver", so the video stays on screen
    // through the trip to the background.
    ASSERT_EQ(java.adNetworkCommand({"ad", "next", "defer"}), "");
    video->showVideo(
        "buyEnergy", [] {}, [] {});
    ASSERT_TRUE(ad::AdUtils::shared()->getAdShowingVideo());
    log->clear();
    sdk()->applicationDidEnterBackground();
    sdk()->applicationWillEnterForeground();
    // The ad utilities did hear of the return, so the missing analytics lines are due to the video
    // and not to a return that was skipped.
    EXPECT_TRUE(log->contains("ad::AdUtils::onResume"));
    EXPECT_FALSE(log->contains("qorAnalytics::QorGoogleAnalytics::onAppPause"));
    EXPECT_FALSE(log->contains("qorAnalytics::QorGoogleAnalytics::onAppResume"));
    ASSERT_EQ(java.adNetworkCommand({"ad", "deliver", "close"}), "");
    EXPECT_FALSE(ad::AdUtils::shared()->getAdShowingVideo());
}

TEST_F(KorvathSdkTest, PlayTimeIsBankedAtMostTenHoursAtATime) {
    sdk()->init(&delegate, 1, 1);
    // Twenty hours are 72,000 seconds, twice the ten-hour cap. Going to the background banks only
    // the cap, in the stored total and in the user data alike.
    advance(20 * 3600);
    sdk()->applicationDidEnterBackground();
    EXPECT_EQ(KorvathFile::getInstance()->getGameTotalTimeSec(), KorvathSdk::kMaxBankedSeconds);
    EXPECT_EQ(KorvathUserData::getInstance()->getCurPlayGameTimeSec(), KorvathSdk::kMaxBankedSeconds);

    sdk()->applicationWillEnterForeground();
    advance(90);
    sdk()->levelStart(3);
    advance(40);
    sdk()->levelEnd(3, 1);
    EXPECT_EQ(KorvathFile::getInstance()->getLevelTotalTimeSec(), 40);
    // The 90 seconds before the level and the 40 in it both go to the game total, 90 + 40 = 130,
    // while the level total takes only the 40. The cap limits one banking, not the sum, so the
    // total may pass it.
    EXPECT_EQ(KorvathFile::getInstance()->getGameTotalTimeSec(), KorvathSdk::kMaxBankedSeconds + 130);
    EXPECT_EQ(UserBehaviorData::getInstance()->getCurGameState(), 1);
    EXPECT_EQ(KorvathFile::getInstance()->getPlayNumForLevel(3), 1);

    // Right after a start, an end banks no level time and nothing twice.
    sdk()->levelStart(3);
    // The clock has not moved since the last end, so the 130 seconds banked there must not be
    // counted again.
    sdk()->levelEnd(3, 3);
    EXPECT_EQ(KorvathFile::getInstance()->getLevelTotalTimeSec(), 40);
    EXPECT_EQ(KorvathFile::getInstance()->getGameTotalTimeSec(), KorvathSdk::kMaxBankedSeconds + 130);
}

TEST_F(KorvathSdkTest, TheShotStepTextListsTheStepsCounters) {
    UserBehaviorData* behavior = UserBehaviorData::getInstance();
    behavior->resetCurShootStepNum();
    sdk()->levelShootStart();
    behavior->addCurMoveTimeMsecString(120);
    behavior->addCurMoveTimeMsecString(45);
    // The end of a step resets the area, and no step has ended yet. The reset puts the minimum at
    // 10000 and the maximum at 0, for the touches to replace.
    behavior->resetCurAreaVer2();
    behavior->setCurAreaVec2(engine::Vec2(1.9f, 400.0f));
    behavior->setCurAreaVec2(engine::Vec2(300.5f, -2.7f));
    behavior->addCurClickSwapNum();
    behavior->setCurShootCollisionNum(2);
    behavior->setCurShootDropNum(1);
    // This reads as step 1, a 0, then the move times 120 and 45. After the '@' come the smallest x
    // and y of the two touches, then the largest, cut towards zero: 1.9 gives 1, -2.7 gives -2 and
    // 300.5 gives 300. Among the counters the 2 is the collisions, and the two 1s are the swap
    // click and the drop.
    EXPECT_EQ(KorvathSdk::shootStepText(), "1,0,120,45@1,-2,300,400,1,2,0,1,0");
    // The end files the step's text under the current level and play, where the last check finds
    // it.
    sdk()->levelShootEnd();
    sdk()->levelShootStart();
    // The end's area reset leaves the minimum far out until a touch.
    EXPECT_EQ(KorvathSdk::shootStepText(), ",2,0,@10000,10000,0,0,0,0,0,0,0");
    // The test starts no level, so the level and its play number are taken from the user data. The
    // filed text is step 1 closed by an '@'; step 2 has started but not ended, so it is absent.
    const int level = KorvathUserData::getInstance()->getCurLevel();
    EXPECT_EQ(
        behavior->getLevelInfoForShootStep(level, KorvathUserData::getInstance()->getPlayNumForLevel(level)),
        "1,0,120,45@1,-2,300,400,1,2,0,1,0@");
}

TEST_F(KorvathSdkTest, TheDeviceIdIsAskedForOnlyWhenNoneIsStored) {
    sdk()->requestDeviceId();
    EXPECT_EQ(javaCalls().back(), "platform.requestDeviceId()");
    KorvathFile::getInstance()->setDeviceId("device-1");
    // Drops whatever calls storing the id made, so that only the second request is looked at.
    javaCalls();
    sdk()->requestDeviceId();
    const std::vector<std::string> calls = javaCalls();
    EXPECT_EQ(std::find(calls.begin(), calls.end(), "platform.requestDeviceId()"), calls.end());
}

} // namespace
