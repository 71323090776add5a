/*
 * Gathers counters and texts from the running game in one lazily created object and turns them
 * into three JSON uploads. Setters change only memory. Each upload method first asks canSend, then
 * applies its own level or tracking conditions, combines the counters with stored user and device
 * facts, and passes the text to the shared send helper, which encrypts and posts it. Only the user
 * record acts on its reply; the other two drop theirs.
 */
#include "sdk/stats/UserBehaviorData.h"

#include <json11.hpp>

#include <new>

#include "engine/Log.h"
#include "sdk/Tool/KorvathStringHelper.h"
#include "sdk/Tool/KorvathTool.h"
#include "sdk/core/KorvathFile.h"
#include "sdk/core/KorvathNet.h"
#include "sdk/core/KorvathPlatform.h"
#include "sdk/core/KorvathSdkHooks.h"
#include "sdk/core/KorvathUserData.h"

namespace {

constexpr int kUserInfoAct = 4;
constexpr int kGameOutAct = 5;
constexpr int kPlayLevelAct = 6;
constexpr int kRetries = 1;
constexpr int kRetryDelaySeconds = 5;
// Stored value that means the second-day question is still open; secondDayFlag returns any other
// stored value as it is.
constexpr int kUndecided = -2;
constexpr int kSecondsPerDay = 86400;
constexpr float kFarArea = 10000.0f;
const char* const kSkipAnimWatch = "ClickSkipAnimTime";

// The separator goes in only once there is text, so {5, 0, 2} gives "5,0,2" and an empty list
// gives "".
std::string joinInts(std::initializer_list<int> values) {
    std::string text;
    for (int value : values) {
        if (!text.empty()) text += ",";
        text += int2String(value);
    }
    return text;
}

// Text that is not JSON, or JSON without a numeric status of 1, counts as refused; a status of "1"
// as a string is refused too.
bool replyAccepted(const std::string& text) {
    std::string error;
    const json11::Json reply = json11::Json::parse(text, error);
    return error.empty() && reply["status"].is_number() && reply["status"].number_value() == 1;
}

void ignoreReply(const std::string& text) {
    std::string error;
    json11::Json::parse(text, error);
}

} // namespace

UserBehaviorData* UserBehaviorData::_instance = nullptr;

UserBehaviorData* UserBehaviorData::getInstance() {
    // A failed allocation yields null rather than an exception, and the next call tries again.
    if (!_instance) _instance = new (std::nothrow) UserBehaviorData(); // lives as long as the process
    return _instance;
}

UserBehaviorData::UserBehaviorData() {
    engine::log("UserBehaviorData created");
}

// Pointers taken from getInstance before this call dangle afterwards; the next getInstance starts
// with fresh counters.
void UserBehaviorData::forget() {
    delete _instance;
    _instance = nullptr;
}

void UserBehaviorData::setStartButtonTimeMsec(int milliseconds) {
    // -1 marks "not pressed yet". After 1200 a later 3000 is ignored, and the same mark stops the
    // click counter below.
    if (_startButtonTimeMsec == -1) _startButtonTimeMsec = milliseconds;
}

void UserBehaviorData::addClickNumBeforeStartButton() {
    if (_startButtonTimeMsec == -1) ++_clickNumBeforeStartButton;
}

void UserBehaviorData::setSkipStartAnimPosition(int position) {
    _skipStartAnimPosition = position;
    _skipStartAnimTimeMsec = KorvathTool::getInstance()->getIntervalTimeMsecForStart(kSkipAnimWatch);
}

void UserBehaviorData::addCurMoveTimeMsecString(int milliseconds) {
    _moveTimes += int2String(milliseconds) + ",";
}

void UserBehaviorData::resetCurAreaVer2() {
    // The box starts inside out so that the first point sets both corners: (300, 500) becomes
    // minimum and maximum alike. This works for coordinates from 0 to 10000. Without a reset, the
    // next step would go on widening the previous box.
    _areaMin = engine::Vec2(kFarArea, kFarArea);
    _areaMax = engine::Vec2(0.0f, 0.0f);
}

void UserBehaviorData::setCurAreaVec2(const engine::Vec2& point) {
    if (point.x < _areaMin.x) _areaMin.x = point.x;
    if (point.y < _areaMin.y) _areaMin.y = point.y;
    if (point.x > _areaMax.x) _areaMax.x = point.x;
    if (point.y > _areaMax.y) _areaMax.y = point.y;
}

void UserBehaviorData::addLevelInfoForShootStep(int level, int playNumber, const std::string& text) {
    // Level 3 in play 2 has the key 20003. Keys stay distinct while levels are below 10000. Texts
    // are appended and stay after sending, so a second upload of the same play carries them again.
    _stepLogs[level + 10000 * playNumber] += text;
}

std::string UserBehaviorData::getLevelInfoForShootStep(int level, int playNumber) {
    return _stepLogs[level + 10000 * playNumber] + "@";
}

bool UserBehaviorData::canSend() const {
    return KorvathSdkHooks::isUserBehaviorData() && _gameLevelType == kSendLevelType;
}

// Does not check canSend itself, so callers must do so first.
void UserBehaviorData::send(int act, const char* logPrefix, const std::string& json,
                            const std::function<void(const std::string&)>& onReply) {
    KorvathTool::AdLog("%s%s", logPrefix, json.c_str());
    const std::string data = KorvathTool::getInstance()->encrypt(json) + "&test=1";
    KorvathNet::getInstance()->sendHttp(act, data, onReply, kRetries, kRetryDelaySeconds);
}

