/*
 * Keeps the SDK layer's lasting counters, states and texts in the KorvathPlatform key-value store.
 * Frequently used integers go through an array of slots: cached reads a slot from the store when
 * needed, store writes both places, and add combines the two. Values per level or per day build
 * their key from the number and mostly go straight to the store. A few texts and flags have
 * members of their own, filled on first use, and the ad package and ad data texts are scrambled on
 * their way in and unscrambled on their way out.
 */
#include "sdk/core/KorvathFile.h"

#include <json11.hpp>

#include "sdk/Tool/KorvathStringHelper.h"
#include "sdk/Tool/KorvathTool.h"
#include "sdk/core/KorvathNatives.h"
#include "sdk/core/KorvathPlatform.h"
#include "sdk/core/KorvathSystem.h"
#include "sdk/core/KorvathUserData.h"

namespace {

// Pairs a store key with the value to assume while the store has none. The slot number is the
// index into the table, so a row and its slot must be added, moved or removed together.
struct CachedKey {
    const char* key;
    int defaultValue;
};

// One row per cached integer, in the order of KorvathFile's slots.
constexpr CachedKey kCachedKeys[] = {
    {"KorvathFirstLaunchMin", 0},
    {"KorvathFirstLaunchSec", 0},
    {"StatisticsFirstVersionCode", 0},
    {"isNewUser_1", 0},
    {"KorvathLoginGameNum", 0},
    {"KorvathGameTotalTimeSec", 0},
    {"KorvathLevelTotalTimeSec", 0},
    {"KorvathCurrentLevel", 0},
    {"CurMaxLevel", 0},
    {"mLSN", 0},
    {"mLFN", 0},
    {"mASSN", 0},
    {"TotalAdShowNum", 0},
    {"TotalInterstitialAdClickNum", 0},
    {"TotalInterstitialAdClickNum0", 0},
    {"TotalInterstitialAdClickNum1", 0},
    {"TotalInterstitialAdValidClickNum", 0},
    {"TotalInterstitialAdValidClickNum0", 0},
    {"TotalInterstitialAdValidClickNum1", 0},
    {"TotalBannerAdClickNum", 0},
    {"LastAdShowDay", 0},
    {"isSendDeviceInfoFinished", 0},
    {"isLevelStatisticsUserState", -1},
    {"IsGTStatisticsUserState", -1},
    {"IsGT2StatisticsUserState", -1},
    {"Is2DayLoginUser", -2},
    {"PrivacyPromptState", -1},
    {"IsEUCountryState", -1},
};

constexpr const char* kDeviceInfoSendFinishedKey = "UserBehaviorIsDeviceInfoSendFinished";
constexpr const char* kAdVipUserSendKey = "isAdVipUserSend";
constexpr const char* kRandomUUIDKey = "RandomUUID";
constexpr const char* kDeviceIdKey = "UserDeviceId";
constexpr const char* kAdPackageSetKey = "KorvathAdPackageSet";
constexpr const char* kServerConfigAdVersionKey = "KorvathServerConfigAdVersion";
constexpr const char* kIpCountryKey = "returnCountry";
// Applies only when a new text is drawn; one already stored is used at whatever length it has.
constexpr int kRandomUUIDLength = 50;

int currentSecond() {
    return KorvathTool::getCurTimeSec();
}

} // namespace

// Catches a missing or surplus row at compile time, but not two rows in the wrong order.
static_assert(sizeof(kCachedKeys) / sizeof(kCachedKeys[0]) == 28, "one row per cached slot");

// -1 marks a slot as not yet read, so nothing is fetched from the store until a getter needs it.
KorvathFile::KorvathFile() {
    _ints.fill(-1);
}

KorvathFile* KorvathFile::getInstance() {
    static KorvathFile* instance = [] {
        // Seeds before the object exists, so the generator is ready when getRandomUUID first draws
        // a text.
        KorvathSystem::seedLrand48();
        return new KorvathFile(); // lives as long as the process
    }();
    return instance;
}

