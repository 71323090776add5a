#include "base/DataManager.h"

#include <cstdint>
#include <cstdio>
#include <ctime>
#include <string>

#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/Log.h"
#include "engine/UserDefault.h"

#include "base/GB_UserDefault.h"
#include "base/GameClock.h"
#include "base/PlaneConfig.h"

namespace {

struct IntKey {
    const char* key;
    int defaultValue;
};
struct BoolKey {
    const char* key;
    bool defaultValue;
};

// Progress and currencies.
constexpr IntKey kCoin{"qx_a1", -1};
constexpr IntKey kGem{"qx_a16", 0};
constexpr IntKey kEnergy{"qx_a2", 0};
constexpr IntKey kEnergyStartTime{"qx_a5", 0};
constexpr IntKey kGiftEnergy{"qx_a13", 10};
constexpr IntKey kGiftEnergyStartTime{"qx_a14", 0};
constexpr IntKey kLevelPass{"qx_a3", -1};
constexpr IntKey kWaveStopId{"qx_a4", 0};
constexpr IntKey kEquipPlane{"qx_a10", 0};
constexpr IntKey kLevelToPlay{"qx_a11", 0};
constexpr IntKey kUsrEquipIdMax{"qx_a15", 2};
constexpr IntKey kUsrLevel{"qx_usrLevel", 1};
constexpr IntKey kUsrExp{"qx_usrExp", 0};
constexpr IntKey kUsrGroup{"qx_b1", -1};
constexpr IntKey kUnlockTalentIdx{"unlockTalentIdx", 0};

// Switches, tutorials and unlock notices.
constexpr BoolKey kOldPhone{"qx_oldPhone", false};
constexpr BoolKey kChoosePrivacy{"qx_b2", true};
constexpr BoolKey kDebugView{"qx_a6", false};
constexpr BoolKey kUsrVibrate{"qx_a7", true};
constexpr BoolKey kUsrMusic{"qx_a8", true};
constexpr BoolKey kUsrEffect{"qx_a9", true};
constexpr BoolKey kUnlock3s1Tech{"qx_a12", false};
constexpr BoolKey kTechShop{"qx_usrTech_Shop", false};
constexpr BoolKey kTechEquip{"qx_usrTech_Equip", false};
constexpr BoolKey kTechTalent{"qx_usrTech_Talent", false};
constexpr BoolKey kUnlockEquip{"qx_usrUnlock_Equip", false};
constexpr BoolKey kUnlockShop{"qx_usrUnlock_Shop", false};
constexpr BoolKey kUnlockTalent{"qx_usrUnlock_Talent", false};
constexpr BoolKey kTalentUnlock{"qx_usr_unlock_talent", false};
constexpr BoolKey kShowMapNotice{"isShowMapNotice", false};

// Crates, shop and cooldowns.
constexpr IntKey kBlueKey{"blueKeyNum", 0};
constexpr IntKey kPurpleKey{"purpleKeyNum", 0};
constexpr IntKey kPurpleKeyOpen{"purpleKeyOpenNum", 0};
constexpr IntKey kBlueOpen{"blueOpenNum", 1};
constexpr IntKey kBlueOpenGreate{"blueOpenGreateNum", 1};
constexpr IntKey kPurpleOpen{"purpleOpenNum", 1};
constexpr IntKey kPurpleOpenEpic{"purpleOpenEpicNum", 1};
constexpr IntKey kHugeOpen{"hugeOpenNum", 1};
constexpr IntKey kEpicOpen{"epicOpenNum", 1};
constexpr IntKey kLastOpenEquipId[4] = {
    {"last1OpenEquipId", -1}, {"last2OpenEquipId", -1}, {"last3OpenEquipId", -1}, {"last4OpenEquipId", -1}};
constexpr IntKey kGemAdStartTime{"gemAdStartTime", -1};
constexpr IntKey kBlueLootAdStartTime{"blueLootAdStartTime", 0};
constexpr IntKey kPurpleLootAdStartTime{"purpleLootAdStartTime", 0};
constexpr IntKey kShopDailyRefreshTime{"shopDailyRefreshTime", 0};
constexpr IntKey kShopCoinFree{"ShopCoinFreeNum", 0};
constexpr BoolKey kShopGemFree{"shopGemFree", false};

// Key stems of the five planes, by plane number.
constexpr const char* kPlaneKeys[] = {"qx_plane_P12", "qx_plane_P61", "qx_plane_MkV", "qx_plane_P38",
                                      "qx_plane_F7U"};
constexpr int kPlaneCount = 5;
constexpr int kFirstWeaponType = 1;
constexpr int kLastWeaponType = 5;

constexpr int kEnergyFull = 100;
constexpr int kEnergyCap = 10000;
constexpr int kGemAdCooldown = 300;
constexpr int kBlueAdCooldown = 79200;
constexpr int kPurpleAdCooldown = 345600;

constexpr const char* kTalentNotice = "updateTalentNotice";

engine::UserDefault* store() {
    return engine::UserDefault::getInstance();
}

// The open batch: values written while it is open, in the order of their first write, and
// whether a talent notice waits for its commit.
struct Batch {
    bool open = false;
    DataManager::SavedValues values;
    bool noticePending = false;

