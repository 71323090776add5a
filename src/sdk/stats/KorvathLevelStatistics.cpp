/*
 * Turns level starts and ends into local bookkeeping and, for sampled users, into reports to the
 * statistics gateway. The public level calls map their arguments onto one shared event, which
 * updates the user record, level marks, ad timers and SDK hooks before it builds the report. A
 * start stores the entry time that the following end turns into a duration. An accepted reply
 * clears the one-time parts of the report, so they are repeated until one gets through. Replay
 * uploads are a separate request that shares only the sampling check, the request helpers and the
 * stored first day.
 */
#include "sdk/stats/KorvathLevelStatistics.h"

#include <json11.hpp>

#include <ctime>

#include "engine/Log.h"
#include "sdk/AdSource/UnityEventManager.h"
#include "sdk/Tool/KorvathTool.h"
#include "sdk/Tool/UrlEncodeHelper.h"
#include "sdk/ads/AdTimeCountUtils.h"
#include "sdk/ads/AdUtils.h"
#include "sdk/ads/AdUtilsBanner.h"
#include "sdk/ads/AdWorthRequestController.h"
#include "sdk/core/KorvathFile.h"
#include "sdk/core/KorvathNet.h"
#include "sdk/core/KorvathPlatform.h"
#include "sdk/core/KorvathSdkHooks.h"
#include "sdk/core/KorvathSystem.h"
#include "sdk/core/KorvathUserData.h"
#include "sdk/core/NetAct.h"
#include "sdk/stats/GTUser.h"
#include "sdk/stats/LevelActionStatistics.h"
#include "sdk/worth/AdWorthEventDataUtils.h"

namespace {

constexpr int kLevelReportAct = 11;
constexpr int kReplayUploadAct = 12;
constexpr int kRetries = 1;
constexpr int kRetryDelaySeconds = 5;
const char* const kNotSampled = "不是统计关卡用户";

// Gates the uploads only; the bookkeeping in _levelInfoEvent runs for other users too. Each
// refusal is logged.
bool isSampledUser() {
    if (KorvathFile::getInstance()->getLevelStatisticsUserState() >= 1) return true;
    KorvathTool::AdLog("%s", kNotSampled);
    return false;
}

// The body of a gateway POST: the JSON text URL-encoded inside "[...]".
std::string gatewayBody(const char* act, const json11::Json& object) {
    return std::string("act=") + act + "&data=[" + UrlEncodeHelper::url_encode(object.dump()) + "]&test=1";
}

// The status has to be the JSON number 1. Text that does not parse, a missing status and the
// string "1" all count as refused.
bool replyAccepted(const std::string& text) {
    std::string error;
    const json11::Json reply = json11::Json::parse(text, error);
    return error.empty() && reply["status"].is_number() && reply["status"].number_value() == 1;
}

} // namespace

KorvathLevelStatistics* KorvathLevelStatistics::getInstance() {
    static KorvathLevelStatistics* instance = new KorvathLevelStatistics(); // lives as long as the process
    return instance;
}

void KorvathLevelStatistics::levelStart_statistics(int levelType, int level) {
    engine::log("KorvathLevelStatistics::levelStart_statistics %d %d", levelType, level);
    _levelInfoEvent(levelType, level, LEVEL_STATE_START, 0, 0, 0, 0, 0, std::string(), level);
    _levelAction_statistics(levelType, level, LEVEL_STATE_START);
}

// The five numbers become x1 to x5 of the event. The first is also the value passed to
// addWinLevel, so it reaches the user record as well as the report.
void KorvathLevelStatistics::levelFinish_statistics(int levelType, int level, int a, int b, int c, int d,
                                                    int e, const std::string& text) {
    engine::log("KorvathLevelStatistics::levelFinish_statistics %d %d", levelType, level);
    _levelInfoEvent(levelType, level, LEVEL_STATE_FINISH, a, b, c, d, e, text, level);
    _levelAction_statistics(levelType, level, LEVEL_STATE_FINISH);
}

// Fail, quit and replay have only two numbers, which go into x4 and x5; x1 to x3 are sent as 0.
// This keeps their places in the report the same as for a finish.
void KorvathLevelStatistics::levelFail_statistics(int levelType, int level, int a, int b,
                                                  const std::string& text) {
    engine::log("KorvathLevelStatistics::levelFail_statistics %d %d", levelType, level);
    _levelInfoEvent(levelType, level, LEVEL_STATE_FAIL, 0, 0, 0, a, b, text, level);
    _levelAction_statistics(levelType, level, LEVEL_STATE_FAIL);
}