// Reads the store only while the slot holds -1. A value that is itself -1 cannot be told from an
// unread slot and is fetched again at each call; the result is the same, at the cost of a store
// access.
int KorvathFile::cached(Slot slot) {
    int& value = _ints[slot];
    if (value == -1)
        value = KorvathPlatform::getIntForKey(kCachedKeys[slot].key, kCachedKeys[slot].defaultValue);
    return value;
}

// Memory and store change together, so a later cached() agrees with what the next launch will
// read.
void KorvathFile::store(Slot slot, int value) {
    _ints[slot] = value;
    KorvathPlatform::setIntForKey(kCachedKeys[slot].key, value);
}

// Goes through cached first, so the amount is added to the stored total and not to the -1 mark. A
// stored 120 plus 30 becomes 150 even if nothing has read the slot in this run.
void KorvathFile::add(Slot slot, int amount) {
    store(slot, cached(slot) + amount);
}

// --- the store itself ------------------------------------------------------------------------------

void KorvathFile::setPlatformIntForKey(const std::string& key, int value) {
    KorvathPlatform::setIntForKey(key, value);
}

// Reads past the slot array, as do the other functions of this group. Writing a cached key through
// them leaves an already read slot at its old value.
int KorvathFile::getPlatformIntForKey(const std::string& key) {
    return KorvathPlatform::getIntForKey(key, 0);
}

int KorvathFile::getPlatformIntForKey(const std::string& key, int defaultValue) {
    return KorvathPlatform::getIntForKey(key, defaultValue);
}

void KorvathFile::setPlatformStringForKey(const std::string& key, const std::string& value) {
    KorvathPlatform::setStringForKey(key, value);
}

std::string KorvathFile::getPlatformStringForKey(const std::string& key) {
    return KorvathPlatform::getStringForKey(key);
}

void KorvathFile::setPlatformBoolForKey(const std::string& key, bool value) {
    KorvathPlatform::setBoolForKey(key, value);
}

bool KorvathFile::getPlatformBoolForKey(const std::string& key) {
    return KorvathPlatform::getBoolForKey(key);
}

// --- first launch ----------------------------------------------------------------------------------

int KorvathFile::firstLaunchFact(Slot slot) {
    // Zero stands for "never recorded", so the first request records the fact and later ones, also
    // in later runs, return it. The recorded moment is thus that of the first request, unless a
    // setter has stored a value before.
    if (cached(slot) == 0) {
        if (slot == kFirstLaunchMin)
            saveCurTimeToFirstLaunchMin();
        else if (slot == kFirstLaunchSec)
            saveCurTimeToFirstLaunchSec();
        else
            saveFirstVersionCode();
    }
    // The slot can be read directly, as cached has loaded it or the save function has just written
    // it.
    return _ints[slot];
}

int KorvathFile::getFirstLaunchMin() {
    return firstLaunchFact(kFirstLaunchMin);
}

int KorvathFile::getFirstLaunchSec() {
    return firstLaunchFact(kFirstLaunchSec);
}

int KorvathFile::getFirstVersionCode() {
    return firstLaunchFact(kFirstVersionCode);
}

// The answer stays the same for the whole run. On the first run the store has 0, so it is set to 1
// while the slot keeps 0 and the result is true; the next run reads 1 and gets false.
bool KorvathFile::isFirstLaunchGame() {
    if (_ints[kNewUser] == -1) {
        const int stored = KorvathPlatform::getIntForKey(kCachedKeys[kNewUser].key, 0);
        if (stored == 0) {
            // The store remembers from now on; this process stays a first launch.
            KorvathPlatform::setIntForKey(kCachedKeys[kNewUser].key, 1);
            _ints[kNewUser] = 0;
        } else {
            // Keeps the stored value as it is; any value but 0 means the game was launched before.
            _ints[kNewUser] = stored;
        }
    }
    return _ints[kNewUser] == 0;
}

void KorvathFile::setFirstLaunchMin(int minute) {
    store(kFirstLaunchMin, minute);
}

void KorvathFile::setFirstLaunchSec(int second) {
    store(kFirstLaunchSec, second);
}

void KorvathFile::saveCurTimeToFirstLaunchMin() {
    // Whole minutes, with the rest dropped: second 1000000 gives minute 16666.
    setFirstLaunchMin(currentSecond() / 60);
}

