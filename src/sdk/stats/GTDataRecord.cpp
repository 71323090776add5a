/*
 * Stamps, writes and reads the fields that both record kinds share. writeShared and readShared use
 * tables with the same ten names, so a new number needs an entry in both. The device id and random
 * id are looked up at each write, are not kept in the record and are skipped on reading.
 */
#include "sdk/stats/GTDataRecord.h"

#include "base/SaturatingInt.h"
#include "engine/UserDefault.h"
#include "sdk/Tool/KorvathStringHelper.h"
#include "sdk/core/KorvathFile.h"
#include "sdk/core/KorvathPlatform.h"
#include "sdk/core/KorvathUserData.h"
#include "sdk/stats/DeviceIdUtils.h"

namespace gtuser2 {

void GTDataRecord::fill(const std::vector<int>& indexes, int c1, int c2, int level, int dayIndex,
                        int totalSeconds, int firstLoginTime, const char* autoIndexKey) {
    ci1 = c1;
    ci2 = c2;
    lsl = level;
    flt = firstLoginTime;
    cml = KorvathUserData::getInstance()->getMaxLevel();
    cdi = dayIndex;
    // Whole minutes, cut off: 119 seconds give 1.
    ptm = static_cast<int>(totalSeconds / 60.0);
    lth = KorvathPlatform::getLocalTimeZoneHour();
    pt = getTime();
    // This changes the settings, so a second fill of the same record would use up another index.
    ai = newAutoIndex(autoIndexKey);
    gais = indexes;
}

// The first index is 1. It is stored before the record is used, so a record that is then dropped
// leaves a gap.
int GTDataRecord::newAutoIndex(const char* key) {
    engine::UserDefault* settings = engine::UserDefault::getInstance();
    const int index = settings->getIntegerForKey(key, 0) + 1;
    settings->setIntegerForKey(key, index);
    return index;
}

void GTDataRecord::writeShared(json11::Json::object& json) const {
    const std::pair<const char*, int> numbers[] = {{"lsl", lsl}, {"cml", cml}, {"cdi", cdi}, {"flt", flt},
                                                   {"ptm", ptm}, {"lth", lth}, {"ci1", ci1}, {"ci2", ci2},
                                                   {"pt", pt},   {"ai", ai}};
    for (const auto& number : numbers)
        json[number.first] = number.second;
    json["gais"] = json11::Json(gais);
    json["deviceId"] = DeviceIdUtils::getDeviceId();
    json["randomUUID"] = KorvathFile::getInstance()->getRandomUUID();
}

void GTDataRecord::readShared(const json11::Json& json) {
    const std::pair<const char*, int*> numbers[] = {
        {"lsl", &lsl}, {"cml", &cml}, {"cdi", &cdi}, {"flt", &flt}, {"ptm", &ptm},
        {"lth", &lth}, {"ci1", &ci1}, {"ci2", &ci2}, {"pt", &pt},   {"ai", &ai}};
    for (const auto& number : numbers)
        *number.second = saturating::toInt(json[number.first].number_value());
    // Without this, reading into a filled record would append to its old list.
    gais.clear();
    for (const json11::Json& item : json["gais"].array_items())
        gais.push_back(saturating::toInt(item.number_value()));
}

} // namespace gtuser2