    DataManager::SavedValue* find(const std::string& key) {
        for (auto& v : values)
            if (v.key == key) return &v;
        return nullptr;
    }
    void put(const std::string& key, bool isBool, int value) {
        if (DataManager::SavedValue* v = find(key)) {
            v->isBool = isBool;
            v->value = value;
        } else {
            values.push_back({key, isBool, value});
        }
    }
};

Batch& batch() {
    static Batch current;
    return current;
}

int getInt(const std::string& key, int defaultValue) {
    if (batch().open)
        if (const DataManager::SavedValue* v = batch().find(key)) return v->value;
    return store()->getIntegerForKey(key.c_str(), defaultValue);
}
bool getBool(const std::string& key, bool defaultValue) {
    if (batch().open)
        if (const DataManager::SavedValue* v = batch().find(key)) return v->value != 0;
    return store()->getBoolForKey(key.c_str(), defaultValue);
}
void setInt(const std::string& key, int value) {
    if (batch().open) return batch().put(key, false, value);
    store()->setIntegerForKey(key.c_str(), value);
    store()->flush();
}
void setBool(const std::string& key, bool value) {
    if (batch().open) return batch().put(key, true, value ? 1 : 0);
    store()->setBoolForKey(key.c_str(), value);
    store()->flush();
}

int get(const IntKey& k) {
    return getInt(k.key, k.defaultValue);
}
bool get(const BoolKey& k) {
    return getBool(k.key, k.defaultValue);
}
void set(const IntKey& k, int value) {
    setInt(k.key, value);
}
void set(const BoolKey& k, bool value) {
    setBool(k.key, value);
}

// Sums wrap as 32-bit integers do, without the undefined behaviour of a signed overflow.
int sum(int a, long long b) {
    return static_cast<int>(static_cast<uint32_t>(static_cast<long long>(a) + b));
}

int now() {
    return static_cast<int>(GameClock::now());
}

// Whole seconds since start, as the C library's difference of two times truncates them.
int secondsSince(int start) {
    const double seconds = std::difftime(GameClock::now(), static_cast<time_t>(start));
    if (seconds >= 2147483647.0) return 2147483647;
    if (seconds <= -2147483648.0) return -2147483647 - 1;
    return static_cast<int>(seconds);
}

// Keys made of a fixed part and a plane's stem or a number (no runtime printf patterns).
std::string stemKey(const char* stem, const char* suffix) {
    return std::string(stem) + suffix;
}

std::string numberedKey(const char* prefix, int n) {
    return prefix + std::to_string(n);
}

const char* planeKey(int plane) {
    if (plane >= 0 && plane < kPlaneCount) return kPlaneKeys[plane];
    engine::log("【Data】plane %d has no saved keys", plane);
    return nullptr;
}

std::string designKey(WeaponType type) {
    return numberedKey("qx_Design_", static_cast<int>(type));
}

std::string levelPassNumKey(int level) {
    char buffer[96];
    std::snprintf(buffer, sizeof buffer, "%s_%d_num", kLevelPass.key, level);
    return buffer;
}

void raiseTalentNotice() {
    if (batch().open) {
        batch().noticePending = true;
        return;
    }
    engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(kTalentNotice);
}

DataManager* gInstance = nullptr;

} // namespace