void KorvathFile::saveCurTimeToFirstLaunchSec() {
    setFirstLaunchSec(currentSecond());
}

void KorvathFile::saveFirstVersionCode() {
    // The version running at the first request is kept, so later updates do not change it.
    store(kFirstVersionCode, KorvathPlatform::getAppVersion());
}

// --- counters --------------------------------------------------------------------------------------

int KorvathFile::getLoginGameNum() {
    return cached(kLoginGameNum);
}
// The counters below follow the same pattern: the getter reads its slot, and the adder writes the
// new total to the store at each call, with nothing left to save at exit.
void KorvathFile::addLoginGameNum() {
    add(kLoginGameNum, 1);
}
int KorvathFile::getGameTotalTimeSec() {
    return cached(kGameTotalTimeSec);
}
// The seconds are added as given, without a check, so the caller has to pass the time since its
// last call and not a running total.
void KorvathFile::addGameTotalTimeSec(int seconds) {
    add(kGameTotalTimeSec, seconds);
}
int KorvathFile::getLevelTotalTimeSec() {
    return cached(kLevelTotalTimeSec);
}
void KorvathFile::addLevelTotalTimeSec(int seconds) {
    add(kLevelTotalTimeSec, seconds);
}
int KorvathFile::gLSN() {
    return cached(kLevelStarts);
}
void KorvathFile::aLSN() {
    add(kLevelStarts, 1);
}
int KorvathFile::gLFN() {
    return cached(kLevelFinishes);
}
void KorvathFile::aLFN() {
    add(kLevelFinishes, 1);
}
int KorvathFile::gASSN() {
    return cached(kAdShouldShows);
}
void KorvathFile::aASSN() {
    add(kAdShouldShows, 1);
}
int KorvathFile::getTotalAdShowNum() {
    return cached(kTotalAdShowNum);
}
void KorvathFile::addTotalAdShowNum() {
    add(kTotalAdShowNum, 1);
}
int KorvathFile::getTotalInterstitialAdClickNum() {
    return cached(kInterstitialClicks);
}
// Touches only the overall count. The admob and facebook counts have slots of their own, so a
// caller that wants both figures raised must call both adders.
void KorvathFile::addTotalInterstitialAdClickNum() {
    add(kInterstitialClicks, 1);
}
int KorvathFile::getTotalInterstitialAdClickNum_admob() {
    return cached(kInterstitialClicksAdmob);
}
void KorvathFile::addTotalInterstitialAdClickNum_admob() {
    add(kInterstitialClicksAdmob, 1);
}
int KorvathFile::getTotalInterstitialAdClickNum_facebook() {
    return cached(kInterstitialClicksFacebook);
}
void KorvathFile::addTotalInterstitialAdClickNum_facebook() {
    add(kInterstitialClicksFacebook, 1);
}
int KorvathFile::getTotalInterstitialAdValidClickNum() {
    return cached(kValidClicks);
}
// Separate from the plain click count: what makes a click valid is decided by the caller, not
// here.
void KorvathFile::addTotalInterstitialAdValidClickNum() {
    add(kValidClicks, 1);
}
int KorvathFile::getTotalInterstitialAdValidClickNum_admob() {
    return cached(kValidClicksAdmob);
}
void KorvathFile::addTotalInterstitialAdValidClickNum_admob() {
    add(kValidClicksAdmob, 1);
}
int KorvathFile::getTotalInterstitialAdValidClickNum_facebook() {
    return cached(kValidClicksFacebook);
}
void KorvathFile::addTotalInterstitialAdValidClickNum_facebook() {
    add(kValidClicksFacebook, 1);
}
int KorvathFile::getTotalBannerAdClickNum() {
    return cached(kBannerClicks);
}
void KorvathFile::addTotalBannerAdClickNum() {
    add(kBannerClicks, 1);
}

// A cached 0 is not relied on but read again from the store; only a count above or below 0 is
// answered from memory.
int KorvathFile::getPlayNumForLevel(int level) {
    auto found = _playNumForLevel.find(level);
    if (found != _playNumForLevel.end() && found->second != 0) return found->second;
    const int plays = KorvathPlatform::getIntForKey(format("PlayNumForLevel:%d", level), 0);
    _playNumForLevel[level] = plays;
    return plays;
}

