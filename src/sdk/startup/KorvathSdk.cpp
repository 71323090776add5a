/*
 * Starts the SDK's parts in a fixed order, then passes app and level transitions on to them while
 * keeping the play-time books. Play time runs on a named stopwatch: init, a return to the
 * foreground and a level end start it, while a pause and a level end read it and bank the seconds.
 * Banking comes before the reports that follow, so totals they read include the interval just
 * ended. Shot steps are gathered in UserBehaviorData between levelShootStart and levelShootEnd and
 * turned into one text. The ad configuration is a separate path: a request goes out during init
 * and its reply is unpacked in onConfigDataReply.
 */
#include "sdk/startup/KorvathSdk.h"

#include <json11.hpp>

#include <cstdlib>
#include <new>

#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Scheduler.h"
#include "engine/Math.h"
#include "sdk/AdSource/AdSourceUtils.h"
#include "sdk/AdSource/UnityEventManager.h"
#include "sdk/ads/AdTimeCountUtils.h"
#include "sdk/ads/AdUtils.h"
#include "sdk/core/KorvathAppConfig.h"
#include "sdk/core/KorvathLanguage.h"
#include "sdk/core/KorvathNatives.h"
#include "sdk/core/KorvathUserData.h"
#include "sdk/core/ServerSendController.h"
#include "sdk/stats/GTUser.h"
#include "sdk/stats/GameTimeDataMonitor.h"
#include "sdk/stats/KorvathLevelStatistics.h"
#include "sdk/stats/KorvathPlatformRetention.h"
#include "sdk/stats/KorvathRetained.h"
#include "sdk/stats/LevelActionStatistics.h"
#include "sdk/stats/QorGoogleAnalytics.h"
#include "sdk/stats/UserBehaviorData.h"
#include "sdk/worth/AdWorthDataUtils.h"
#include "sdk/worth/AdWorthEventDataUtils.h"
#include "sdk/worth/AdWorthEventUtils.h"
#include "sdk/worth/AdWorthLogSender.h"
#include "sdk/worth/AdWorthUtils.h"
#include "sdk/Tool/KorvathStringHelper.h"
#include "sdk/Tool/KorvathTool.h"
#include "sdk/Tool/UrlEncodeHelper.h"
#include "sdk/core/KorvathFile.h"
#include "sdk/core/KorvathNet.h"
#include "sdk/core/KorvathPlatform.h"
#include "sdk/core/KorvathServerConfig.h"

namespace {

constexpr int kSdkVersion = 3;
// Stopwatch names in KorvathTool: the start and the later reading must use the same text, hence
// the shared constants.
constexpr const char* kGameTotalTime = "GameTotalTime";
constexpr const char* kLevelTotalTime = "LevelTotalTime";
constexpr const char* kCurShootTime = "CurShootTime";
constexpr const char* kPublishKey = "KorvathSdk_publishForJava";

// A key whose value is null still counts as present.
bool hasMember(const json11::Json& value, const std::string& key) {
    return value.is_object() && value.object_items().count(key) > 0;
}

} // namespace

KorvathSdk* KorvathSdk::getInstance() {
    static KorvathSdk* instance = new (std::nothrow) KorvathSdk(); // lives as long as the process
    return instance;
}

void KorvathSdk::setLogMode(bool on) {
    KorvathTool::SetLogMode(on);
    KorvathPlatform::setLogMode(on);
    engine::log("KorvathSdk::setLogMode %d", on ? 1 : 0);
}

bool KorvathSdk::isLogMode() const {
    return KorvathTool::IsLogMode();
}