void KorvathLevelStatistics::levelQuit_statistics(int levelType, int level, int a, int b,
                                                  const std::string& text) {
    engine::log("KorvathLevelStatistics::levelQuit_statistics %d %d", levelType, level);
    _levelInfoEvent(levelType, level, LEVEL_STATE_QUIT, 0, 0, 0, a, b, text, level);
    _levelAction_statistics(levelType, level, LEVEL_STATE_QUIT);
}

void KorvathLevelStatistics::levelReplay_statistics(int levelType, int level, int a, int b,
                                                    const std::string& text) {
    engine::log("KorvathLevelStatistics::levelReplay_statistics %d %d", levelType, level);
    _levelInfoEvent(levelType, level, LEVEL_STATE_REPLAY, 0, 0, 0, a, b, text, level);
    _levelAction_statistics(levelType, level, LEVEL_STATE_REPLAY);
}

// Runs the complete start event, including the entry time and the user record, but leaves out the
// level action record that levelStart_statistics adds.
void KorvathLevelStatistics::statistics_event_with_level(int levelType, int level) {
    _levelInfoEvent(levelType, level, LEVEL_STATE_START, 0, 0, 0, 0, 0, std::string(), level);
}

void KorvathLevelStatistics::_levelAction_statistics(int levelType, int level, LEVEL_STATE state) {
    LevelActionStatistics::getInstance()->levelActionHandle(levelType, level, state);
}

// Shared path of all level events. The order matters: entry time and counters are settled first,
// because the report at the end reads them back from the same stores.
void KorvathLevelStatistics::_levelInfoEvent(int levelType, int level, int state, int x1, int x2, int x3,
                                             int x4, int x5, const std::string& text, int reportLevel) {
    KorvathFile* file = KorvathFile::getInstance();
    KorvathUserData* user = KorvathUserData::getInstance();
    gtuser2::GTUser* gtUser = gtuser2::GTUser::getInstance();

    switch (state) {
    case LEVEL_STATE_START: {
        file->aLSN();
        ad::AdUtils* ads = ad::AdUtils::shared();
        ads->setAdShowing(false);
        ads->setAdShowingVideo(false);
        gtUser->addStartLevel(level);
        ad::AdWorthRequestController::getInstance()->onLevelStart(level);
        ad::AdUtilsBanner* banner = ad::AdUtilsBanner::getInstance();
        if (!banner->isFacebookRefreshWith120Second()) banner->onLevelStartCheckIsShowOnlyInLevelReady();
        break;
    }
    case LEVEL_STATE_FINISH:
        file->aLFN();
        gtUser->addWinLevel(level, x1);
        break;
    case LEVEL_STATE_FAIL:
        gtUser->addFailLevel(level);
        break;
    case LEVEL_STATE_QUIT:
        gtUser->addQuitLevel(level);
        break;
    case LEVEL_STATE_REPLAY:
        gtUser->addReplayLevel(level);
        break;
    default:
        break;
    }

    // A finish opens the next level; any other event only reaches the level itself.
    const int reached = state == LEVEL_STATE_FINISH ? level + 1 : level;
    // With a maximum of 7, finishing level 7 raises it to 8 and so does starting level 8, while
    // starting level 7 again changes nothing. A finish compares with >= because it reaches one
    // level further than the one played.
    const bool raises =
        state == LEVEL_STATE_FINISH ? level >= user->getMaxLevel() : level > user->getMaxLevel();
    if (raises) gtUser->setMaxLv(reached);
    file->setMaxLevel(reached);
    // The current level is the one played, even after a finish, when the level reached is already
    // one higher.
    user->setCurLevel(level);

    const int now = KorvathTool::getCurTimeSec();
    int duration = 0;
    if (state == LEVEL_STATE_START) {
        // A second start without an end in between overwrites the time, so the duration counts
        // from the latest start.
        _curEnterLevelTimeSec = now;
        KorvathSdkHooks::levelStart(level);
        ad::AdTimeCountUtils::getInstance()->setLevelStartTime();
    } else {
        // An end with no recorded entry has no duration to tell.
        duration = _curEnterLevelTimeSec == -1 ? 0 : now - _curEnterLevelTimeSec;
        ad::AdTimeCountUtils::getInstance()->countLevelStartTime();
        static const int kEndResults[] = {0, 0, 1, 2, 3}; // by state: finish 1, fail 2, quit 3
        // The table is indexed by state and covers finish, fail and quit. The range check keeps
        // other states from reading past it, so a replay ends the timing here but calls no
        // levelEnd hook.
        if (state >= LEVEL_STATE_FINISH && state <= LEVEL_STATE_QUIT)
            KorvathSdkHooks::levelEnd(level, kEndResults[state]);
        // Marks that no level is running. After a start at 1000 and an end at 1090 the duration is
        // 90; another end without a new start then reports 0 instead of counting from the old
        // entry.
        _curEnterLevelTimeSec = -1;
        ad::AdWorthEventDataUtils::getInstance()->updatetLastStartLevelTimeStampSeconds();
        if (state == LEVEL_STATE_FAIL) file->addLevelFailNum(level);
        if (state == LEVEL_STATE_QUIT) file->addLevelQuitNum(level);
    }

    // Everything above has already been stored, so leaving here skips the upload and the Unity
    // event scan but no local count.
    if (!isSampledUser()) return;
    postLevelReport(levelType, level, state, duration, x1, x2, x3, x4, x5, text, reportLevel);
}