// Starts from the getter, so plays of earlier runs are included. The map and the store are both
// set, which keeps the next read in step.
void KorvathFile::addPlayNumForLevel(int level) {
    const int plays = getPlayNumForLevel(level) + 1;
    _playNumForLevel[level] = plays;
    KorvathPlatform::setIntForKey(format("PlayNumForLevel:%d", level), plays);
}

// --- levels ----------------------------------------------------------------------------------------

int KorvathFile::getCurLevel() {
    return cached(kCurrentLevel);
}
void KorvathFile::setCurLevel(int level) {
    store(kCurrentLevel, level);
}
int KorvathFile::getMaxLevel() {
    return cached(kMaxLevel);
}
// The maximum only rises: with 12 stored, level 9 or 12 changes nothing and costs no write, while
// 13 is saved.
void KorvathFile::setMaxLevel(int level) {
    if (getMaxLevel() >= level) return;
    store(kMaxLevel, level);
}

int KorvathFile::getLevelFailNum(int level) {
    // Not cached: each call builds the key and asks the store. Level 7 uses "7levelFailNum", and
    // renaming a pattern would orphan the counts already saved.
    return KorvathPlatform::getIntForKey(format("%dlevelFailNum", level), 0);
}
void KorvathFile::addLevelFailNum(int level) {
    KorvathPlatform::setIntForKey(format("%dlevelFailNum", level), getLevelFailNum(level) + 1);
}
int KorvathFile::getLevelQuitNum(int level) {
    return KorvathPlatform::getIntForKey(format("%dlevelQuitNum", level), 0);
}
// One read and one write of the store per call; a level without an entry counts from 0 and so
// becomes 1.
void KorvathFile::addLevelQuitNum(int level) {
    KorvathPlatform::setIntForKey(format("%dlevelQuitNum", level), getLevelQuitNum(level) + 1);
}

// True as long as nothing has been recorded for this combination. Asking does not record it; that
// takes a call of setFirstLevelState.
bool KorvathFile::getFirstLevelState(int levelType, int level, int state) {
    return KorvathPlatform::getIntForKey(format("%d%d%d", levelType, level, state), 0) == 0;
}
void KorvathFile::setFirstLevelState(int levelType, int level, int state) {
    // Only the difference from 0 matters to the getter. Type 1, level 20 and state 3 give the key
    // "1203".
    KorvathPlatform::setIntForKey(format("%d%d%d", levelType, level, state), 99);
}

int KorvathFile::getLevelAdClick(int level) {
    return KorvathPlatform::getIntForKey(format("%dLevelAdClick", level), 0);
}
// Replaces the count instead of raising it, so the caller works out the new total from
// getLevelAdClick.
void KorvathFile::setLevelAdClick(int level, int count) {
    KorvathPlatform::setIntForKey(format("%dLevelAdClick", level), count);
}
int KorvathFile::getLevelAdClickSend(int level) {
    return KorvathPlatform::getIntForKey(format("%dIsLevelAdClickSend", level), 0);
}
// One way: there is no function here that takes the mark back for a level.
void KorvathFile::setLevelAdClickSendFinished(int level) {
    KorvathPlatform::setIntForKey(format("%dIsLevelAdClickSend", level), 1);
}

bool KorvathFile::isSendScreenRecordFinished(int level) {
    return KorvathPlatform::getBoolForKey(format("%dSendScreenRecordFinished", level));
}
// Kept as a bool entry, unlike the neighbouring level marks, so it has to be read with
// getBoolForKey.
void KorvathFile::setSendScreenRecordFinished(int level) {
    KorvathPlatform::setBoolForKey(format("%dSendScreenRecordFinished", level), true);
}

// --- states ----------------------------------------------------------------------------------------