int UserBehaviorData::secondDayFlag(int now, int firstLaunch) {
    KorvathFile* file = KorvathFile::getInstance();
    const int stored = file->getIs2DayLoginUser();
    if (stored != kUndecided) return stored;
    // Counts calendar days in UTC, not spans of 24 hours: a first launch at 86000 and a call at
    // 86500 are one day apart after 500 seconds.
    const int days = now / kSecondsPerDay - firstLaunch / kSecondsPerDay;
    // Still the first day, or a clock set back: answer 0 but store nothing, so that a later day
    // can decide. The first call on a later day settles it for good, with 1 for the next day and 0
    // for two or more days.
    if (days <= 0) return 0;
    const int flag = days == 1 ? 1 : 0;
    file->setIs2DayLoginUser(flag);
    return flag;
}

void UserBehaviorData::sendUserInfo() {
    engine::log("UserBehaviorData::sendUserInfo");
    if (!canSend()) return;
    KorvathFile* file = KorvathFile::getInstance();
    KorvathUserData* user = KorvathUserData::getInstance();
    const int now = KorvathTool::getCurTimeSec();
    const int firstLaunch = file->getFirstLaunchSec();
    // The usInfo numbers carry no names, so their order is their only meaning. Building the list
    // can also store the second-day flag.
    json11::Json::object object = {
        {"createTime", firstLaunch},
        {"uuid", file->getRandomUUID()},
        {"packname", KorvathPlatform::getPackageName()},
        {"firstVersion", user->getFirstAppVersion()},
        {"usInfo",
         joinInts({now, user->getLoginGameNum(), now - firstLaunch, user->getGameTotalTimeSec(),
                   user->getLevelTotalTimeSec(), file->getMaxLevel(), secondDayFlag(now, firstLaunch)})}};
    // Device details go along with every user record until one reply is accepted, so a lost upload
    // does not lose them.
    if (!file->isDeviceInfoSendFinished())
        object["deviceInfo"] =
            KorvathPlatform::getDeviceName() + "," + KorvathPlatform::getDeviceResolution() + "," +
            KorvathPlatform::getAndroidVersion() + "," + KorvathTool::getCurrentLanguageCode() + "," +
            KorvathPlatform::getCountryCode();
    send(kUserInfoAct, "UserBehaviorData登入数据:", json11::Json(object).dump(),
         [](const std::string& reply) {
             KorvathFile* stored = KorvathFile::getInstance();
             if (replyAccepted(reply) && !stored->isDeviceInfoSendFinished())
                 stored->setDeviceInfoSendFinish(true);
         });
}

void UserBehaviorData::sendGameOutInfo(bool force) {
    engine::log("UserBehaviorData::sendGameOutInfo %d", force ? 1 : 0);
    if (!canSend()) return;
    KorvathFile* file = KorvathFile::getInstance();
    if (force) {
        // A forced call at level 11 leaves tracking as it was, while one at level 10 turns it on
        // and sends. Unforced calls send nothing until a forced call has got past this check.
        if (file->getMaxLevel() > kTrackedMaxLevel) return;
        _gameOutTracked = true;
    } else if (!_gameOutTracked) {
        return;
    }
    KorvathUserData* user = KorvathUserData::getInstance();
    const json11::Json::object object = {
        {"createTime", user->getCurLoginGameTimeSec()},
        {"uuid", file->getRandomUUID()},
        {"packname", KorvathPlatform::getPackageName()},
        {"loginId", user->getLoginGameNum()},
        {"loginInfo", joinInts({_startButtonTimeMsec, _clickNumBeforeStartButton, _skipStartAnimPosition,
                                _skipStartAnimTimeMsec, user->getCurPlayGameTimeSec()})}};
    send(kGameOutAct, "UserBehaviorData游戏外数据:", json11::Json(object).dump(), ignoreReply);
}

void UserBehaviorData::sendPlayLevelInfo() {
    engine::log("UserBehaviorData::sendPlayLevelInfo");
    if (!canSend()) return;
    KorvathUserData* user = KorvathUserData::getInstance();
    const int level = user->getCurLevel();
    const int entered = user->getCurEnterLevelTimeSec();
    // Tests the level being played, not the highest one reached, so a replay of level 5 is still
    // reported for a player far beyond it. An enter time of -1 means there is no level start to
    // report.
    if (level > kTrackedMaxLevel || entered == -1) return;
    const int playNumber = user->getPlayNumForLevel(level);
    // lvInfo holds the step texts, the "@" and then five numbers by position; with no steps logged
    // it looks like "@1,42,3,30,5".
    const json11::Json::object object = {{"createTime", entered},
                                         {"uuid", KorvathFile::getInstance()->getRandomUUID()},
                                         {"packname", KorvathPlatform::getPackageName()},
                                         {"lvId", level},
                                         {"playId", playNumber},
                                         {"loginId", user->getLoginGameNum()},
                                         {"lvInfo", getLevelInfoForShootStep(level, playNumber) +
                                                        joinInts({_gameState, _playLevelTimeSec, _levelStar,
                                                                  _shootBubbleNum, _remainShootBubbleNum})}};
    send(kPlayLevelAct, "UserBehaviorData游戏内数据:", json11::Json(object).dump(), ignoreReply);
}