// Builds the body from two arrays, f for the level and g for the player, plus optional parts. The
// array values carry no names and are known by position alone, so a value inserted in the middle
// would shift all that follow.
void KorvathLevelStatistics::postLevelReport(int levelType, int level, int state, int duration, int x1,
                                             int x2, int x3, int x4, int x5, const std::string& text,
                                             int reportLevel) {
    KorvathFile* file = KorvathFile::getInstance();
    KorvathUserData* user = KorvathUserData::getInstance();
    // Fail, quit and ad click figures are those of the level before this one. For level 1 that
    // means asking the store for level 0.
    const int previous = level - 1;
    const int sinceFirstLaunch = KorvathTool::getIntervalSecForFirstLaunch();
    const int appVersion = user->getAppVersion();
    // Read once, so that the count and the flag derived from it in f agree. Three unsent clicks on
    // level 4 give 3 and 1 in a report for level 5; with no clicks both are 0.
    const int previousClicks = file->getLevelAdClick(previous);

    json11::Json::array f = {level,
                             appVersion,
                             levelType,
                             state,
                             file->getFirstLevelState(levelType, level, state) ? 1 : 0,
                             duration,
                             sinceFirstLaunch,
                             x1,
                             x2,
                             x3,
                             x4,
                             x5,
                             file->getLevelFailNum(previous) >= 1 ? 1 : 0,
                             previousClicks,
                             previousClicks > 0 && file->getLevelAdClickSend(previous) == 0 ? 1 : 0,
                             0,
                             file->getLevelQuitNum(previous) >= 1 ? 1 : 0,
                             0,
                             0,
                             0};
    // The spare values follow the 20 fixed ones, so the first stands at index 20. They are not
    // cleared after sending and go out again until the game sets new ones.
    for (int spare : _levelSpare)
        f.push_back(spare);

    // x5 appears here as well as in f. The 13 fixed values are followed by the player spares and
    // then by five more values, so changing the number of spares moves those last five.
    json11::Json::array g = {user->getRandomUUID(),
                             file->getMaxLevel(),
                             file->getTotalAdShowNum(),
                             file->getTotalInterstitialAdClickNum(),
                             x5,
                             appVersion,
                             sinceFirstLaunch,
                             0,
                             file->getTotalBannerAdClickNum(),
                             file->getTotalInterstitialAdValidClickNum(),
                             file->getTotalInterstitialAdValidClickNum_admob(),
                             file->getTotalInterstitialAdValidClickNum_facebook(),
                             file->getTotalInterstitialAdClickNum_admob()};
    for (int spare : _playerSpare)
        g.push_back(spare);
    g.push_back(static_cast<double>(getUpladReplayFirstTime()));
    g.push_back(levelType);
    g.push_back(user->getFirstAppVersion());
    g.push_back(file->getTotalInterstitialAdClickNum_facebook());
    g.push_back(0);

    // The recording is compressed only when there is text and this level's recording is not yet
    // marked as sent. Otherwise the string stays empty and the "r" key is left out of the object
    // altogether.
    std::string record;
    if (!file->isSendScreenRecordFinished(level) && !text.empty())
        record = KorvathTool::getInstance()->compress(text);

    json11::Json::object object = {
        {"p", KorvathPlatform::getPackageName()}, {"f", f}, {"g", g}, {"rl", reportLevel}};
    // Device details go along until a report has been accepted, which sets this flag in
    // onLevelReportReply.
    if (!file->isDeviceInfoSendFinished_levelStatistics())
        object["h"] =
            json11::Json::array{user->getAndroidVersion(), user->getDeviceName(), user->getDeviceResolution(),
                                user->getCurrentLanguageCode(), user->getCountryCode()};
    if (!record.empty()) object["r"] = record;

    // The callback copies the three numbers, because the reply may come after this call has
    // returned and has to be booked to the level it was sent for.
    KorvathNet::getInstance()->post(
        kLevelReportAct, gatewayBody("203", object),
        [levelType, level, state](const std::string& reply) {
            onLevelReportReply(levelType, level, state, reply);
        },
        kRetries, kRetryDelaySeconds);
    // Started with every report and not tied to its reply, so a refused report does not hold it
    // back.
    UnityEventManager::GetUnityEventManager()->scanUnityEventLogSend();
}