DataManager* DataManager::getInstance() {
    // Not a function-local static: what init calls may ask for the instance again.
    if (!gInstance) {
        gInstance = new DataManager();
        gInstance->init();
    }
    return gInstance;
}

DataManager::CoinGainReporter& DataManager::coinGainReporter() {
    static CoinGainReporter reporter;
    return reporter;
}

void DataManager::setCoinGainReporter(CoinGainReporter reporter) {
    coinGainReporter() = std::move(reporter);
}

// --- start-up ----------------------------------------------------------------------------

void DataManager::init() {
    GB_UserDefault::getInstance()->setGameName("Ostravane", false);
    if (!getIsOldPhone()) initUsrData();
}

void DataManager::initUsrData() {
    engine::log("【Data】新用户初始化");
    setLevelPass(0);
    setCoinNum(1000);
    if (coinGainReporter()) coinGainReporter()(1000, "首次进入游戏");
    setEnergyNum(100);
    for (int t = kFirstWeaponType; t <= kLastWeaponType; ++t)
        setDesignNum(static_cast<WeaponType>(t), 0);
    for (int p = 0; p < kPlaneCount; ++p)
        setIsUnlockPlane(p, true);
    for (int p = 0; p < kPlaneCount; ++p)
        setPlaneLevel(p, 1);
    store()->flush();
}

void DataManager::resetUsrData() {
    setLevelPass(0);
    setCoinNum(1000);
    setEnergyNum(100);
    for (int p = 0; p < kPlaneCount; ++p)
        setPlaneLevel(p, 1);
    for (int level = 1; level <= 19; ++level)
        setLevelPassNum(level, 0);
    store()->flush();
}

void DataManager::updateUsrData() {
    GB_UserDefault* old = GB_UserDefault::getInstance();
    setUsrGroup(old->getIntegerForKey("Group", 0));
    setDebugView(old->getBoolForKey("debug_plane", false));
    setCoinNum(old->getIntegerForKey("coin", 0));
    setEnergyNum(old->getIntegerForKey("energy", 0));
    setLevelPass(old->getIntegerForKey("levelPass", 0));
    for (int level = 1; level <= 96; ++level)
        setLevelPassNum(level, old->getIntegerForKey(std::to_string(level), 0));
    // The old layout kept flags "plane0" to "plane8" for planes 1 to 9; only planes up to 4
    // have keys here.
    for (int n = 0; n <= 8; ++n) {
        const int plane = n + 1;
        const bool unlocked = old->getBoolForKey(numberedKey("plane", n), false);
        if (plane >= kPlaneCount) {
            engine::log("【Data】old flag plane%d names plane %d, which has no keys; skipped", n, plane);
            continue;
        }
        setIsUnlockPlane(plane, unlocked);
    }
    setEnergyStartTime(old->getIntegerForKey("energy_startTime", 0));
    const int level = old->getIntegerForKey("当前关", 0);
    const int wave = old->getIntegerForKey("当前波", 0);
    setWaveStopId(sum(sum(0, static_cast<long long>(level) * 1000), wave));
}

// --- currencies --------------------------------------------------------------------------

int DataManager::getCoinNum() const {
    return get(kCoin);
}
void DataManager::setCoinNum(int num) {
    set(kCoin, num);
}
void DataManager::addCoinNum(int num) {
    setCoinNum(sum(getCoinNum(), num));
    raiseTalentNotice();
}
void DataManager::reduceCoinNum(int num) {
    setCoinNum(sum(getCoinNum(), -static_cast<long long>(num)));
    raiseTalentNotice();
}
int DataManager::getGemNum() const {
    return get(kGem);
}
void DataManager::setGemNum(int num) {
    set(kGem, num);
}
void DataManager::addGemNum(int num) {
    setGemNum(sum(getGemNum(), num));
}
void DataManager::reduceGemNum(int num) {
    setGemNum(sum(getGemNum(), -static_cast<long long>(num)));
}

// --- energy ------------------------------------------------------------------------------

