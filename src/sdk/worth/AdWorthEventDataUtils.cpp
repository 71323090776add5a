/*
 * Holds the counters the worth events are tested against: play time, show counts, level marks, the
 * purchase sum, and numbered records of the last send time and the unreported worth. init loads
 * them on first use, and updateCommonValue refreshes those that follow the clock and the ad
 * statistics. Shown ads and purchases add to the others, and a passing event condition moves its
 * records on. Record changes go to the store as they are made, so a backlog outlives a restart.
 * The last part turns the figures of an earlier event system into day counts and play times.
 */
#include "sdk/worth/AdWorthEventDataUtils.h"

#include <cmath>
#include <new>

#include "engine/Log.h"
#include "engine/UserDefault.h"
#include "sdk/Tool/KorvathTool.h"
#include "sdk/core/KorvathAppConfig.h"
#include "sdk/core/KorvathFile.h"
#include "sdk/stats/GameTimeDataMonitor.h"
#include "sdk/worth/AdWorthLevel.h"
#include "sdk/worth/AdWorthStatistic.h"

namespace ad {

namespace {

engine::UserDefault* store() {
    return engine::UserDefault::getInstance();
}

struct CountryWorthRow {
    const char* code;
    float worth; // currency units
};

// eventType8 compares these with the user's summed eCPM divided by 1000, so the 1.35 of JP stands
// for a sum of 1350. A country without a row reads 0 in getCountryWorth, and that event does not
// fire for it.
const CountryWorthRow kCountryWorth[] = {
    {"JP", 1.35f}, {"US", 1.2f},  {"CH", 1.05f}, {"AU", 1.02f}, {"CA", 0.96f}, {"DE", 0.81f}, {"AT", 0.81f},
    {"GB", 0.77f}, {"HK", 0.75f}, {"NZ", 0.72f}, {"NO", 0.67f}, {"SG", 0.63f}, {"DK", 0.61f}, {"KR", 0.6f},
    {"SE", 0.56f}, {"FR", 0.54f}, {"BE", 0.47f}, {"TW", 0.46f}, {"ZA", 0.46f}, {"NL", 0.43f}, {"IL", 0.4f},
    {"FI", 0.37f}, {"ES", 0.36f}, {"CZ", 0.34f}, {"IT", 0.33f}, {"PL", 0.32f}, {"MO", 0.3f},  {"IE", 0.29f},
    {"LU", 0.29f}, {"AE", 0.29f}, {"SK", 0.27f}, {"PR", 0.26f}, {"MT", 0.25f}, {"PT", 0.25f}, {"MY", 0.23f},
    {"KW", 0.22f}, {"GR", 0.21f}, {"HU", 0.19f}, {"ID", 0.18f}, {"RU", 0.18f}, {"PA", 0.17f}, {"TH", 0.17f},
    {"SA", 0.17f}, {"SI", 0.16f}, {"LV", 0.16f}, {"MX", 0.16f}, {"EE", 0.16f}, {"UY", 0.15f}, {"CY", 0.15f},
    {"AR", 0.15f}, {"CL", 0.15f}, {"QA", 0.15f}, {"CR", 0.14f}, {"BR", 0.13f}, {"RO", 0.13f}, {"BG", 0.13f},
    {"CO", 0.12f}, {"PH", 0.12f}, {"LT", 0.12f}, {"OM", 0.12f}, {"PE", 0.12f}, {"BH", 0.11f}, {"TR", 0.1f},
    {"NG", 0.1f},  {"PY", 0.09f}, {"IN", 0.08f}, {"GT", 0.08f}, {"KE", 0.08f}, {"GH", 0.08f}, {"VN", 0.08f},
    {"MM", 0.07f}, {"GE", 0.07f}, {"EC", 0.07f}, {"JO", 0.06f}, {"DO", 0.06f}, {"ET", 0.06f}, {"LK", 0.06f},
    {"MA", 0.06f}, {"LB", 0.06f}, {"UA", 0.06f}, {"UZ", 0.06f}, {"SV", 0.06f}, {"MD", 0.06f}, {"KZ", 0.05f},
    {"AM", 0.05f}, {"PK", 0.05f}, {"BY", 0.05f}, {"HN", 0.05f}, {"BD", 0.05f}, {"EG", 0.05f}, {"BO", 0.05f},
    {"DZ", 0.04f}, {"AZ", 0.04f}, {"KH", 0.04f}, {"VE", 0.04f}, {"IQ", 0.04f}, {"KG", 0.04f}, {"TN", 0.03f},
};

// The earlier event system's values: key and default, in the order of the legacy members.
struct LegacyRow {
    const char* key;
    int defaultValue;
};

enum Legacy {
    kLogin5Days,      // five-day login count
    kLast30MinDay,    // day index of the last 30-minute day
    kTodayPlayTime,   // play time of the current day
    kTodayCounted,    // today already counted
    kSevenDayIndex,   // seven-day day index
    kSevenDayLogins,  // seven-day login count
    kSevenDayStartAt, // play-time stamp at the start of the day
};

// Rows are indexed by Legacy, so the two orders must agree; a row moved alone would load a value
// under another one's key. A day index of -1 means that no day was recorded.
const LegacyRow kLegacy[7] = {
    {"login5DaysDaysNumSaveKeyFor5Days", 0},      {"oldDaysInGame30minslasttimeSaveKeyFor5Days", -1},
    {"login5DaysingametimeSaveKeyFor5Days", 0},   {"login5DaysTodayisoverSaveKeyFor5Days", 0},
    {"oldDaysIndexSaveKeyInGameFor7Days", -1},    {"loginDaysNumSaveKeyFor7Days", 0},
    {"oldDaysStartTimeInGameSaveKeyFor7Days", 0},
};

} // namespace

AdWorthEventDataUtils* AdWorthEventDataUtils::_instance = nullptr;

AdWorthEventDataUtils* AdWorthEventDataUtils::getInstance() {
    if (!_instance) {
        _instance = new (std::nothrow) AdWorthEventDataUtils(); // lives as long as the process
        if (_instance) _instance->init();
    }
    return _instance;
}

AdWorthEventDataUtils::AdWorthEventDataUtils() {
    engine::log("ad::AdWorthEventDataUtils created");
    for (const CountryWorthRow& row : kCountryWorth)
        countryWorth[row.code] = row.worth;
}

void AdWorthEventDataUtils::forget() {
    delete _instance;
    _instance = nullptr;
}

void AdWorthEventDataUtils::init() {
    KorvathFile* file = KorvathFile::getInstance();
    totalPlaySeconds =
        file->getGameTotalTimeSec() + KorvathTool::getInstance()->getIntervalTimeForStart(kGameTotalTime);
    // Whole hours: 3599 seconds after the first launch is still hour 0.
    hoursSinceFirstLaunch = (KorvathTool::getCurTimeSec() - file->getFirstLaunchSec()) / 3600;
    interstitialShows = AdWorthStatistic::getInstance()->adShowExceptKorvath(AdShowType_Interstitial);
    firstDayMark = _getUserDefaultIntValue(kFirstDayMarkKey);
    KorvathAppConfig* config = KorvathAppConfig::getInstance();
    googleS2SToken = config->getGoogleS2SDeviceToken();
    googleS2SLinkId = config->getGoogleS2SLinkId();
    // All three marks: a mark reached before a restart still lets its events fire after it.
    for (int level = 0; level < 3; ++level)
        worthLevelMarks[level] = _getUserDefaultIntValue(kMarkKeys[level]);
    purchaseIncrease = store()->getFloatForKey(kPurchaseKey, 0.0f);
    _copyWorthKeyToNewKeyWorkOnlyOnce(0, 6);
    for (int i = 0; i < 7; ++i)
        legacy[i] = _getUserDefaultIntValue(kLegacy[i].key, kLegacy[i].defaultValue);
    // The default -2 stands for a state that setOldSystemStateData has not worked out yet.
    legacyOverDay = _getUserDefaultIntValue(kOverDayKey, -2);
    defaultIntervalSeconds = config->getEventConfig_InGameTimeIntervalForEvent3_Minute() * 60;
}

// Has to run before the events are checked, since the conditions read these copies and do not ask
// the sources again. The marks, the purchase sum and the numbered records are left alone because
// their own methods keep them current.
void AdWorthEventDataUtils::updateCommonValue() {
    KorvathFile* file = KorvathFile::getInstance();
    totalPlaySeconds =
        file->getGameTotalTimeSec() + KorvathTool::getInstance()->getIntervalTimeForStart(kGameTotalTime);
    hoursSinceFirstLaunch = (KorvathTool::getCurTimeSec() - file->getFirstLaunchSec()) / 3600;
    AdWorthStatistic* statistic = AdWorthStatistic::getInstance();
    interstitialShows = statistic->adShowExceptKorvath(AdShowType_Interstitial);
    videoShows = statistic->adShow(AdShowType_Video);
}

void AdWorthEventDataUtils::checkUserFirstLoginDayPlayTime() {
    // Hours 0 to 23 make up the first day. The mark is set once and never taken back here, so it
    // still counts on later days. It depends on totalPlaySeconds and the hours being fresh from
    // updateCommonValue.
    if (hoursSinceFirstLaunch > 23 || totalPlaySeconds < firstDayPlaySeconds || firstDayMark != 0) return;
    firstDayMark = 1;
    _setUserDefaultIntValue(kFirstDayMarkKey, firstDayMark);
}

void AdWorthEventDataUtils::updatetLastStartLevelTimeStampSeconds() {
    // Counted from the first launch, not from the previous level start.
    lastLevelStartSeconds = KorvathTool::getCurTimeSec() - KorvathFile::getInstance()->getFirstLaunchSec();
}

// True once a level was started at least that many hours after the first launch: 24 hours need a
// start at second 86400 or later. Time that passes without a level start changes nothing. The
// product is taken in 64 bits so that a large hour count does not overflow.
bool AdWorthEventDataUtils::checkUserRetuenAfterHours(int hours) const {
    return static_cast<long long>(lastLevelStartSeconds) >= static_cast<long long>(hours) * 3600;
}

void AdWorthEventDataUtils::countAdshowNumForEvent() {
    if (worthLevelMarks[0] == kReached) return;
    AdWorthStatistic* statistic = AdWorthStatistic::getInstance();
    // The marks are judged at one exact show count, so this must be called after every counted
    // show; a call that comes before or after that count leaves them unset.
    if (statistic->adShowExceptKorvath(AdShowType_Interstitial) != kMilestoneShows) return;
    worthLevelMarks[0] = kReached;
    store()->setIntegerForKey(kMarkKeys[0], kReached);
    // The first mark needs only the milestone itself. With a = 4 and b = 6 the sum of 10 also sets
    // the second mark but not the third; with a = 10 all three are set, so a higher mark implies
    // the lower ones.
    const int a = statistic->adInterstitialShowNum(AdWorthLevel_2);
    if (a > 9) {
        worthLevelMarks[2] = kReached;
        store()->setIntegerForKey(kMarkKeys[2], kReached);
    }
    const int b = statistic->adInterstitialShowNum(AdWorthLevel_1);
    if (a + b >= 10) {
        worthLevelMarks[1] = kReached;
        store()->setIntegerForKey(kMarkKeys[1], kReached);
    }
}

// Level 0 admits every user, and levels 1 to 3 map to marks 0 to 2. Anything else, such as the -1
// of a missing setting, is refused before it could index outside the array.
bool AdWorthEventDataUtils::isUserWorthEqualTo(int level) const {
    if (level == 0) return true;
    if (level < 1 || level > 3) return false;
    return worthLevelMarks[level - 1] == kReached;
}

void AdWorthEventDataUtils::updatePurchaseIncreaseValue(float amount) {
    if (amount < 0) return;
    // Purchases add up until eventType11 reports and clears them: 2 and then 3 before the next
    // check are reported as 5.
    purchaseIncrease += amount;
    store()->setFloatForKey(kPurchaseKey, purchaseIncrease);
}

void AdWorthEventDataUtils::clearPurchaseIncreaseAfterEventSend() {
    purchaseIncrease = 0;
    store()->setFloatForKey(kPurchaseKey, 0.0f);
}

void AdWorthEventDataUtils::addUserOldTotalAdWorthNum(float worth) {
    engine::UserDefault::Batch batch;
    // Every loaded record gets the full worth, not a share, because each record number is reported
    // and cleared on its own. A record not yet loaded gains nothing, which is why events load
    // theirs when they are created. The batch gathers the writes into one.
    for (auto& record : unsentWorth) {
        record.second += worth;
        _storeWorth(record.first);
    }
}

float& AdWorthEventDataUtils::_worthRecord(int n) {
    // Without loading first, operator[] would create a zero record, and the next store would
    // overwrite the saved worth with it.
    if (unsentWorth.find(n) == unsentWorth.end()) initialLastRecordWorth(n);
    return unsentWorth[n];
}

int& AdWorthEventDataUtils::_timeRecord(int n) {
    // Loaded first for the same reason as a worth record: a stamp of 0 would make all play time so
    // far look unreported.
    if (timeStamps.find(n) == timeStamps.end()) initialLastRecordTime(n);
    return timeStamps[n];
}

void AdWorthEventDataUtils::_storeWorth(int n) const {
    const auto found = unsentWorth.find(n);
    if (found != unsentWorth.end())
        store()->setFloatForKey(_getUserDefaultKeyByIntKey(kWorthRecordKey, n).c_str(), found->second);
}

float AdWorthEventDataUtils::unsendWorth(int n) {
    return _worthRecord(n);
}

bool AdWorthEventDataUtils::isIntervalWorthSendable(int n, float step) {
    return _worthRecord(n) >= step;
}

void AdWorthEventDataUtils::updateIntervalWorthSendable(int n, float step) {
    // A negative number means no record. Stopping here keeps it from being written under a key of
    // its own.
    if (n < 0) return;
    // Takes off one step and keeps the rest for the following checks.
    _worthRecord(n) -= step;
    _storeWorth(n);
}

void AdWorthEventDataUtils::updataUnsendWorth(int n) {
    updataUnsendWorth(n, 0.0f);
}

void AdWorthEventDataUtils::updataUnsendWorth(int n, float value) {
    if (n < 0) return;
    _worthRecord(n) = value;
    _storeWorth(n);
}

void AdWorthEventDataUtils::initialLastRecordWorth(int n) {
    // Replaces whatever memory holds, so a change that was not stored would be lost here.
    unsentWorth[n] = store()->getFloatForKey(_getUserDefaultKeyByIntKey(kWorthRecordKey, n).c_str(), 0.0f);
}

int AdWorthEventDataUtils::getLastTimeStamp(int n) {
    return _timeRecord(n);
}

void AdWorthEventDataUtils::updateTimeStamp(int n, int seconds) {
    if (n < 0) return;
    _timeRecord(n) = seconds;
    _setUserDefaultIntValue(_getUserDefaultKeyByIntKey(kTimeRecordKey, n), seconds);
}

void AdWorthEventDataUtils::initialLastRecordTime(int n) {
    timeStamps[n] = _getUserDefaultIntValue(_getUserDefaultKeyByIntKey(kTimeRecordKey, n));
}

float AdWorthEventDataUtils::getCountryWorth(const std::string& code) const {
    const auto found = countryWorth.find(code);
    return found == countryWorth.end() ? 0.0f : found->second;
}

int AdWorthEventDataUtils::_getUserDefaultIntValue(const std::string& key, int defaultValue) const {
    return store()->getIntegerForKey(key.c_str(), defaultValue);
}

void AdWorthEventDataUtils::_setUserDefaultIntValue(const std::string& key, int value) const {
    store()->setIntegerForKey(key.c_str(), value);
    store()->flush();
}

std::string AdWorthEventDataUtils::_getUserDefaultKeyByIntKey(const std::string& key, int n) {
    // Record 0 uses the bare key and record n the key followed by n + 1, so record 1 ends in 2 and
    // record 6 in 7. Changing this would cut records off from their stored values. The sum is
    // taken in 64 bits, so the largest int does not overflow.
    if (n == 0) return key;
    return key + to_string_event(static_cast<long long>(n) + 1);
}

// init uses this to start record 6 from the worth stored for record 0. The flag stops a later
// start from copying again, which would overwrite what record 6 has gained or reported since.
void AdWorthEventDataUtils::_copyWorthKeyToNewKeyWorkOnlyOnce(int from, int to) {
    const std::string flag = std::string(kCopyFlagKey) + to_string_event(from) + "To" + to_string_event(to);
    if (_getUserDefaultIntValue(flag) == 1) return;
    const float stored = store()->getFloatForKey(_getUserDefaultKeyByIntKey(kWorthRecordKey, from).c_str(),
                                                 static_cast<float>(from));
    // Only the whole part is copied: 12.7 becomes 12, and a stored infinity or NaN becomes 0.
    const float whole = std::isfinite(stored) ? std::trunc(stored) : 0.0f;
    // The copy and its flag go out in one write, so a kill cannot keep one without the other.
    engine::UserDefault::Batch batch;
    unsentWorth[to] = whole;
    _storeWorth(to);
    _setUserDefaultIntValue(flag, 1);
}

bool AdWorthEventDataUtils::isSendFirebaseCommonEvents() const {
    return KorvathAppConfig::getInstance()->isTestOpen("vintrel_android_events");
}

bool AdWorthEventDataUtils::isSend48H5DaysLoginEvents() const {
    return KorvathAppConfig::getInstance()->isEventOpen("event_48h5dayslogin_open");
}

void AdWorthEventDataUtils::setOldSystemStateData() {
    legacyOverDay = _getUserDefaultIntValue(kOverDayKey, -2);
    // The state is worked out once and then read back from the store. Working it out again on a
    // later day would compare the same old day index with a new today and give another answer.
    if (store()->getBoolForKey(kCheckCompleteKey, false)) return;
    const int last = legacy[kLast30MinDay];
    const int today = _today();
    // The states are -1 for no recorded day, 0 for a gap of more than a day, 1 for yesterday and 2
    // for today. With last = 4, today = 5 gives 1 and today = 7 gives 0. An index later than today
    // matches no branch and keeps the value read above.
    if (last == -1)
        legacyOverDay = -1;
    else if (today - last > 1)
        legacyOverDay = 0;
    else if (today - last == 1)
        legacyOverDay = 1;
    else if (last == today)
        legacyOverDay = 2;
    store()->setBoolForKey(kCheckCompleteKey, true);
    store()->setIntegerForKey(kOverDayKey, legacyOverDay);
}

int AdWorthEventDataUtils::getOldDataHandle5DayLoginOver30minNum() {
    // A run that reached yesterday counts in full, while a broken, absent or undetermined one
    // gives 0.
    if (legacyOverDay == 1) return legacy[kLogin5Days];
    if (legacyOverDay != 2) return 0;
    // Here -1 means that today's play time was already handed over. It is stored, so a restart
    // does not overwrite the newer figure in GameTimeDataMonitor with the old one.
    if (legacy[kTodayPlayTime] != -1) {
        GameTimeDataMonitor::getInstance()->setOneDayPlayTimeSec(_today(), legacy[kTodayPlayTime]);
        legacy[kTodayPlayTime] = -1;
        store()->setIntegerForKey(kLegacy[kTodayPlayTime].key, -1);
        // Today is taken out of the old count if it was already in it, because its play time has
        // just gone to GameTimeDataMonitor: an old count of 3 that includes today gives 2.
        if (legacy[kTodayCounted] != 0) --legacy[kLogin5Days];
    }
    return legacy[kLogin5Days];
}

int AdWorthEventDataUtils::getOldData7DayLoginNum() {
    if (legacy[kSevenDayIndex] == -1) return 0;
    // Today is taken off the old login count once: 4 logins with today among them give 3. The
    // stored flag keeps further calls and restarts from subtracting again.
    if (legacy[kSevenDayIndex] == _today() && !store()->getBoolForKey(kMinusLoginDayKey, false)) {
        --legacy[kSevenDayLogins];
        store()->setIntegerForKey(kLegacy[kSevenDayLogins].key, legacy[kSevenDayLogins]);
        store()->setBoolForKey(kMinusLoginDayKey, true);
    }
    return legacy[kSevenDayLogins];
}

void AdWorthEventDataUtils::setOldData7DayPlayTimeOver50min() {
    if (legacy[kSevenDayIndex] != _today() || legacy[kSevenDayStartAt] == -1) return;
    GameTimeDataMonitor::getInstance()->setOneDayPlayTimeSec(_today(), hoursSinceFirstLaunch -
                                                                           legacy[kSevenDayStartAt]);
    // Marks the hand-over as done, and storing it keeps a restart on the same day from repeating
    // it.
    legacy[kSevenDayStartAt] = -1;
    store()->setIntegerForKey(kLegacy[kSevenDayStartAt].key, -1);
}

std::string AdWorthEventDataUtils::testPrintUserWorth() const {
    return "level1:" + to_string_event(worthLevelMarks[0]) +
           ", level2:" + to_string_event(worthLevelMarks[1]) +
           ", level3:" + to_string_event(worthLevelMarks[2]);
}

void AdWorthEventDataUtils::testPrintTimeVector(int count) {
    std::string text;
    for (int n = 0; n < count; ++n)
        text += (n ? " * " : "") + to_string_event(getLastTimeStamp(n));
}

void AdWorthEventDataUtils::testPrintWorthVector(int count) {
    std::string text;
    for (int n = 0; n < count; ++n)
        text += (n ? " * " : "") + to_string_event(unsendWorth(n));
}

void AdWorthEventDataUtils::testResetData() {
    init();
    // Cleared after init because init may itself add a worth record. Each record is read from the
    // store again when it is next asked for.
    timeStamps.clear();
    unsentWorth.clear();
}

} // namespace ad
