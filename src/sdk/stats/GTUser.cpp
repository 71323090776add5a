/*
 * Collects a player's statistics (uses, play time, levels, ads, gems, purchases) in a saved record
 * and uploads them. Events find or create the day record of now through _loadCurrentDayIndex(),
 * change it and the running totals, and many then end in _sendDataToServer(), which books elapsed
 * play time, saves, and uploads if its checks pass. Prop and purchase records travel separately,
 * through stored lists that shrink only when a reply accepts them. setup() has to run first, since
 * without its record most methods do nothing or return 0. Replies arrive later and are matched to
 * the instance that asked by _generation.
 */
#include "sdk/stats/GTUser.h"

#include <climits>
#include <new>
#include <set>
#include <utility>

#include "base/SaturatingInt.h"
#include "engine/Log.h"
#include "engine/UserDefault.h"
#include "sdk/AdSource/AdSourceUtils.h"
#include "sdk/Tool/KorvathDayCount.h"
#include "sdk/Tool/KorvathStringHelper.h"
#include "sdk/Tool/KorvathTool.h"
#include "sdk/core/GameToolNet.h"
#include "sdk/core/KorvathFile.h"
#include "sdk/core/KorvathPlatform.h"
#include "sdk/core/KorvathSystem.h"
#include "sdk/core/KorvathUserData.h"
#include "sdk/core/NetAct.h"
#include "sdk/core/ServerSendController.h"
#include "sdk/stats/DeviceIdUtils.h"
#include "sdk/stats/GTDataProp.h"
#include "sdk/stats/GTDataPurchase.h"
#include "sdk/stats/KorvathRetained.h"
#include "sdk/stats/QorGoogleAnalytics.h"
#include "sdk/worth/AdWorthDataUtils.h"
#include "sdk/worth/AdWorthEventDataUtils.h"
#include "sdk/worth/AdWorthLogSender.h"
#include "sdk/worth/AdWorthUtils.h"