void KorvathSdk::init(KorvathDelegate* delegate, int levelType, int usrGroup) {
    ++_initCount;
    // The count is raised before this test, so refused calls are counted too. After a second call
    // it stands at 2, while the delegate, level type and group stay those of the first.
    if (_initCount > 1) {
        // Starting every part again would double its timers and reports.
        engine::log("KorvathSdk::init: already started, a second start is refused");
        return;
    }
    engine::log("KorvathSdk::init level type %d, group %d", levelType, usrGroup);
    _inBackground = false;
    // Stored before the other parts start, so code they run during the start can already ask for
    // the delegate.
    _delegate = delegate;
    publishForJava();
    _levelType = levelType;
    _usrGroup = usrGroup;
    ad::AdTimeCountUtils::getInstance();
    KorvathAppConfig* config = KorvathAppConfig::getInstance();
    KorvathServerConfig::getInstance();
    KorvathPlatform::setGameLaunchFinished();
    KorvathLanguage::getInstance();
    KorvathFile* file = KorvathFile::getInstance();
    file->getFirstLaunchMin();
    file->getFirstLaunchSec();
    file->getFirstVersionCode();
    file->addLoginGameNum();
    // Replaces the -1 that stands for no launch second; parts started further down can read the
    // real one.
    KorvathUserData::getInstance()->setCurLoginGameTimeSec(KorvathTool::getCurTimeSec());
    GameTimeDataMonitor::getInstance();
    ad::AdWorthUtils::getInstance();
    ad::AdWorthDataUtils::getInstance();
    ad::AdWorthEventDataUtils::getInstance();
    ad::AdWorthEventUtils::getInstance();
    KorvathRetained::getInstance()->init();
    gtuser2::GTUser::getInstance()->setup(usrGroup);
    adsource::AdSourceUtils::getInstance()->requestAllSource();
    KorvathRetained::getInstance()->setGroup1_10(usrGroup);
    // Handed to the banner before the ads are initialised on the next statement, so the setting is
    // in place when they start.
    ad::AdUtils::shared()->getBanner()->setFacebookRefreshWith120Second(
        config->isSectionOpenBool("FacebookBid", "FacebookRefreshWith120Second"));
    ad::AdUtils::shared()->init();
    if (config->isUseAdSdk()) ad::AdWorthUtils::getInstance()->readEcpmFromServer();
    if (file->isFirstLaunchGame()) KorvathLevelStatistics::getInstance()->levelStart_statistics(levelType, 0);
    KorvathPlatformRetention::setReturnLevelType(levelType);
    // Starts the interval that the first pause or level end will bank.
    KorvathTool::getInstance()->setStartTime(kGameTotalTime);
    UserBehaviorData* behavior = UserBehaviorData::getInstance();
    behavior->sendUserInfo();
    behavior->sendGameOutInfo(true);
    qorAnalytics::QorGoogleAnalytics::getInstance();
    requestConfigDataFromServer();
    // The launch itself counts as a resume for the retention record: this is the same call that a
    // return from the background makes.
    KorvathRetained::getInstance()->applicationOnResume();
    announceSession();
    UnityEventManager::GetUnityEventManager()->scanUnityEventRevenue();
    ad::AdWorthEventUtils::getInstance()->sendTotalWorthForEventByGame();
}

// The view flag is published once at once, so the Java side has a value before the first frame,
// and then again from the scheduler. The device id flag is set only here and is not refreshed by
// the per-frame callback. The SDK object is the callback's target, which is what KorvathRelaunch
// uses to remove it.
void KorvathSdk::publishForJava() {
    engine::Director* director = engine::Director::getInstance();
    KorvathNatives::publishGLView(director->getOpenGLView() != nullptr);
    KorvathNatives::publishDeviceId(!KorvathFile::getInstance()->getDeviceId().empty());
    // The Java side's threads read the engine's state only as published here, every frame.
    director->getScheduler()->schedule(
        [director](float) { KorvathNatives::publishGLView(director->getOpenGLView() != nullptr); }, this,
        0.0f, false, kPublishKey);
}

void KorvathSdk::announceSession() {
    // This start's session event: the same steps as a session announced after an attribution.
    UnityEventManager::GetUnityEventManager()->SendSessionEventByAuto();
}

void KorvathSdk::requestDeviceId() {
    engine::log("KorvathSdk::requestDeviceId");
    if (KorvathFile::getInstance()->getDeviceId().empty()) KorvathPlatform::requestDeviceId();
}