int KorvathFile::getLevelStatisticsUserState() {
    // Three answers: 1 in the sample, 0 outside it, -1 not decided yet. While undecided the slot
    // stays at the unread mark, so each call asks the store again; the two GT states behave alike.
    return cached(kLevelStatisticsUserState);
}
// After this call the getter gives 0 or 1 and the state no longer counts as undecided, so the draw
// should be made once and then stored.
void KorvathFile::setLevelStatisticsUser(bool inSample) {
    store(kLevelStatisticsUserState, inSample ? 1 : 0);
}
int KorvathFile::getGTStatisticsUserState() {
    return cached(kGTStatisticsUserState);
}
void KorvathFile::setGTStatisticsUser(bool inSample) {
    store(kGTStatisticsUserState, inSample ? 1 : 0);
}
int KorvathFile::getGT2StatisticsUserState() {
    return cached(kGT2StatisticsUserState);
}
void KorvathFile::setGT2StatisticsUser(bool inSample) {
    store(kGT2StatisticsUserState, inSample ? 1 : 0);
}
int KorvathFile::getIs2DayLoginUser() {
    // Its table default is -2, which differs from the unread mark, so even "no value yet" is
    // remembered after one read. Callers must test for -2 here and not for -1.
    return cached(kIs2DayLoginUser);
}
void KorvathFile::setIs2DayLoginUser(int value) {
    store(kIs2DayLoginUser, value);
}
int KorvathFile::getPrivacyPromptState() {
    // -1 is the answer while nothing is stored; the meaning of other values lies with the callers,
    // as any integer is accepted.
    return cached(kPrivacyPromptState);
}
void KorvathFile::setPrivacyPromptState(int state) {
    store(kPrivacyPromptState, state);
}
int KorvathFile::getIsEUCountryState() {
    return cached(kIsEUCountryState);
}
void KorvathFile::setIsEUCountryState(int state) {
    store(kIsEUCountryState, state);
}

bool KorvathFile::isDeviceInfoSendFinished() {
    // Only true is remembered. While the flag is false each call asks the store, which is how a
    // later setDeviceInfoSendFinish(true) is noticed although it writes the store alone.
    if (!_deviceInfoSendFinished)
        _deviceInfoSendFinished = KorvathPlatform::getIntForKey(kDeviceInfoSendFinishedKey, 0) == 1;
    return _deviceInfoSendFinished;
}
void KorvathFile::setDeviceInfoSendFinish(bool finished) {
    KorvathPlatform::setIntForKey(kDeviceInfoSendFinishedKey, finished ? 1 : 0);
}

bool KorvathFile::isDeviceInfoSendFinished_levelStatistics() {
    return cached(kLevelStatisticsDeviceInfo) != 0;
}
void KorvathFile::setDeviceInfoSendFinish_levelStatistics(bool) {
    store(kLevelStatisticsDeviceInfo, 1);
}

bool KorvathFile::getAdVipUserSend() {
    // Remembers only true, so the flag that setAdVipUserSend puts in the store is found at the
    // next call.
    if (!_adVipUserSend) _adVipUserSend = KorvathPlatform::getBoolForKey(kAdVipUserSendKey);
    return _adVipUserSend;
}
void KorvathFile::setAdVipUserSend() {
    KorvathPlatform::setBoolForKey(kAdVipUserSendKey, true);
}

int KorvathFile::getLastSendAdShowDay() {
    return cached(kLastAdShowDay);
}
void KorvathFile::setLastSendAdShowDay(int day) {
    store(kLastAdShowDay, day);
}

// Each day number has its own entry, so a new day starts from 0 without a reset. Entries of past
// days are not removed here.
int KorvathFile::getAdShowForDay(int day) {
    return KorvathPlatform::getIntForKey(format("AdDayShowNum%d", day), 0);
}
void KorvathFile::setAdShowForDay(int day, int count) {
    KorvathPlatform::setIntForKey(format("AdDayShowNum%d", day), count);
}

int KorvathFile::getServerConfigAdVersion() {
    return KorvathPlatform::getIntForKey(kServerConfigAdVersionKey, 0);
}
void KorvathFile::setServerConfigAdVersion(int version) {
    KorvathPlatform::setIntForKey(kServerConfigAdVersionKey, version);
}

// --- texts -----------------------------------------------------------------------------------------