int DataManager::getEnergyNum() const {
    return get(kEnergy);
}
void DataManager::setEnergyNum(int num) {
    set(kEnergy, num);
}
void DataManager::addEnergyNum(int num) {
    const int cur = getEnergyNum();
    const long long next = static_cast<long long>(cur) + num;
    // The refill starts when a spend leaves the full bar, from 100 or from above it: a start
    // left from before the bar filled would pay out hours of points on the next frame.
    if (num < 0 && cur >= kEnergyFull && next < kEnergyFull) startTiming();
    setEnergyNum(next > kEnergyCap ? kEnergyCap : sum(cur, num));
}
int DataManager::getEnergyStartTime() const {
    return get(kEnergyStartTime);
}
void DataManager::setEnergyStartTime(int time) {
    set(kEnergyStartTime, time);
}
void DataManager::startTiming() {
    setEnergyStartTime(now());
}
int DataManager::getGiftEnergyNum() const {
    return get(kGiftEnergy);
}
void DataManager::setGiftEnergyNum(int num) {
    set(kGiftEnergy, num);
}
int DataManager::getGiftEnergyStartTime() const {
    return get(kGiftEnergyStartTime);
}
void DataManager::setGiftEnergyTiming(int time) {
    set(kGiftEnergyStartTime, time);
}
void DataManager::startGiftEnergyTiming() {
    setGiftEnergyTiming(now());
}

// --- level progress ----------------------------------------------------------------------

int DataManager::getLevelPass() const {
    const int last = PlaneConfig::getLevelEndNum() - 1;
    const int v = get(kLevelPass);
    return v > last ? last : v;
}
int DataManager::getLevelPass_g2() const {
    return getLevelPass() / 4;
}
void DataManager::setLevelPass(int level) {
    const int last = PlaneConfig::getLevelEndNum() - 1;
    set(kLevelPass, level > last ? last : level);
}
void DataManager::addLevelPass(int level) {
    if (level > getLevelPass()) setLevelPass(level);
    addLevelPassNum(level, 1);
}
int DataManager::getLevelPassNum(int level) const {
    return getInt(levelPassNumKey(level), 0);
}
void DataManager::setLevelPassNum(int level, int num) {
    setInt(levelPassNumKey(level), num);
}
void DataManager::addLevelPassNum(int level, int) {
    setLevelPassNum(level, sum(getLevelPassNum(level), 1));
}
int DataManager::getWaveStopId() const {
    return get(kWaveStopId);
}
void DataManager::setWaveStopId(int id) {
    set(kWaveStopId, id);
}
int DataManager::getLevelToPlay() const {
    return get(kLevelToPlay);
}
void DataManager::setLevelToPlay(int level) {
    set(kLevelToPlay, level);
}

// --- planes and equipment ----------------------------------------------------------------

int DataManager::getEquipPlane() const {
    return get(kEquipPlane);
}
void DataManager::setEquipPlane(int plane) {
    set(kEquipPlane, plane);
}

int DataManager::getPlaneLevel(int plane) const {
    const char* stem = planeKey(plane);
    return stem ? getInt(stemKey(stem, "_level"), 1) : 1;
}
void DataManager::setPlaneLevel(int plane, int level) {
    if (const char* stem = planeKey(plane)) setInt(stemKey(stem, "_level"), level);
}
void DataManager::addPlaneLevel(int plane) {
    if (planeKey(plane)) setPlaneLevel(plane, sum(getPlaneLevel(plane), 1));
}
bool DataManager::getIsUnlockPlane(int plane) const {
    const char* stem = planeKey(plane);
    return stem ? getBool(stemKey(stem, "_isUnlock"), false) : false;
}
void DataManager::setIsUnlockPlane(int plane, bool unlocked) {
    if (const char* stem = planeKey(plane)) setBool(stemKey(stem, "_isUnlock"), unlocked);
}

