/*
 * Keeps sums of ad worth and of shows, per ad key and overall, in memory and in the settings
 * store. The first getInstance call loads the stored figures; from then on each recorded show
 * changes memory and writes both maps back whole. The same call passes the worth on to the
 * unreported-worth records of AdWorthEventDataUtils and to UnityEventManager, so one entry point
 * feeds the sums and the events that depend on them.
 */
#include "sdk/worth/AdWorthDataUtils.h"

#include <new>

#include <json11.hpp>

#include "base/SaturatingInt.h"
#include "engine/Log.h"
#include "engine/UserDefault.h"
#include "sdk/AdSource/UnityEventManager.h"
#include "sdk/worth/AdWorthEventDataUtils.h"

namespace ad {

namespace {

// The members of a stored JSON object; a text that does not parse, or parses as null, has none.
json11::Json::object readObject(const char* key) {
    std::string error;
    const json11::Json json =
        json11::Json::parse(engine::UserDefault::getInstance()->getStringForKey(key, "{}"), error);
    if (!error.empty() || json.is_null()) return {};
    return json.object_items();
}

template <typename Map> void writeObject(const char* key, const Map& map) {
    json11::Json::object object;
    // A json11 number is a double, which holds an int or a float exactly, so the casts in
    // _readLocalData get the same value back.
    for (const auto& entry : map)
        object[entry.first] = static_cast<double>(entry.second);
    engine::UserDefault::getInstance()->setStringForKey(key, json11::Json(object).dump());
}

} // namespace

AdWorthDataUtils* AdWorthDataUtils::_instance = nullptr;

AdWorthDataUtils* AdWorthDataUtils::getInstance() {
    if (!_instance) {
        _instance = new (std::nothrow) AdWorthDataUtils(); // lives as long as the process
        if (_instance) _instance->_readLocalData();
    }
    return _instance;
}

AdWorthDataUtils::AdWorthDataUtils() {
    engine::log("ad::AdWorthDataUtils created");
}

void AdWorthDataUtils::forget() {
    delete _instance;
    // Clearing the pointer makes the next getInstance build a new object from the store, so
    // figures survive only as far as they were written.
    _instance = nullptr;
}

void AdWorthDataUtils::_readLocalData() {
    engine::UserDefault* store = engine::UserDefault::getInstance();
    for (const auto& member : readObject(kWorthMapKey))
        _worth[member.first] = static_cast<float>(member.second.number_value());
    _totalWorth = store->getFloatForKey(kWorthTotalKey, 0);
    for (const auto& member : readObject(kShowMapKey))
        _shows[member.first] = saturating::toInt(member.second.number_value()); // cut toward zero
    _totalShows = store->getIntegerForKey(kShowTotalKey, 0);
}

void AdWorthDataUtils::addUserTotalAdWorthForAdType(const std::string& adKey, float worth) {
    // A kill mid-way must not leave the totals and the maps (or the counters fed below) apart.
    engine::UserDefault::Batch batch;
    engine::UserDefault* store = engine::UserDefault::getInstance();
    _worth[adKey] += worth;
    writeObject(kWorthMapKey, _worth);
    _totalWorth += worth;
    store->setFloatForKey(kWorthTotalKey, _totalWorth);
    AdWorthEventDataUtils::getInstance()->addUserOldTotalAdWorthNum(worth);
    UnityEventManager::GetUnityEventManager()->UnityPurchaseEventCountEcpm(worth);
    _shows[adKey] += 1;
    writeObject(kShowMapKey, _shows);
    _totalShows += 1;
    store->setIntegerForKey(kShowTotalKey, _totalShows);
    AdWorthEventDataUtils::getInstance()->countAdshowNumForEvent();
}

float AdWorthDataUtils::getUserTotalAdWorthForAdKey(const std::string& adKey) {
    // An unknown key reads 0 and also gains a zero entry, which the next recorded show writes to
    // the store.
    return _worth[adKey];
}

int AdWorthDataUtils::getUserTotalAdShowForKey(const std::string& adKey) {
    return _shows[adKey];
}

} // namespace ad