int KorvathSdk::gameSeconds() {
    const int elapsed = KorvathTool::getInstance()->getIntervalTimeForStart(kGameTotalTime);
    // With 40000 seconds on the stopwatch this returns 36000; 120 comes back as 120. Reading does
    // not restart the stopwatch.
    return elapsed > kMaxBankedSeconds ? kMaxBankedSeconds : elapsed;
}

// Adds the same seconds to the stored total and to this run's total, which keeps the two in step.
// The stopwatch must be started again before the next reading or the same seconds count twice:
// levelEnd does so itself, a pause leaves it to applicationWillEnterForeground.
void KorvathSdk::bankGameTime(int seconds) {
    KorvathFile::getInstance()->addGameTotalTimeSec(seconds);
    KorvathUserData::getInstance()->addCurPlayGameTimeSec(seconds);
}

void KorvathSdk::applicationDidEnterBackground() {
    engine::log("KorvathSdk::applicationDidEnterBackground");
    // The throttle is cleared before the other parts hear of the pause, so a report checked
    // against it during this pause finds it open, unless an ad is showing.
    ServerSendController::getInstance()->resetAllOnPause();
    ad::AdUtils::shared()->onPause();
    gtuser2::GTUser::getInstance()->onPause();
    ad::AdWorthLogSender::getInstance()->onAppPause();
    const int elapsed = gameSeconds();
    ad::AdTimeCountUtils::getInstance()->onAppPause();
    // Must stay ahead of the sends below, so that a total read for them includes the seconds up to
    // this pause.
    bankGameTime(elapsed);
    GameTimeDataMonitor::getInstance()->onApplicationPauseOrLeverStart();
    LevelActionStatistics::getInstance()->onPause();
    UserBehaviorData* behavior = UserBehaviorData::getInstance();
    behavior->sendUserInfo();
    behavior->sendGameOutInfo(false);
    behavior->sendPlayLevelInfo();
    KorvathRetained::getInstance()->applicationOnPause();
    ad::AdUtils* ads = ad::AdUtils::shared();
    // An ad that covers the game is not a pause for the analytics; applicationWillEnterForeground
    // applies the same test to the resume.
    if (!ads->getAdShowing() && !ads->getAdShowingVideo())
        qorAnalytics::QorGoogleAnalytics::getInstance()->onAppPause();
    // Lets the return tell a real trip to the background from a foreground call with no pause
    // before it.
    _inBackground = true;
}

void KorvathSdk::applicationWillEnterForeground() {
    engine::log("KorvathSdk::applicationWillEnterForeground");
    ad::AdUtils* ads = ad::AdUtils::shared();
    // An ad opened over the game sent it away: coming back from it is no resume.
    if (!ads->getAdShowing() && !ads->getAdShowingVideo() && _inBackground)
        qorAnalytics::QorGoogleAnalytics::getInstance()->onAppResume();
    // Cleared only after the test above has read it.
    _inBackground = false;
    ads->onResume();
    gtuser2::GTUser::getInstance()->onResume();
    ad::AdWorthLogSender::getInstance()->onAppResume();
    // Restarting here keeps the time away out of the play total: 100 seconds of play, 500 in the
    // background and 50 more of play bank as 100 and 50.
    KorvathTool::getInstance()->setStartTime(kGameTotalTime);
    ad::AdTimeCountUtils::getInstance()->onAppResume();
    KorvathRetained::getInstance()->applicationOnResume();
    UnityEventManager::GetUnityEventManager()->scanUnityEventLogSend();
}

void KorvathSdk::levelStart(int level) {
    KorvathTool::getInstance()->setStartTime(kLevelTotalTime);
    // Counted at the start, not the end, so the running attempt is already included when
    // levelShootEnd asks for the level's play number.
    KorvathFile::getInstance()->addPlayNumForLevel(level);
    GameTimeDataMonitor::getInstance()->onApplicationPauseOrLeverStart();
    UserBehaviorData* behavior = UserBehaviorData::getInstance();
    behavior->resetCurShootStepNum();
    behavior->setCurLevelStar(0);
    // 0 is none of the results levelEnd is given (1 to 3), so the record sent below cannot read as
    // an ended level.
    behavior->setCurGameState(0);
    behavior->resetCurAreaVer2();
    behavior->sendPlayLevelInfo();
}