void KorvathLevelStatistics::onLevelReportReply(int levelType, int level, int state,
                                                const std::string& text) {
    // A refused or unreadable reply changes nothing: the first-time mark, the clicks of the level
    // before and the device details all stay due for the next report.
    if (!replyAccepted(text)) return;
    KorvathFile* file = KorvathFile::getInstance();
    file->setFirstLevelState(levelType, level, state);
    file->setLevelAdClickSendFinished(level - 1);
    file->setLevelAdClick(level - 1, 0);
    file->setDeviceInfoSendFinish_levelStatistics(true);
}

// Uploads one replay with its figures. Unlike the level report, it always has an "r" key, empty
// when there is no text, and the reply is only logged, so nothing is remembered for sending again
// later.
void KorvathLevelStatistics::statistics_uploadReplay(int levelType, int level, REPLAY_STATE state,
                                                     const std::string& text, int y1, int y2, int y3, int y4,
                                                     int y5, int y6, int y7, int y8) {
    if (!isSampledUser()) return;
    KorvathUserData* user = KorvathUserData::getInstance();
    // Values are known by position here too, and y2 stands before y1, unlike in the parameter
    // list.
    const json11::Json::array info = {static_cast<double>(getUpladReplayFirstTime()),
                                      user->getRandomUUID(),
                                      user->getAppVersion(),
                                      levelType,
                                      level,
                                      static_cast<int>(state),
                                      y2,
                                      y1,
                                      y3,
                                      y4,
                                      y5,
                                      y6,
                                      y7,
                                      y8};
    const std::string record = text.empty() ? text : KorvathTool::getInstance()->compress(text);
    const json11::Json object =
        json11::Json::object{{"p", KorvathPlatform::getPackageName()}, {"p_i", info}, {"r", record}};
    KorvathNet::getInstance()->post(
        kReplayUploadAct, gatewayBody("301", object),
        [](const std::string& reply) {
            KorvathTool::AdLog("replay upload: %s", replyAccepted(reply) ? "1" : "0");
        },
        kRetries, kRetryDelaySeconds);
}

// Returns the local midnight of the day on which it was first called, in seconds, and keeps it in
// the platform store. Later calls give the same value whatever the date, and 0 there means not set
// yet.
int KorvathLevelStatistics::getUpladReplayFirstTime() {
    const int stored = KorvathPlatform::getLongForKey(kReplayDayKey, 0);
    if (stored != 0) return stored;
    const int now = KorvathTool::getCurTimeSec();
    const std::tm local = KorvathSystem::localTime(static_cast<std::time_t>(now));
    // Takes off the time passed since local midnight: at 14:05:09 that is 50400 + 300 + 9 = 50709
    // seconds.
    const int midnight = now - (local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec);
    KorvathPlatform::setLongForKey(kReplayDayKey, midnight);
    return midnight;
}

void KorvathLevelStatistics::setLevelGameSpareForIndex(int index, int value) {
    // The cast turns a negative index into a very large number, so one comparison rejects both
    // ends of the range. A bad index is ignored without a log line.
    if (static_cast<unsigned>(index) < static_cast<unsigned>(kLevelSpareCount)) _levelSpare[index] = value;
}

// The same rule for the player values, which go into g and also stay until they are overwritten.
void KorvathLevelStatistics::setPlayerGameSpareForIndex(int index, int value) {
    if (static_cast<unsigned>(index) < static_cast<unsigned>(kPlayerSpareCount)) _playerSpare[index] = value;
}
