/*
 * Holds a user's statistics: device facts, lifetime totals, a GTDataDay for each slot in use and a
 * submit state per slot. init asks for the facts and clears the totals, then loadAllLocalData lays
 * the saved JSON over them. toJsonString builds the text that the loader understands, so the names
 * in their two tables have to match; it only returns the text and leaves storing it to the caller.
 * The days are reference counted and change hands through setDay.
 */
#include "sdk/stats/GTDataUser.h"

#include <new>
#include <utility>
#include <vector>

#include <json11.hpp>

#include "base/SaturatingInt.h"
#include "engine/Log.h"
#include "engine/UserDefault.h"
#include "sdk/Tool/KorvathStringHelper.h"
#include "sdk/core/KorvathFile.h"
#include "sdk/core/KorvathPlatform.h"
#include "sdk/core/KorvathUserData.h"
#include "sdk/stats/DeviceIdUtils.h"
#include "sdk/worth/AdWorthStatistic.h"

namespace gtuser2 {

namespace {
// The map sorts by key, so {3: 2, 1: 5} gives "1:5|3:2". An empty map gives an empty text, which
// readPairs takes as no pairs.
std::string pairsText(const std::map<int, int>& values) {
    std::string text;
    for (const auto& entry : values) {
        if (!text.empty()) text += "|";
        text += format("%d:%d", entry.first, entry.second);
    }
    return text;
}

// The pairs of a saved "key:value|..." text; a key seen twice keeps its first value.
void readPairs(const std::string& text, std::map<int, int>& values) {
    if (text.empty()) return;
    for (const std::string& piece : split1(text, "|")) {
        if (piece.empty()) continue;
        const std::vector<std::string> parts = split1(piece, ":");
        // A piece without a ":" is skipped.
        if (parts.size() >= 2) values.emplace(string2Int(parts[0]), string2Int(parts[1]));
    }
}

// The pairs hold only ints, so a worth of 1.5 is stored as 1500.
int thousandths(float worth) {
    return saturating::toInt(static_cast<double>(worth) * 1000);
}
} // namespace

// Gives back the one reference that setDay took for each held day.
GTDataUser::~GTDataUser() {
    for (GTDataDay*& day : _days)
        if (day) day->release();
}

GTDataUser* GTDataUser::create() {
    auto* user = new (std::nothrow) GTDataUser();
    if (!user) return nullptr;
    user->init();
    user->autorelease();
    return user;
}

bool GTDataUser::init() {
    KorvathUserData* userData = KorvathUserData::getInstance();
    languageCode = userData->getCurrentLanguageCode();
    packageName = KorvathPlatform::getPackageName();
    firstAppVersion = userData->getFirstAppVersion();
    appVersion = KorvathPlatform::getAppVersion();
    deviceName = KorvathPlatform::getDeviceName();
    screen = KorvathPlatform::getDeviceResolution();
    osVersion = KorvathPlatform::getAndroidVersion();
    maxLevel = userData->getMaxLevel();
    // A new user keeps these zeros, because loadAllLocalData returns early without touching the
    // totals when there is no readable save. The reset therefore has to come before that call.
    totalMin = totalUseCount = totalAdShow = 0;
    customInt1 = customInt2 = customInt3 = customInt4 = customInt5 = 0;
    firstPayLv = totalPayCount = gemCount = totalCostGem = 0;
    totalPay = 0;
    // readPairs does not replace a key that is already there, so both maps have to be empty before
    // the load.
    props.clear();
    customInts.clear();
    dbg.clear();
    loadAllLocalData();
    return true;
}

// Null means an empty slot or one out of range. The day stays owned by the slot, so a caller that
// keeps it past the next setDay has to retain it.
GTDataDay* GTDataUser::getDay(int slot) const {
    if (slot < 0 || slot >= kDayCount) return nullptr;
    return _days[static_cast<size_t>(slot)];
}

void GTDataUser::setDay(int slot, GTDataDay* day) {
    if (slot < 0 || slot >= kDayCount) return;
    GTDataDay*& held = _days[static_cast<size_t>(slot)];
    // The new day is retained before the old one is released, so setting the day that a slot
    // already holds cannot destroy it. Null just empties the slot.
    if (day) day->retain();
    if (held) held->release();
    held = day;
}

void GTDataUser::loadAllLocalData() {
    const std::string text = engine::UserDefault::getInstance()->getStringForKey(kSavedKey, "");
    std::string error;
    // An empty text is not parsed and leaves error empty, so the test below has to ask for it
    // separately.
    const json11::Json saved = text.empty() ? json11::Json() : json11::Json::parse(text, error);
    // Slots that the save does not mention have to end up empty, so the old days go first.
    for (int slot = 0; slot < kDayCount; ++slot)
        setDay(slot, nullptr);
    submit.fill(0);
    // The object test also turns away valid JSON of another kind, such as "[]", which parses
    // without an error.
    if (text.empty() || !error.empty() || !saved.is_object()) {
        // A new user (or a record that cannot be read, which starts over as one).
        firstLoginTime = getTime();
        deviceId = DeviceIdUtils::getDeviceId();
        randomUUID = KorvathFile::getInstance()->getRandomUUID();
        return;
    }
    engine::log("readed data = %s", text.c_str());
    for (int slot = 0; slot < kDayCount; ++slot) {
        const std::string& dayText = saved[int2String(slot)].string_value();
        // An empty text leaves the slot null, while a text that is not empty but malformed puts an
        // empty day there. setDay retains the day, which create hands over autoreleased.
        if (!dayText.empty()) setDay(slot, GTDataDay::create(dayText));
    }
    const std::vector<std::string> states = split1(saved["submit"].string_value(), ",");
    // The states are taken all or none: a save with another number of them leaves every slot at 0.
    if (states.size() == static_cast<size_t>(kDayCount))
        for (size_t i = 0; i < states.size(); ++i)
            submit[i] = string2Int(states[i]);
    const std::pair<const char*, int*> ints[] = {
        {"firstLoginTime", &firstLoginTime},
        {"totalMin", &totalMin},
        {"totalUseCount", &totalUseCount},
        {"totalAdShow", &totalAdShow},
        {"customInt1", &customInt1},
        {"customInt2", &customInt2},
        {"customInt3", &customInt3},
        {"customInt4", &customInt4},
        {"customInt5", &customInt5},
        {"firstPayLv", &firstPayLv},
        {"totalPayCount", &totalPayCount},
        {"totalCostGem", &totalCostGem},
        {"gemCount", &gemCount},
    };
    // A name missing from the save reads as 0, so a total added to the table later starts at 0 for
    // existing users.
    for (const auto& entry : ints)
        *entry.second = saturating::toInt(saved[entry.first].number_value());
    totalPay = static_cast<float>(saved["totalPay"].number_value());
    dbg = saved["dbg"].string_value();
    // The ids are those of now, whatever was saved.
    deviceId = DeviceIdUtils::getDeviceId();
    randomUUID = KorvathFile::getInstance()->getRandomUUID();
    readPairs(saved["props"].string_value(), props);
    readPairs(saved["customInts"].string_value(), customInts);
    engine::log("read saved device id : %s", deviceId.c_str());
}

std::string GTDataUser::toJsonString() {
    json11::Json::object json;
    // Empty slots get no entry, and a day without its login mark gets an empty text; both load as
    // an empty slot.
    for (int slot = 0; slot < kDayCount; ++slot)
        if (const GTDataDay* day = getDay(slot)) json[int2String(slot)] = day->toJsonString();
    std::string states;
    // States 0, 1, 0 in the first three slots start the text with "0,1,0". The loader splits at
    // the commas and needs one state per slot.
    for (size_t i = 0; i < submit.size(); ++i) {
        if (i > 0) states += ",";
        states += int2String(submit[i]);
    }
    json["submit"] = states;
    const std::pair<const char*, int> ints[] = {
        {"firstLoginTime", firstLoginTime}, {"totalMin", totalMin},     {"totalUseCount", totalUseCount},
        {"totalAdShow", totalAdShow},       {"firstPayLv", firstPayLv}, {"totalPayCount", totalPayCount},
        {"totalCostGem", totalCostGem},     {"gemCount", gemCount},     {"customInt1", customInt1},
        {"customInt2", customInt2},         {"customInt3", customInt3}, {"customInt4", customInt4},
        {"customInt5", customInt5},
    };
    for (const auto& entry : ints)
        json[entry.first] = entry.second;
    json["totalPay"] = static_cast<double>(totalPay);
    // Both ids are the ones looked up at load, unlike in GTDataRecord::writeShared, which asks
    // again at each write.
    json["deviceId"] = deviceId;
    json["randomUUID"] = randomUUID;
    json["dbg"] = dbg;
    json["props"] = getPropsString();
    // This refreshes customInts on the way, so building the JSON changes the object.
    json["customInts"] = getCustomIntsString();
    return json11::Json(json).dump();
}

std::string GTDataUser::getPropsString() const {
    return pairsText(props);
}

// The ad values are brought up to date before the text is made, so the map may differ after the
// call.
std::string GTDataUser::getCustomIntsString() {
    _fillCustomIntDicWithAdWorthDatas();
    return pairsText(customInts);
}

void GTDataUser::_fillCustomIntDicWithAdWorthDatas() {
    using ad::AdShowType_Banner;
    using ad::AdShowType_Interstitial;
    using ad::AdShowType_Video;
    const ad::AdWorthStatistic* stats = ad::AdWorthStatistic::getInstance();
    // Without the ad statistics, the values loaded from the save stay as they are.
    if (!stats) return;
    // Even keys hold show counts and odd keys the worth in thousandths of the same selection,
    // except 20 to 23, which hold adShow_Max values. The keys are saved with the data, so a new
    // number for an entry would leave its old value in the map under the old key.
    const std::pair<int, int> values[] = {
        {18, stats->adShow(std::string("korvath"))},
        {19, thousandths(stats->adWorth(std::string("korvath")))},
        {20, stats->adShow_Max(AdShowType_Interstitial, "admob")},
        {21, stats->adShow_Max(AdShowType_Video, "admob")},
        {22, stats->adShow_Max(AdShowType_Interstitial, "facebook")},
        {23, stats->adShow_Max(AdShowType_Video, "facebook")},
        {24, stats->adShow(AdShowType_Interstitial, "facebook")},
        {25, thousandths(stats->adWorth(AdShowType_Interstitial, "facebook"))},
        {26, stats->adShow(AdShowType_Video, "facebook")},
        {27, thousandths(stats->adWorth(AdShowType_Video, "facebook"))},
        {28, stats->adShow(AdShowType_Banner, "admob")},
        {29, thousandths(stats->adWorth(AdShowType_Banner, "admob"))},
        {30, stats->adShow(AdShowType_Interstitial, "admob")},
        {31, thousandths(stats->adWorth(AdShowType_Interstitial, "admob"))},
        {32, stats->adShow(AdShowType_Video, "admob")},
        {33, thousandths(stats->adWorth(AdShowType_Video, "admob"))},
        {34, stats->adShow(AdShowType_Banner)},
        {35, thousandths(stats->adWorth(AdShowType_Banner))},
        {36, stats->adShow(AdShowType_Interstitial)},
        {37, thousandths(stats->adWorth(AdShowType_Interstitial))},
        {38, stats->adShow(AdShowType_Video)},
        {39, thousandths(stats->adWorth(AdShowType_Video))},
        {40, stats->adShow_All()},
        {41, thousandths(stats->adWorth_All())},
    };
    // Assigned, not emplaced, so current values replace those read from the save.
    for (const auto& value : values)
        customInts[value.first] = value.second;
    // Runs last, so an entry here with a key from 18 to 41 would replace the value set above.
    for (const auto& entry : stats->statisticMap())
        customInts[entry.first] = entry.second;
}

} // namespace gtuser2