// The level number is ignored; the record is completed from the stopwatch and the result. Time and
// state are set before sendPlayLevelInfo, and play time is banked before the user record goes out,
// so the order of these steps matters.
void KorvathSdk::levelEnd(int, int result) {
    KorvathTool* tool = KorvathTool::getInstance();
    // Read once, so the stored level total and the behaviour record get the same figure.
    const int levelSeconds = tool->getIntervalTimeForStart(kLevelTotalTime);
    KorvathFile::getInstance()->addLevelTotalTimeSec(levelSeconds);
    UserBehaviorData* behavior = UserBehaviorData::getInstance();
    behavior->setCurPlayLevelTimeSec(levelSeconds);
    behavior->setCurGameState(result);
    behavior->sendPlayLevelInfo();
    bankGameTime(gameSeconds());
    behavior->sendUserInfo();
    behavior->sendGameOutInfo(false);
    GameTimeDataMonitor::getInstance()->onApplicationPauseOrLeverStart();
    // Starts a new interval after the banking above: if a level ends at 300 seconds and the app
    // pauses 40 seconds later, the pause banks 40 and not 340.
    tool->setStartTime(kGameTotalTime);
}

// Opens a new step: its number goes up, its stopwatch starts and the counters of the previous step
// are cleared. The step number itself is reset in levelStart, so it runs on through the level.
void KorvathSdk::levelShootStart() {
    UserBehaviorData* behavior = UserBehaviorData::getInstance();
    KorvathTool* tool = KorvathTool::getInstance();
    behavior->addCurShootStepNum();
    tool->setStartTimeMsec(kCurShootTime);
    // The behaviour record gets the seconds into the level at which this step began.
    behavior->setCurPlayLevelTimeSec(tool->getIntervalTimeForStart(kLevelTotalTime));
    behavior->resetCurMoveTimeMsecString();
    behavior->resetCurClickSwapNum();
    behavior->resetCurShootCollisionNum();
    behavior->resetCurShootExplodeNum();
    behavior->resetCurShootDropNum();
    behavior->resetCurContinueShootNum();
    behavior->resetCurShootScoreNum();
    GameTimeDataMonitor::getInstance()->onApplicationPauseOrLeverStart();
}

// Builds step number, milliseconds and moves, then "@", the touched area's corners and five
// counters. Step 2 after 350 ms with moves "100,200,", an area from 10,20 to 30,40 and counters 1
// to 5 gives ",2,350,100,200@10,20,30,40,1,2,3,4,5".
std::string KorvathSdk::shootStepText() {
    const UserBehaviorData* behavior = UserBehaviorData::getInstance();
    // The first step has no leading comma and later ones do, so step texts can be joined end to
    // end as one list.
    std::string text = behavior->getCurShootStepNum() == 1 ? "" : ",";
    text += format("%d,%d,", behavior->getCurShootStepNum(),
                   KorvathTool::getInstance()->getIntervalTimeMsecForStart(kCurShootTime));
    const std::string& moves = behavior->getCurMoveTimeMsecString();
    // Cuts the last character of a non-empty list, the comma in "100,200,"; with no moves, "@"
    // directly follows the comma after the milliseconds.
    text += moves.empty() ? moves : moves.substr(0, moves.size() - 1);
    text += "@";
    const engine::Vec2 min = behavior->getCurAreaMinVec2();
    const engine::Vec2 max = behavior->getCurAreaMaxVec2();
    // The casts drop the fraction, so 12.9 is written as 12.
    text += format("%d,%d,%d,%d,", static_cast<int>(min.x), static_cast<int>(min.y), static_cast<int>(max.x),
                   static_cast<int>(max.y));
    text += format("%d,%d,%d,%d,%d", behavior->getCurClickSwapNum(), behavior->getCurShootCollisionNum(),
                   behavior->getCurShootExplodeNum(), behavior->getCurShootDropNum(),
                   behavior->getCurContinueShootNum());
    return text;
}