namespace gtuser2 {

namespace {
// Names in the settings store. Values saved under a name are no longer found once the name
// changes, so these stay as they are.
constexpr const char* kLastLevelKey = "user_data_gt_last_startLevel_201";
constexpr const char* kLastLevelStateKey = "user_data_gt_last_startLevel_finishState_201";
// Saved as a pair with the count below: the count holds only for the day index stored beside it,
// and _initTodaySendCount() discards it for another day.
constexpr const char* kTodayIndexKey = "user_date_gt_today_index";
constexpr const char* kTodayCountKey = "user_date_gt_today_send_to_server_count";
constexpr const char* kSubmitMigratedKey = "user_date_gt_is_updated_hasSubmit";
constexpr const char* kUnsentPropsKey = "user_data_gt_unsendList_prop_202";
constexpr const char* kUnsentPurchasesKey = "user_data_gt_unsendList_purchase_203";
// A use begins when the app comes back after more than this long in the background.
constexpr int kNewUseSeconds = 120;
// Uploads after the first day are at least this far apart.
constexpr int kUploadSpacingSeconds = 120;
// A day is sent along with the first uploads of this many later days.
constexpr int kSubmitDone = 2;
// While today's accepted uploads number 0 to 5, an upload may carry earlier days too; from 6 on it
// carries today alone.
constexpr int kTodayOnlyAfter = 5;

engine::UserDefault* settings() {
    return engine::UserDefault::getInstance();
}

std::string withoutQuotes(const std::string& text) {
    return replaceString(text, "'", "");
}

// Reads a saved JSON array. Missing text, text that does not parse and JSON that is not an array
// come back as an empty list, so callers can append to the result without checking it.
std::vector<json11::Json> storedList(const char* key) {
    const std::string text = settings()->getStringForKey(key, "");
    if (text.empty()) return {};
    std::string error;
    const json11::Json json = json11::Json::parse(text, error);
    if (!error.empty() || !json.is_array()) return {};
    return json.array_items();
}

void storeList(const char* key, const std::vector<json11::Json>& list) {
    settings()->setStringForKey(key, json11::Json(list).dump());
}

// Whether a reply accepted the records it answers: JSON whose "status" is the number 1, and an
// "info" other than "timeout", which asks for them again.
bool acceptsRecords(const std::string& reply) {
    std::string error;
    // Indexing a missing field in json11 gives a null value and does not fail, so a reply without
    // "status" is simply refused. A "status" sent as the text "1" is refused too.
    const json11::Json json = json11::Json::parse(reply, error);
    if (!error.empty() || !json["status"].is_number() || json["status"].number_value() != 1) return false;
    // A reply with no "data" or "info" yields an empty string here and so counts as acceptance;
    // {"status":1} alone is enough.
    return json["data"]["info"].string_value() != "timeout";
}

// The stored records without those that a reply accepted (matched by their auto index).
void dropAccepted(const char* key, const std::vector<json11::Json>& sent) {
    // The indexes of the records that went out with the answered request, held as a set for quick
    // lookup.
    std::set<int> accepted;
    for (const json11::Json& record : sent)
        accepted.insert(record["ai"].int_value());
    std::vector<json11::Json> kept;
    // The store is read again because records may have been added since the request left. With 4,
    // 5 and 6 stored and a request that carried 4 and 5, record 6 stays for a later send.
    for (const json11::Json& record : storedList(key))
        if (!accepted.count(record["ai"].int_value())) kept.push_back(record);
    if (kept.empty())
        settings()->setStringForKey(key, "");
    else
        storeList(key, kept);
}
} // namespace

GTUser* GTUser::_instance = nullptr;
// Raised by forget(). Requests copy the value when they leave, and a reply whose copy no longer
// matches is ignored.
int GTUser::_generation = 0;

// Creates the instance on first use, and again on the first call after forget(). The allocation
// does not throw, so the result is null if memory runs out.
GTUser* GTUser::getInstance() {
    if (!_instance) _instance = new (std::nothrow) GTUser(); // lives as long as the process
    return _instance;
}

GTUser::GTUser() {
    engine::log("gtuser2::GTUser created");
}

// Drops the instance together with its reference to the user record. Pointers got earlier from
// getInstance() dangle afterwards, and raising the generation keeps replies still under way from
// touching the next instance.
void GTUser::forget() {
    if (_instance && _instance->_user) _instance->_user->release();
    delete _instance;
    _instance = nullptr;
    ++_generation;
}

int64_t GTUser::nowMillis() {
    return static_cast<int64_t>(KorvathSystem::wallClock() * 1000.0);
}

// --- lifecycle ------------------------------------------------------------------------------------

void GTUser::setup(int group) {
    engine::log("gtuser2::GTUser::setup %d", group);
    // A repeated setup() gives back the reference to the previous record before loading a new one.
    if (_user) _user->release();
    _user = GTDataUser::create();
    if (!_user) return;
    // This reference is held until forget() or the next setup() releases it.
    _user->retain();
    // The old pointer led into the record just released; _loadCurrentDayIndex() below sets it
    // anew.
    _today = nullptr;
    const std::string deviceId = DeviceIdUtils::getDeviceId();
    for (const std::string& entry : _blacklist) {
        if (entry != deviceId) continue;
        _blacklisted = true;
        KorvathFile::getInstance()->setGTStatisticsUser(false);
        break;
    }
    _group = group;
    // Set after create() has loaded the saved data, so the group passed in wins over the saved
    // one.
    _user->userGroup = group;
    if (_loadCurrentDayIndex()) _today->loginGame();
    _lastSuccessTime = 0;
    // Zero marks a fresh launch, which _checkOnResumeTimeCount() below counts as a new use.
    _pauseTime = 0;
    _lastTimeCheck = getTime();
    // The last level and its result outlive the process, so a level cut off by a kill can still be
    // reported. Level -1 means that none was ever started.
    _lastStartLevel = {settings()->getIntegerForKey(kLastLevelKey, -1),
                       settings()->getIntegerForKey(kLastLevelStateKey, 0), 0};
    // In both millisecond clocks -1 means not running.
    _levelStartMs = -1;
    _pauseStartMs = -1;
    _pausedMs = 0;
    // Needs _pauseTime at 0 and _lastStartLevel already loaded, because the new use it counts also
    // notes the level at which the previous one stopped.
    _checkOnResumeTimeCount();
    _checkIsUpdatedOldUserSubmitCount();
    _initTodaySendCount();
}

void GTUser::onPause() {
    engine::log("gtuser2::GTUser::onPause");
    if (!_user) return;
    // _checkOnResumeTimeCount() measures the time in the background from here.
    _pauseTime = getTime();
    if (_loadCurrentDayIndex()) {
        _today->loginGame();
        _pauseStartMs = nowMillis();
    }
    // Books the play time up to this moment and saves it, so that a kill in the background does
    // not lose it.
    _sendDataToServer();
}

void GTUser::onResume() {
    engine::log("gtuser2::GTUser::onResume");
    if (!_user) return;
    // Has to come before the upload: it moves _lastTimeCheck to now, and without that
    // _sendDataToServer() would book the time in the background as play.
    _checkOnResumeTimeCount();
    _sendDataToServer();
}

// Makes _dayIndex and _today match the clock and creates the day record if there is none. Callers
// use _today only after a true result: outside the 730 slots, or when no record can be created, it
// is null. Since midnight may pass between two events, the methods call this anew instead of
// relying on an earlier result.
bool GTUser::_loadCurrentDayIndex() {
    if (!_user) return false;
    const int now = getTime();
    // Counts calendar days, not spans of 24 hours: a first login at 23:50 makes 00:10 that night
    // day 1.
    _dayIndex = localDayTo19000101(now) - localDayTo19000101(_user->firstLoginTime);
    // Unsigned, so that a clock set before the first login day is out of range too.
    if (static_cast<unsigned>(_dayIndex) >= static_cast<unsigned>(GTDataUser::kDayCount)) {
        _today = nullptr;
        return false;
    }
    _user->currentDayIndex = _dayIndex;
    _today = _user->getDay(_dayIndex);
    if (!_today) {
        GTDataDay* day = GTDataDay::create();
        if (!day) return false;
        _user->setDay(_dayIndex, day);
        _today = day;
        // A newly created day has no accepted uploads yet. The zero is saved at once, together
        // with the new index.
        _todaySendCount = 0;
        _saveTodaySendCount();
    }
    return true;
}

// Counts one use for the day and in total, and notes the last started level with its state; state
// 0 there means that the level had no result yet.
void GTUser::_addGameCount() {
    if (!_loadCurrentDayIndex()) return;
    _today->loginGame();
    ++_today->useCount;
    ++_user->totalUseCount;
    _today->interruptedLevels.push_back({_lastStartLevel.level, _lastStartLevel.state, 0});
    _saveToFile();
}

void GTUser::_checkOnResumeTimeCount() {
    const int now = getTime();
    const int diff = now - _pauseTime;
    KorvathTool::Log("on resume: time diff = %d", diff);
    // Only setup() leaves _pauseTime at 0. After that a use is counted by the gap: paused at 1000
    // and resumed at 1120 is the same use, resumed at 1121 is a new one.
    if (_pauseTime == 0) {
        KorvathTool::Log("on resume: 重新启动游戏， 次数+1");
        _addGameCount();
    } else if (diff > kNewUseSeconds) {
        KorvathTool::Log("on resume: 120S以上后台返回， 次数+1");
        _addGameCount();
    }
    _lastTimeCheck = now;
    // Set to now rather than 0, so that a second resume with no pause between is measured from
    // this one and is not taken for a fresh launch.
    _pauseTime = now;
    // Adds the pause to the time that _getLevelSeconds() takes off the level. Clearing the mark
    // keeps the same pause from being added twice.
    if (_pauseStartMs != -1) {
        _pausedMs += nowMillis() - _pauseStartMs;
        _pauseStartMs = -1;
    }
}

// Books the seconds since the last check as play. Because _sendDataToServer() calls it, play time
// grows in steps from event to event, with no timer of its own.
void GTUser::_checkUserTimeAndCount() {
    const int now = getTime();
    const int diff = now - _lastTimeCheck;
    // A gap of a day or more, or a clock set back, is no play.
    if (diff >= 1 && diff <= 86399) _addGameTime(diff);
    // Moved on even when the gap was rejected; otherwise one bad gap would be measured again at
    // the next check and grow.
    _lastTimeCheck = now;
}

// Adds the seconds to the day of now and to the total. A gap that spans midnight goes wholly to
// the new day.
void GTUser::_addGameTime(int seconds) {
    if (!_loadCurrentDayIndex()) return;
    KorvathTool::Log("增加用户使用的时长:%d", seconds);
    _today->loginGame();
    _today->playSeconds += seconds;
    _user->totalMin += seconds;
    _saveToFile();
}

void GTUser::_saveToFile() {
    if (_user) settings()->setStringForKey(GTDataUser::kSavedKey, _user->toJsonString());
}

void GTUser::_saveLastLevelInfo() {
    settings()->setIntegerForKey(kLastLevelKey, _lastStartLevel.level);
    settings()->setIntegerForKey(kLastLevelStateKey, _lastStartLevel.state);
}

// --- levels ---------------------------------------------------------------------------------------

void GTUser::addStartLevel(int level) {
    KorvathTool::Log("add start level: %d", level);
    ad::AdWorthLogSender::getInstance()->onLevelStart(level);
    qorAnalytics::QorGoogleAnalytics::getInstance()->onLevelStart(level);
    if (!_loadCurrentDayIndex()) return;
    _today->loginGame();
    ++_today->startCount;
    // The entry starts with state 0 and no seconds; _levelResult() fills them in later. It is
    // added before the upload below so that the upload can include it.
    _today->levels.push_back({level, 0, 0});
    _sendDataToServer();
    // _levelResult() compares its level with this one to decide whether the last entry in the
    // day's list is the one to complete.
    _lastStartLevel = {level, 0, 0};
    _saveLastLevelInfo();
    // The level clock starts afresh here, and pauses from before this level are dropped with it.
    _levelStartMs = nowMillis();
    _pauseStartMs = -1;
    _pausedMs = 0;
}

// Whole seconds played since addStartLevel(), without pauses: started at 10000 ms, now 75500 ms
// with 5000 ms paused gives 60500 / 1000 = 60. Reading stops the clock, so a second result without
// a new start gets 0.
int GTUser::_getLevelSeconds() {
    int seconds = 0;
    if (_levelStartMs != -1) seconds = static_cast<int>((nowMillis() - _levelStartMs - _pausedMs) / 1000);
    _levelStartMs = -1;
    _pauseStartMs = -1;
    _pausedMs = 0;
    return seconds;
}

// Shared path of the four level results. The state is 1 for a win, 2 for a fail, 3 for a replay
// and 4 for a quit, and it serves as the index into the counters below; entry 0 is null, so state
// 0 must not be passed.
void GTUser::_levelResult(int level, int state, int value, const char* logText) {
    KorvathTool::Log("%s", logText);
    // Taken before the day check, so that the clock is stopped and the analytics call gets its
    // seconds even when no day record is available.
    const int seconds = _getLevelSeconds();
    qorAnalytics::QorGoogleAnalytics::getInstance()->onLevelEnd(level, state, seconds, value);
    if (!_loadCurrentDayIndex()) return;
    _today->loginGame();
    int* const counters[] = {nullptr, &_today->winCount, &_today->failCount, &_today->replayCount,
                             &_today->quitCount};
    ++*counters[state];
    if (level == _lastStartLevel.level) {
        // The list can be empty when the level was started before midnight and ends on a new day.
        // The counter above still goes up then.
        if (!_today->levels.empty()) {
            _today->levels.back().state = state;
            _today->levels.back().seconds = seconds;
        }
        _lastStartLevel.state = state;
        _saveLastLevelInfo();
    }
    _sendDataToServer();
}

void GTUser::addWinLevel(int level, int value) {
    _levelResult(level, 1, value, "add win level");
}

void GTUser::addFailLevel(int level) {
    _levelResult(level, 2, 0, "add fail level");
}

void GTUser::addReplayLevel(int level) {
    _levelResult(level, 3, 0, "add replay level");
}

void GTUser::addQuitLevel(int level) {
    _levelResult(level, 4, 0, "add quit level");
}

// Stores the value as given, without comparing it with the old one, and needs no day record.
void GTUser::setMaxLv(int level) {
    if (!_user) return;
    _user->maxLevel = level;
    _saveToFile();
}

// --- ad placements --------------------------------------------------------------------------------

void GTUser::shouldDisplayPlacement(const std::string& name) {
    KorvathFile::getInstance()->aASSN();
    // The request is counted first whatever the network state, then a second time in its own tally
    // if the network is up. The two numbers together show how many requests fell in offline time.
    if (_loadCurrentDayIndex()) {
        KorvathTool::Log("广告准备展示：%s", name.c_str());
        KorvathTool::Log("GT2_shouldDisplayPlacement: %s", name.c_str());
        _today->shouldDisplayPlacement(name);
        _saveToFile();
    }
    if (!KorvathPlatform::isNetworkAvailable()) return;
    KorvathTool::Log("广告准备展示(网络判断后)：%s", name.c_str());
    KorvathTool::Log("GT2_netShouldDisplayPlacement: %s", name.c_str());
    if (_loadCurrentDayIndex()) _today->netShouldDisplayPlacement(name);
    qorAnalytics::QorGoogleAnalytics::getInstance()->onInternetOKShouldShowAd(name);
    _saveToFile();
}

void GTUser::cancelDisplayPlacement(const std::string& name) {
    if (!KorvathPlatform::isNetworkAvailable()) return;
    KorvathTool::Log("广告准备展示取消：%s", name.c_str());
    KorvathTool::Log("GT2_cancelDisplayPlacement: %s", name.c_str());
    if (!_loadCurrentDayIndex()) return;
    _today->cancelDisplayPlacement(name);
    _saveToFile();
}

void GTUser::hasDisplayPlacement(const std::string& name, bool inHouse, const std::string& /*adapterKey*/) {
    KorvathTool::Log("广告展示成功：%s", name.c_str());
    KorvathTool::Log("GT2_hasDisplayPlacement: %s", name.c_str());
    if (!_loadCurrentDayIndex()) return;
    _today->hasDisplayPlacement(name);
    // An in-house ad counts in both tallies of the day, but only once in totalAdShow.
    if (inHouse) _today->korvathDisplayPlacement(name);
    ++_user->totalAdShow;
    _saveToFile();
}

void GTUser::clickPlacement(const std::string& name) {
    KorvathTool::Log("广告点击成功：%s", name.c_str());
    KorvathTool::Log("GT2_clickPlacement: %s", name.c_str());
    if (!_loadCurrentDayIndex()) return;
    _today->clickPlacement(name);
    _saveToFile();
}

void GTUser::korvathDisplayPlacement(const std::string& name) {
    KorvathTool::Log("内推展示成功：%s", name.c_str());
    KorvathTool::Log("GT2_korvathDisplayPlacement: %s", name.c_str());
    if (!_loadCurrentDayIndex()) return;
    _today->korvathDisplayPlacement(name);
    _saveToFile();
}

// --- gems, custom values, debug text --------------------------------------------------------------

bool GTUser::_onToday(const std::function<void(GTDataUser&, GTDataDay&)>& change, bool saveFirst) {
    if (!_loadCurrentDayIndex()) return false;
    _today->loginGame();
    change(*_user, *_today);
    // The change is saved without this as well, since _sendDataToServer() saves before it decides
    // on an upload; the flag adds a save before play time is booked.
    if (saveFirst) _saveToFile();
    _sendDataToServer();
    return true;
}

// Spending 50 from a balance of 200 leaves 150 and adds 50 to both the total and the day's
// spending.
void GTUser::userCostGem(int n) {
    _onToday(
        [n](GTDataUser& user, GTDataDay& today) {
            user.gemCount -= n;
            user.totalCostGem += n;
            today.gemsSpent += n;
        },
        false);
}

void GTUser::userGotGem(int n) {
    _onToday([n](GTDataUser& user, GTDataDay&) { user.gemCount += n; }, false);
}

void GTUser::userAlterGem(int n) {
    // Negating INT_MIN overflows an int, so INT_MAX stands in for it. A change of 0 matches
    // neither line and causes no save or upload.
    if (n < 0) userCostGem(n == INT_MIN ? INT_MAX : -n);
    if (n > 0) userGotGem(n);
}

void GTUser::customInt(int type, int value) {
    _onToday(
        [type, value](GTDataUser& user, GTDataDay&) {
            int* const slots[] = {&user.customInt1, &user.customInt2, &user.customInt3, &user.customInt4,
                                  &user.customInt5};
            // A type outside 1 to 5 changes no value, though the save and the upload attempt still
            // follow.
            if (type >= 1 && type <= 5) *slots[type - 1] = value;
        },
        true);
}

void GTUser::customInt3add(int n) {
    _onToday([n](GTDataUser& user, GTDataDay&) { user.customInt3 += n; }, true);
}

void GTUser::customInt4add(int n) {
    _onToday([n](GTDataUser& user, GTDataDay&) { user.customInt4 += n; }, true);
}

void GTUser::customInt5add(int n) {
    _onToday([n](GTDataUser& user, GTDataDay&) { user.customInt5 += n; }, true);
}

void GTUser::setCustomInt3(int value) {
    _onToday([value](GTDataUser& user, GTDataDay&) { user.customInt3 = value; }, true);
}

void GTUser::setCustomInt4(int value) {
    _onToday([value](GTDataUser& user, GTDataDay&) { user.customInt4 = value; }, true);
}

void GTUser::setCustomInt5(int value) {
    _onToday([value](GTDataUser& user, GTDataDay&) { user.customInt5 = value; }, true);
}

void GTUser::updateCustomIntDic(int key, int value) {
    _onToday([key, value](GTDataUser& user, GTDataDay&) { user.customInts[key] = value; }, true);
}

// Entries with value 0 are skipped and leave the stored value as it was, while the overload for a
// single key does store a 0. If nothing remains, there is no save or upload.
void GTUser::updateCustomIntDic(const std::map<int, int>& values) {
    std::map<int, int> taken;
    for (const auto& entry : values)
        if (entry.second != 0) taken.insert(entry);
    if (taken.empty()) return;
    _onToday(
        [&taken](GTDataUser& user, GTDataDay&) {
            for (const auto& entry : taken)
                user.customInts[entry.first] = entry.second;
        },
        false);
}

void GTUser::dbgInfo(const std::string& text) {
    const std::string cleaned = withoutQuotes(text);
    _onToday([&cleaned](GTDataUser& user, GTDataDay&) { user.dbg = cleaned; }, true);
}

// Works on the user record alone, so the text is kept even when the clock is outside the day
// slots.
void GTUser::appendDbgInfo(const std::string& text) {
    if (!_user) return;
    _user->dbg += withoutQuotes(text);
    _saveToFile();
    _sendDataToServer();
}

// --- purchases and props --------------------------------------------------------------------------

void GTUser::purchase(int pltid, int pid, float pm, int lsl, const std::map<int, int>& props, int ci1,
                      int ci2) {
    KorvathPlatform::logPurchaseEvent(static_cast<double>(pm), "USD");
    if (!_loadCurrentDayIndex()) return;
    ad::AdWorthEventDataUtils::getInstance()->updatePurchaseIncreaseValue(pm);
    // The unsent records are put in front of the new ones, because _sendProps() replaces the
    // stored list with what it is given.
    std::vector<json11::Json> propList = _getUnsendProps();
    std::vector<int> indexes;
    for (const auto& entry : props) {
        GTDataProp* record = GTDataProp::create(pltid, entry.first, entry.second, {}, ci1, ci2, lsl,
                                                _dayIndex, _user->totalMin, _user->firstLoginTime);
        if (!record) continue;
        propList.push_back(record->toJson());
        // The purchase record below lists these indexes, which ties it to the props it delivered.
        indexes.push_back(record->ai);
        _user->props[entry.first] += entry.second;
    }
    // Noted at the first payment only. If the current and the maximum level are both 0, the field
    // stays 0 and the next payment tries again.
    if (_user->firstPayLv == 0) {
        KorvathUserData* userData = KorvathUserData::getInstance();
        _user->firstPayLv = userData->getCurLevel() != 0 ? userData->getCurLevel() : userData->getMaxLevel();
    }
    _user->totalPay += pm;
    ++_user->totalPayCount;
    _today->loginGame();
    _today->paySum += pm;
    ++_today->payCount;
    _sendDataToServer();
    // _sendPurchases() has no such check of its own, so it is made here, before purchase records
    // are built or stored.
    if (!_isGTStatisticsUser()) return;
    _sendProps(propList);
    std::vector<json11::Json> purchaseList = _getUnsendPurchases();
    if (GTDataPurchase* record = GTDataPurchase::create(pltid, pid, pm, indexes, ci1, ci2, lsl, _dayIndex,
                                                        _user->totalMin, _user->firstLoginTime))
        purchaseList.push_back(record->toJson());
    _sendPurchases(purchaseList);
}

// Records a change of one prop together with related changes. The related records are created
// first, because the main record carries their indexes.
void GTUser::updatePropNum(int pltid, int pid, int pc, int lsl, const std::map<int, int>& related, int ci1,
                           int ci2) {
    if (!_loadCurrentDayIndex()) return;
    std::vector<json11::Json> propList = _getUnsendProps();
    std::vector<int> indexes;
    for (const auto& entry : related) {
        GTDataProp* record = GTDataProp::create(pltid, entry.first, entry.second, {}, ci1, ci2, lsl,
                                                _dayIndex, _user->totalMin, _user->firstLoginTime);
        if (!record) continue;
        propList.push_back(record->toJson());
        indexes.push_back(record->ai);
    }
    if (GTDataProp* record = GTDataProp::create(pltid, pid, pc, indexes, ci1, ci2, lsl, _dayIndex,
                                                _user->totalMin, _user->firstLoginTime))
        propList.push_back(record->toJson());
    _sendProps(propList);
    _today->loginGame();
    // If the prop also occurs in the related map, both amounts are added to its total.
    _user->props[pid] += pc;
    for (const auto& entry : related)
        _user->props[entry.first] += entry.second;
    _sendDataToServer();
}

// --- totals ---------------------------------------------------------------------------------------

int GTUser::getUserTotalUseCount() const {
    return _user ? _user->totalUseCount : 0;
}

// Counts the day slots marked as logged in, so days on which the game was not opened do not count.
int GTUser::getUserTotalUseDays() const {
    if (!_user) return 0;
    int days = 0;
    for (int slot = 0; slot < GTDataUser::kDayCount; ++slot) {
        const GTDataDay* day = _user->getDay(slot);
        if (day && day->login) ++days;
    }
    return days;
}

float GTUser::getUserTotalPaySum() const {
    return _user ? _user->totalPay : 0;
}

int GTUser::getUserTotalPayCount() const {
    return _user ? _user->totalPayCount : 0;
}

int GTUser::getUserTotalCostGems() const {
    return _user ? _user->totalCostGem : 0;
}

// Gems received are worked out, not stored: what is left plus what was spent, so 150 left and 50
// spent means 200 received.
int GTUser::getUserTotalGotGems() const {
    return _user ? _user->totalCostGem + _user->gemCount : 0;
}

bool GTUser::isOneDayUserLoginAndPlay(int day) const {
    if (!_user || day < 0 || day > _user->currentDayIndex) return false;
    const GTDataDay* record = _user->getDay(day);
    if (!record || !record->login) return false;
    // Needs at least two level events: one start with one win passes, a lone start does not.
    return record->startCount + record->winCount + record->failCount + record->replayCount +
               record->quitCount >
           1;
}

int GTUser::getTodayGameTime() const {
    // _dayIndex keeps its computed value even when that is out of range, and before setup() there
    // is no record, so both are checked here.
    if (!_user || static_cast<unsigned>(_dayIndex) >= static_cast<unsigned>(GTDataUser::kDayCount)) return 0;
    const GTDataDay* today = _user->getDay(_dayIndex);
    return today ? today->playSeconds : 0;
}

int GTUser::getTotalGameTime() const {
    if (!_user || static_cast<unsigned>(_dayIndex) >= static_cast<unsigned>(GTDataUser::kDayCount)) return 0;
    return _user->totalMin;
}

// --- uploads --------------------------------------------------------------------------------------

bool GTUser::_isGTStatisticsUser() const {
    if (KorvathFile::getInstance()->getGTStatisticsUserState() > 0) return true;
    KorvathTool::Log("不是GT统计用户");
    return false;
}

void GTUser::_sendDataToServer() {
    if (!_user) return;
    // Play time is booked first so that the save and the payload include it. The save itself does
    // not depend on the upload checks that follow.
    _checkUserTimeAndCount();
    _saveToFile();
    if (!_loadCurrentDayIndex() || !ServerSendController::getInstance()->isSendCheckOk(1)) return;
    settings()->setIntegerForKey("gtu2128919_r_1", getUserTotalUseCount());
    settings()->setIntegerForKey("gtu2128919_r_2", getUserTotalUseDays());
    // Passing through an int keeps at most three decimals of the sum.
    settings()->setFloatForKey(
        "gtu2128919_r_3",
        static_cast<float>(saturating::toInt(static_cast<double>(getUserTotalPaySum()) * 1000) / 1000.0));
    settings()->setIntegerForKey("gtu2128919_r_4", getUserTotalPayCount());
    settings()->setIntegerForKey("gtu2128919_r_5", getUserTotalCostGems());
    settings()->setIntegerForKey("gtu2128919_r_6", getUserTotalGotGems());
    adsource::AdSourceUtils::getInstance()->requestAllSource();
    KorvathRetained::getInstance()->resetSendDay();
    KorvathRetained::getInstance()->handSendRequest();
    // The settings values and the requests above also happen for users outside the statistics;
    // only the payload below is limited to them.
    if (!_isGTStatisticsUser()) return;

    // The reply handler gets this same list, so that exactly the days that were sent are counted
    // as submitted.
    const std::vector<int> days = _takeSendDayIndex();
    const GTDataUser& user = *_user;
    // Totals go along with the day records. "tm" is in minutes, so 90 seconds become 1.5, and
    // "ci1" and "ci2" come from the ad worth data, not from customInt1 and customInt2.
    json11::Json::object payload{
        {"days", _makeSendDaysData(days)},
        {"pps", user.getPropsString()},
        {"dcl", _user->getCustomIntsString()},
        {"flt", user.firstLoginTime},
        {"llt", getTime()},
        {"di", DeviceIdUtils::getDeviceId()},
        {"ruid", user.randomUUID},
        {"lg", user.languageCode},
        {"cnt", ad::AdWorthUtils::getInstance()->country},
        {"lv", user.maxLevel},
        {"up", user.userGroup},
        {"pck", user.packageName},
        {"fst", user.firstAppVersion},
        {"lst", user.appVersion},
        {"device", user.deviceName},
        {"screen", user.screen},
        {"osVersion", user.osVersion},
        {"channel", adsource::AdSourceUtils::getInstance()->getCurrentChannel()},
        {"sc", adsource::AdSourceUtils::getInstance()->getCurrentSubChannelFrom()},
        {"md", user.currentDayIndex},
        {"tm", user.totalMin / 60.0},
        {"tuc", user.totalUseCount},
        {"tas", user.totalAdShow},
        {"v", 203},
        {"tp", static_cast<double>(user.totalPay)},
        {"tpc", user.totalPayCount},
        {"fpl", user.firstPayLv},
        {"gc", user.gemCount},
        {"tcg", user.totalCostGem},
        {"ci1", ad::AdWorthDataUtils::getInstance()->getUserTotalAdShow()},
        {"ci2", saturating::toInt(
                    static_cast<double>(ad::AdWorthDataUtils::getInstance()->getUserTotalAdWorth()) * 1000)},
        {"ci3", user.customInt3},
        {"ci4", user.customInt4},
        {"ci5", user.customInt5},
        {"dbg", user.dbg},
    };
    const std::string text = json11::Json(payload).dump();
    // No spacing applies on day 0. Later the time runs from the last accepted upload, so a failed
    // one may be repeated at the next event, and after setup() the first is free to go.
    const bool heldBack = getTime() - _lastSuccessTime < kUploadSpacingSeconds && _dayIndex > 0;
    // Nothing is queued when an upload is skipped: the record is already saved, and the next
    // payload is built from its state at that time.
    if (text == _lastUploadedPayload || heldBack) {
        _pendingPayload.clear();
        return;
    }
    KorvathTool::Log("sending gt2 saved data : %s", text.c_str());
    _pendingPayload = text;
    // Copied for the reply, which may come after midnight, when _dayIndex has moved on, or after
    // forget(). For the same reason the handler goes through _instance and does not capture this.
    const int dayIndex = _dayIndex;
    const int generation = _generation;
    GameToolNet::getInstance()->sendHttp(
        NET_ACT_USER_STATISTICS, GameToolNet::getInstance()->encrypt(text),
        [dayIndex, days, generation](const std::string& reply) {
            if (generation == _generation && _instance) _instance->_onUserDataReply(dayIndex, days, reply);
        },
        0, 5);
}

// Today's slot is among the days while its own submit value is low, along with earlier slots whose
// value is 0, 1 or 2. Once enough uploads were accepted today, only today is sent, which keeps
// later payloads small.
std::vector<int> GTUser::_takeSendDayIndex() const {
    if (_todaySendCount > kTodayOnlyAfter) return {_dayIndex};
    std::vector<int> days;
    for (int slot = 0; slot <= _dayIndex && slot < GTDataUser::kDayCount; ++slot)
        if (_user->submit[static_cast<size_t>(slot)] <= kSubmitDone) days.push_back(slot);
    return days;
}

json11::Json::object GTUser::_makeSendDaysData(const std::vector<int>& days) const {
    json11::Json::object data;
    for (int slot : days) {
        const GTDataDay* day = _user->getDay(slot);
        // Slots without a record add nothing to the payload but stay in the list of days, so their
        // submit values rise too and they drop out of later lists.
        if (!day) continue;
        std::string text = day->toJsonString();
        // The key is the slot number as text, and the value is the day's JSON as a string, not as
        // a nested object.
        if (text.size() >= 2) data[int2String(slot)] = std::move(text);
    }
    return data;
}

void GTUser::_onUserDataReply(int dayIndex, const std::vector<int>& days, const std::string& reply) {
    KorvathTool::Log("GT2_Response: %s", reply.c_str());
    std::string error;
    const json11::Json json = json11::Json::parse(reply, error);
    // After a refusal the submit values stay as they are, so the same days remain due for a later
    // upload.
    if (!error.empty() || !json["status"].is_number() || json["status"].number_value() != 1) {
        _pendingPayload.clear();
        return;
    }
    // Comes before the save below, so that the raised submit values are stored with the record.
    _addSubmitCount(dayIndex, days);
    _lastUploadedPayload = _pendingPayload;
    _lastSuccessTime = getTime();
    _saveToFile();
    ServerSendController::getInstance()->onSendSuccess(1);
}

void GTUser::_addSubmitCount(int day, const std::vector<int>& days) {
    if (!_user) return;
    // The day of now, not of the last event: a reply after local midnight belongs to no day.
    const int today = localDayTo19000101(getTime()) - localDayTo19000101(_user->firstLoginTime);
    if (day != today || day != _user->currentDayIndex) return;
    // Only the first accepted upload of a day raises the earlier slots, and never today's own.
    // With uploads accepted on days 1, 2 and 3, slot 0 goes from 0 to 3, which is above
    // kSubmitDone, and is left out from day 4 on.
    if (_todaySendCount == 0)
        for (int slot : days)
            if (slot != day && slot >= 0 && slot < GTDataUser::kDayCount)
                ++_user->submit[static_cast<size_t>(slot)];
    ++_todaySendCount;
    _saveTodaySendCount();
}

// Carries today's count over a restart. Without it each launch would start from 0, and the earlier
// slots would be raised again on the same day.
void GTUser::_initTodaySendCount() {
    if (settings()->getIntegerForKey(kTodayIndexKey, 0) == _dayIndex) {
        _todaySendCount = settings()->getIntegerForKey(kTodayCountKey, 0);
        return;
    }
    _todaySendCount = 0;
    _saveTodaySendCount();
}

void GTUser::_saveTodaySendCount() {
    settings()->setIntegerForKey(kTodayIndexKey, _dayIndex);
    settings()->setIntegerForKey(kTodayCountKey, _todaySendCount);
}

void GTUser::_checkIsUpdatedOldUserSubmitCount() {
    // Must run only once: under the present scheme a 1 means one counted upload, and a second pass
    // would end that day's uploads too early.
    if (!_user || settings()->getBoolForKey(kSubmitMigratedKey, false)) return;
    // The earlier scheme wrote 1 for a day that had been uploaded.
    for (int slot = 0; slot < _dayIndex && slot < GTDataUser::kDayCount; ++slot)
        if (_user->submit[static_cast<size_t>(slot)] == 1) _user->submit[static_cast<size_t>(slot)] = 3;
    settings()->setBoolForKey(kSubmitMigratedKey, true);
    _saveToFile();
}

// Passes the raw reply straight to the callback, with no generation check, so the callback has to
// cope with a late call itself.
void GTUser::neworkIsOk(const std::function<void(const std::string&)>& callback) {
    GameToolNet::getInstance()->sendHttp(NET_ACT_STATISTICS_NETWORK_CHECK, "", callback, 3, 5);
}

std::vector<json11::Json> GTUser::_getUnsendProps() const {
    return storedList(kUnsentPropsKey);
}

std::vector<json11::Json> GTUser::_getUnsendPurchases() const {
    return storedList(kUnsentPurchasesKey);
}

// Replaces the whole stored list, so the caller has to include the older unsent records.
void GTUser::_updateUnsendProps(const std::vector<json11::Json>& list) {
    storeList(kUnsentPropsKey, list);
}

void GTUser::_updateUnsendPurchases(const std::vector<json11::Json>& list) {
    storeList(kUnsentPurchasesKey, list);
}

void GTUser::_clearUnsendProps() {
    settings()->setStringForKey(kUnsentPropsKey, "");
}

void GTUser::_clearUnsendPurchase() {
    settings()->setStringForKey(kUnsentPurchasesKey, "");
}

// The records are stored before they go out, so that a kill before the reply loses none, and a
// reply takes out only the records it accepted, so that replies arriving out of order lose none.
void GTUser::_sendProps(const std::vector<json11::Json>& list) {
    // For users outside the statistics the records are neither sent nor stored; only the totals in
    // the user record keep the change.
    if (!_isGTStatisticsUser()) return;
    _updateUnsendProps(list);
    const std::string text =
        json11::Json(json11::Json::object{{"pck", _user->packageName}, {"props", list}}).dump();
    KorvathTool::Log("GT2_更新道具数量: %s", text.c_str());
    const int generation = _generation;
    GameToolNet::getInstance()->sendHttp(
        NET_ACT_PROP_COUNTS, GameToolNet::getInstance()->encrypt(text),
        [list, generation](const std::string& reply) {
            KorvathTool::Log("GT2_Response_更新道具数量: %s", reply.c_str());
            // The handler holds its own copy of the list it sent. A refused reply leaves the store
            // alone, and the records go out again with the next prop change or purchase.
            if (generation == _generation && acceptsRecords(reply)) dropAccepted(kUnsentPropsKey, list);
        },
        3, 5);
}

// Works like _sendProps(), but leaves the statistics check to purchase(). The list goes out under
// the key "props" here as well.
void GTUser::_sendPurchases(const std::vector<json11::Json>& list) {
    _updateUnsendPurchases(list);
    const std::string text =
        json11::Json(json11::Json::object{{"pck", _user->packageName}, {"props", list}}).dump();
    KorvathTool::Log("GT2_内购: %s", text.c_str());
    const int generation = _generation;
    GameToolNet::getInstance()->sendHttp(
        NET_ACT_PURCHASE_RECORD, GameToolNet::getInstance()->encrypt(text),
        [list, generation](const std::string& reply) {
            KorvathTool::Log("GT2_Response_内购: %s", reply.c_str());
            if (generation == _generation && acceptsRecords(reply)) dropAccepted(kUnsentPurchasesKey, list);
        },
        3, 5);
}

} // namespace gtuser2