std::string KorvathFile::getServerConfig() {
    // The app version is part of the key: version 42 reads "KorvathServerConfig42". After an
    // update the document of the old version is no longer found, so a new build does not run on
    // settings meant for its predecessor.
    return KorvathPlatform::getStringForKey(
        format("KorvathServerConfig%d", KorvathUserData::getInstance()->getAppVersion()));
}

void KorvathFile::setServerConfig(const std::string& document) {
    // Has to build the key exactly as getServerConfig does, or the saved document would not be
    // found.
    KorvathPlatform::setStringForKey(
        format("KorvathServerConfig%d", KorvathUserData::getInstance()->getAppVersion()), document);
}

std::string KorvathFile::getDeviceId() {
    // While no id is known each call looks in the store. The first one found is kept in memory and
    // its presence is published once, not at each call.
    if (_deviceId.empty()) {
        _deviceId = KorvathPlatform::getStringForKey(kDeviceIdKey);
        if (!_deviceId.empty()) KorvathNatives::publishDeviceId(true);
    }
    return _deviceId;
}

// Looks at the store alone, without loading the id into memory or publishing anything, so it can
// be asked without side effects on getDeviceId.
bool KorvathFile::hasStoredDeviceId() {
    return !KorvathPlatform::getStringForKey(kDeviceIdKey).empty();
}

// An empty id withdraws the published state and clears the stored text, after which getDeviceId
// goes back to looking in the store.
void KorvathFile::setDeviceId(const std::string& id) {
    _deviceId = id;
    KorvathNatives::publishDeviceId(!id.empty());
    KorvathPlatform::setStringForKey(kDeviceIdKey, id);
}

std::string KorvathFile::getRandomUUID() {
    // Memory first, then the store, and only then a new text. It is saved as soon as it is drawn,
    // so later runs return the same one.
    if (_randomUUID.empty()) _randomUUID = KorvathPlatform::getStringForKey(kRandomUUIDKey);
    if (_randomUUID.empty()) {
        _randomUUID = KorvathTool::getInstance()->randomString(kRandomUUIDLength);
        KorvathPlatform::setStringForKey(kRandomUUIDKey, _randomUUID);
    }
    return _randomUUID;
}

std::string KorvathFile::getAdPackageSet() {
    return KorvathTool::getInstance()->decrypt(KorvathPlatform::getStringForKey(kAdPackageSetKey));
}

// Takes plain text and scrambles it itself; passing text that is already scrambled would make
// getAdPackageSet return it still scrambled once.
void KorvathFile::setAdPackageSet(const std::string& text) {
    KorvathPlatform::setStringForKey(kAdPackageSetKey, KorvathTool::getInstance()->encrypt(text));
}

// Treats the stored text as a JSON array without duplicates: ["a.b"] plus "c.d" becomes
// ["a.b","c.d"], and adding "a.b" again returns before any write. A text that is empty, does not
// parse or is no array is replaced by a new array holding just this package.
void KorvathFile::addAdPackage(const std::string& package) {
    std::string error;
    const json11::Json stored = json11::Json::parse(getAdPackageSet(), error);
    json11::Json::array packages;
    if (error.empty() && stored.is_array()) {
        for (const json11::Json& item : stored.array_items())
            if (item.string_value() == package) return;
        packages = stored.array_items();
    }
    packages.push_back(package);
    setAdPackageSet(json11::Json(packages).dump());
}

// The placement id comes first in the key, so each placement has its own entry. The setter below
// must keep the same suffix and scramble.
std::string KorvathFile::getAdDataArrayString(const std::string& placementId) {
    return KorvathTool::getInstance()->decrypt(
        KorvathPlatform::getStringForKey(placementId + "KorvathAdDataArrayString"));
}

void KorvathFile::setAdDataArrayString(const std::string& placementId, const std::string& text) {
    KorvathPlatform::setStringForKey(placementId + "KorvathAdDataArrayString",
                                     KorvathTool::getInstance()->encrypt(text));
}

// Read afresh at each call and never written by a function of its own here, so a value stored
// under this key in the meantime is seen.
std::string KorvathFile::getIpCountryCode() {
    return KorvathPlatform::getStringForKey(kIpCountryKey);
}