int DataManager::getUsrEquipIdMax() {
    // Straight to the store, batch or not: an id handed out is gone even when the change that
    // asked for it is dropped.
    const int id = store()->getIntegerForKey(kUsrEquipIdMax.key, kUsrEquipIdMax.defaultValue);
    setUsrEquipIdMax(sum(id, 1));
    return id;
}
void DataManager::setUsrEquipIdMax(int next) {
    // Flushed at once: a process killed before the next write must not hand out this id again.
    store()->setIntegerForKey(kUsrEquipIdMax.key, next);
    store()->flush();
}

int DataManager::getDesignNum(WeaponType type) const {
    return getInt(designKey(type), 0);
}
void DataManager::setDesignNum(WeaponType type, int num) {
    setInt(designKey(type), num);
}
void DataManager::addDesignNum(WeaponType type, int num) {
    setDesignNum(type, sum(getDesignNum(type), num));
}

WeaponType DataManager::getDesignMinId() const {
    int best = kFirstWeaponType;
    int bestNum = getDesignNum(static_cast<WeaponType>(best));
    for (int t = kFirstWeaponType; t <= kLastWeaponType; ++t) {
        const int n = getDesignNum(static_cast<WeaponType>(t));
        if (n < bestNum) {
            best = t;
            bestNum = n;
        }
    }
    return static_cast<WeaponType>(best);
}

WeaponType DataManager::getDesignMinSecondId() const {
    const int m = static_cast<int>(getDesignMinId());
    int c = m == 1 ? 2 : 1;
    int h = getDesignNum(static_cast<WeaponType>(c));
    for (int t = kFirstWeaponType; t <= kLastWeaponType; ++t) {
        if (t == m) continue;
        const int n = getDesignNum(static_cast<WeaponType>(t));
        if (n <= h) {
            c = t;
            h = n;
        }
    }
    return static_cast<WeaponType>(c);
}

// --- player ------------------------------------------------------------------------------

int DataManager::getUsrLevel() const {
    return get(kUsrLevel);
}
void DataManager::setUsrLevel(int level) {
    set(kUsrLevel, level);
}
void DataManager::addUsrLevel(int num) {
    setUsrLevel(sum(getUsrLevel(), num));
    raiseTalentNotice();
}
int DataManager::getUsrExp() const {
    return get(kUsrExp);
}
void DataManager::setUsrExp(int exp) {
    set(kUsrExp, exp);
}
void DataManager::addUsrExp(int exp) {
    setUsrExp(sum(getUsrExp(), exp));
}
int DataManager::getUsrGroup() const {
    return get(kUsrGroup);
}
void DataManager::setUsrGroup(int group) {
    set(kUsrGroup, group);
}
int DataManager::getUnlockTalentIdx() const {
    return get(kUnlockTalentIdx);
}
void DataManager::setUnlockTalentIdx(int idx) {
    set(kUnlockTalentIdx, idx);
}

// --- switches, tutorials and unlock notices ----------------------------------------------

bool DataManager::getIsOldPhone() const {
    return get(kOldPhone);
}
void DataManager::setIsOldPhone(bool value) {
    set(kOldPhone, value);
}
bool DataManager::getIsChoosePrivacy() const {
    return get(kChoosePrivacy);
}
void DataManager::setIsChoosePrivacy(bool value) {
    set(kChoosePrivacy, value);
}
bool DataManager::getDebugView() const {
    return get(kDebugView);
}
void DataManager::setDebugView(bool value) {
    set(kDebugView, value);
}
bool DataManager::getUsrVibrate() const {
    return get(kUsrVibrate);
}
void DataManager::setUsrVibrate(bool value) {
    set(kUsrVibrate, value);
}
bool DataManager::getUsrMusic() const {
    return get(kUsrMusic);
}
void DataManager::setUsrMusic(bool value) {
    set(kUsrMusic, value);
}
bool DataManager::getUsrEffect() const {
    return get(kUsrEffect);
}
void DataManager::setUsrEffect(bool value) {
    set(kUsrEffect, value);
}
bool DataManager::getUnlock3s1Tech() const {
    return get(kUnlock3s1Tech);
}
void DataManager::setUnlock3s1Tech(bool value) {
    set(kUnlock3s1Tech, value);
}
bool DataManager::getUsrTech_Shop() const {
    return get(kTechShop);
}
void DataManager::setUsrTech_Shop(bool value) {
    set(kTechShop, value);
}
bool DataManager::getUsrTech_Equip() const {
    return get(kTechEquip);
}
void DataManager::setUsrTech_Equip(bool value) {
    set(kTechEquip, value);
}
bool DataManager::getUsrTech_Talent() const {
    return get(kTechTalent);
}
void DataManager::setUsrTech_Talent(bool value) {
    set(kTechTalent, value);
}
bool DataManager::getUsrUnlock_Equip() const {
    return get(kUnlockEquip);
}
void DataManager::setUsrUnlock_Equip(bool value) {
    set(kUnlockEquip, value);
}
bool DataManager::getUsrUnlock_Shop() const {
    return get(kUnlockShop);
}
void DataManager::setUsrUnlock_Shop(bool value) {
    set(kUnlockShop, value);
}
bool DataManager::getUsrUnlock_Talent() const {
    return get(kUnlockTalent);
}
void DataManager::setUsrUnlock_Talent(bool value) {
    set(kUnlockTalent, value);
}
bool DataManager::getTalentUnlock() const {
    return get(kTalentUnlock);
}
void DataManager::setTalentUnlock(bool value) {
    set(kTalentUnlock, value);
}
bool DataManager::getIsShowMapNotice() const {
    return get(kShowMapNotice);
}
void DataManager::setIsShowMapNotice(bool value) {
    set(kShowMapNotice, value);
}