void KorvathSdk::levelShootEnd() {
    const std::string text = shootStepText();
    KorvathUserData* user = KorvathUserData::getInstance();
    const int level = user->getCurLevel();
    UserBehaviorData::getInstance()->addLevelInfoForShootStep(level, user->getPlayNumForLevel(level), text);
    GameTimeDataMonitor::getInstance()->onApplicationPauseOrLeverStart();
    // The area is reset only after shootStepText has read it; an earlier reset would lose this
    // step's corners.
    UserBehaviorData::getInstance()->resetCurAreaVer2();
}

void KorvathSdk::requestConfigDataFromServer() {
    KorvathFile* file = KorvathFile::getInstance();
    // The numbers are written as quoted strings, and the stored ad version goes along so that the
    // server knows which configuration this install holds.
    const std::string request =
        format("{\"sdkVersion\":\"%d\",\"appVersion\":\"%d\",\"adVersion\":\"%d\",\"packname\":\"%s\","
               "\"uid\":\"%s\"}",
               kSdkVersion, KorvathPlatform::getAppVersion(), file->getServerConfigAdVersion(),
               KorvathPlatform::getPackageName().c_str(), file->getRandomUUID().c_str());
    KorvathTool::AdLog("发送广告配置请求:%s", request.c_str());
    // The text is URL-encoded because this act is a GET whose path ends in "data=", which makes
    // the JSON part of the address. The callback keeps a bare pointer to this object, which works
    // because the instance is not freed while the process runs.
    KorvathNet::getInstance()->sendHttp(
        NET_ACT_SERVER_AD_CONFIG, UrlEncodeHelper::url_encode(request),
        [this](const std::string& text) { onConfigDataReply(text); }, 1, 5);
}

// Unpacks two layers of JSON: the reply itself, then the encrypted document inside data.adJson. An
// early return leaves the stored configuration, the running parameters and the ad version as they
// were, so the next request names the old version again.
void KorvathSdk::onConfigDataReply(const std::string& text) {
    KorvathTool::AdLog("发送广告配置请求回调：%s", text.c_str());
    std::string error;
    const json11::Json reply = json11::Json::parse(text, error);
    // The "NETWORK_FAIL" text is not JSON, so a failed request ends here as well.
    if (!error.empty()) {
        KorvathTool::AdLog("KorvathAd_发送失败1");
        return;
    }
    if (!hasMember(reply, "data")) {
        KorvathTool::AdLog("广告请求返回数据：没有data字段");
        return;
    }
    // A reference into reply, valid only as long as reply lives.
    const json11::Json& data = reply["data"];
    if (!hasMember(data, "adJson")) {
        KorvathTool::AdLog("广告请求返回数据：没有data.data字段");
        return;
    }
    const std::string adJson = KorvathTool::getInstance()->decrypt(data["adJson"].string_value());
    KorvathTool::AdLog("data.adJson = %s", adJson.c_str());
    const json11::Json document = json11::Json::parse(adJson, error);
    // The error text is reused from the first parse. json11 writes it on failure but does not
    // clear it on success, so this test relies on the earlier return having left it empty.
    if (!error.empty()) {
        KorvathTool::AdLog("data.adJson不能被解析为json！！！");
        return;
    }
    if (hasMember(document, "ad")) {
        // The parsed document is written out again, so the stored text is json11's own form of it,
        // and the same string goes to the store and to the running parameters.
        const std::string stored = document.dump();
        KorvathServerConfig* config = KorvathServerConfig::getInstance();
        config->setServerConfig(stored);
        config->updateJsonParameters(stored);
    }
    // Reached even when the document has no "ad" member, so the version can move on while the
    // stored configuration stays.
    if (hasMember(data, "adVersion"))
        KorvathFile::getInstance()->setServerConfigAdVersion(
            serverInt(data["adVersion"].string_value(), "adVersion"));
}