// --- crates, shop and cooldowns ----------------------------------------------------------

int DataManager::getBlueKeyNum() const {
    return get(kBlueKey);
}
void DataManager::setBlueKeyNum(int num) {
    set(kBlueKey, num);
}
void DataManager::addBlueKeyNum(int num) {
    setBlueKeyNum(sum(getBlueKeyNum(), num));
}
void DataManager::reduceBlueKeyNum(int num) {
    setBlueKeyNum(sum(getBlueKeyNum(), -static_cast<long long>(num)));
}
int DataManager::getPurpleKeyNum() const {
    return get(kPurpleKey);
}
void DataManager::setPurpleKeyNum(int num) {
    set(kPurpleKey, num);
}
void DataManager::addPurpleKeyNum(int num) {
    setPurpleKeyNum(sum(getPurpleKeyNum(), num));
}
void DataManager::reducePurpleKeyNum(int num) {
    setPurpleKeyNum(sum(getPurpleKeyNum(), -static_cast<long long>(num)));
}
int DataManager::getPurpleKeyOpenNum() const {
    return get(kPurpleKeyOpen);
}
void DataManager::addPurpleKeyOpenNum() {
    set(kPurpleKeyOpen, sum(getPurpleKeyOpenNum(), 1));
}
int DataManager::getBlueOpenNum() const {
    return get(kBlueOpen);
}
void DataManager::setBlueOpenNum(int num) {
    set(kBlueOpen, num);
}
void DataManager::addBlueOpenNum(int num) {
    setBlueOpenNum(sum(getBlueOpenNum(), num));
}
int DataManager::getBlueOpenGreateNum() const {
    return get(kBlueOpenGreate);
}
void DataManager::setBlueOpenGreateNum(int num) {
    set(kBlueOpenGreate, num);
}
void DataManager::addBlueOpenGreateNum(int num) {
    setBlueOpenGreateNum(sum(getBlueOpenGreateNum(), num));
}
int DataManager::getPurpleOpenNum() const {
    return get(kPurpleOpen);
}
void DataManager::setPurpleOpenNum(int num) {
    set(kPurpleOpen, num);
}
void DataManager::addPurpleOpenNum(int num) {
    setPurpleOpenNum(sum(getPurpleOpenNum(), num));
}
int DataManager::getPurpleOpenEpicNum() const {
    return get(kPurpleOpenEpic);
}
void DataManager::setPurpleOpenEpicNum(int num) {
    set(kPurpleOpenEpic, num);
}
void DataManager::addPurpleOpenEpicNum(int num) {
    setPurpleOpenEpicNum(sum(getPurpleOpenEpicNum(), num));
}
int DataManager::getHugeOpenNum() const {
    return get(kHugeOpen);
}
void DataManager::setHugeOpenNum(int num) {
    set(kHugeOpen, num);
}
void DataManager::addHugeOpenNum(int num) {
    setHugeOpenNum(sum(getHugeOpenNum(), num));
}
int DataManager::getEpicOpenNum() const {
    return get(kEpicOpen);
}
void DataManager::addEpicOpenNum(int num) {
    set(kEpicOpen, sum(getEpicOpenNum(), num));
}
int DataManager::getLast1OpenEquipId() const {
    return get(kLastOpenEquipId[0]);
}
void DataManager::setLast1OpenEquipId(int id) {
    set(kLastOpenEquipId[0], id);
}
int DataManager::getLast2OpenEquipId() const {
    return get(kLastOpenEquipId[1]);
}
void DataManager::setLast2OpenEquipId(int id) {
    set(kLastOpenEquipId[1], id);
}
int DataManager::getLast3OpenEquipId() const {
    return get(kLastOpenEquipId[2]);
}
void DataManager::setLast3OpenEquipId(int id) {
    set(kLastOpenEquipId[2], id);
}
int DataManager::getLast4OpenEquipId() const {
    return get(kLastOpenEquipId[3]);
}
void DataManager::setLast4OpenEquipId(int id) {
    set(kLastOpenEquipId[3], id);
}

int DataManager::getGemAdStartTime() const {
    return get(kGemAdStartTime);
}
void DataManager::setGemAdStartTime() {
    set(kGemAdStartTime, now());
}
void DataManager::resetGemAdStartTime() {
    set(kGemAdStartTime, -1);
}
bool DataManager::getIsGemAdDone() const {
    const int start = getGemAdStartTime();
    return start == -1 || secondsSince(start) > kGemAdCooldown;
}
int DataManager::getBlueLootStartTime() const {
    return get(kBlueLootAdStartTime);
}
void DataManager::setBlueLootAdStartTime() {
    set(kBlueLootAdStartTime, now());
}
bool DataManager::getIsBlueAdDone() const {
    return secondsSince(getBlueLootStartTime()) > kBlueAdCooldown;
}
int DataManager::getPurpleLootStartTime() const {
    return get(kPurpleLootAdStartTime);
}
void DataManager::setPurpleLootAdStartTime() {
    set(kPurpleLootAdStartTime, now());
}
bool DataManager::getIsPurpleAdDone() const {
    return secondsSince(getPurpleLootStartTime()) > kPurpleAdCooldown;
}

int DataManager::getShopDailyRefreshTime() const {
    return get(kShopDailyRefreshTime);
}
void DataManager::setShopDailyRefreshTime(int time) {
    set(kShopDailyRefreshTime, time);
}
int DataManager::getShopCoinFreeNum() const {
    return get(kShopCoinFree);
}
void DataManager::resetShopCoinFreeNum() {
    set(kShopCoinFree, 1);
}
void DataManager::reduceShopCoinFreeNum() {
    set(kShopCoinFree, sum(getShopCoinFreeNum(), -1));
}
bool DataManager::getShopGemFree() const {
    return get(kShopGemFree);
}
void DataManager::setShopGemFree(bool value) {
    set(kShopGemFree, value);
}

// --- batches -----------------------------------------------------------------------------

void DataManager::beginBatch() {
    if (batch().open) engine::log("【Data】a batch is open already; its values stay in it");
    batch().open = true;
}

bool DataManager::isBatchOpen() const {
    return batch().open;
}

const DataManager::SavedValues& DataManager::getBatchValues() const {
    return batch().values;
}

bool DataManager::commitBatch() {
    Batch& b = batch();
    if (!b.open) return true;
    const SavedValues values = std::move(b.values);
    const bool notice = b.noticePending;
    b = Batch();
    const bool flushed = writeValues(values);
    if (notice) raiseTalentNotice();
    return flushed;
}

void DataManager::discardBatch() {
    batch() = Batch();
}

bool DataManager::writeValues(const SavedValues& values) {
    for (const SavedValue& v : values) {
        if (v.isBool)
            store()->setBoolForKey(v.key.c_str(), v.value != 0);
        else
            store()->setIntegerForKey(v.key.c_str(), v.value);
    }
    return store()->flush();
}
