/*
 * Makes prop records either from the caller's values, where fill adds the time, level and a new
 * auto index, or from saved JSON, which brings its old index back. toJson and init(text) handle
 * the three fields of this class and leave the others to writeShared and readShared.
 */
#include "sdk/stats/GTDataProp.h"

#include <new>

#include "base/SaturatingInt.h"

namespace gtuser2 {

GTDataProp* GTDataProp::create(int pltid, int pid, int pc, const std::vector<int>& gais, int ci1, int ci2,
                               int lsl, int dayIndex, int totalSeconds, int firstLoginTime) {
    auto* record = new (std::nothrow) GTDataProp();
    if (!record) return nullptr;
    record->init(pltid, pid, pc, gais, ci1, ci2, lsl, dayIndex, totalSeconds, firstLoginTime);
    record->autorelease();
    return record;
}

GTDataProp* GTDataProp::create(const std::string& text) {
    auto* record = new (std::nothrow) GTDataProp();
    if (!record) return nullptr;
    if (!record->init(text)) {
        // The record is not in the autorelease pool yet, so it can be deleted directly.
        delete record;
        return nullptr;
    }
    record->autorelease();
    return record;
}

bool GTDataProp::init(int pltid, int pid, int pc, const std::vector<int>& gais, int ci1, int ci2, int lsl,
                      int dayIndex, int totalSeconds, int firstLoginTime) {
    this->pid = pid;
    this->pc = pc;
    this->pltid = pltid;
    // Props count under their own key; another key would start again at 1.
    fill(gais, ci1, ci2, lsl, dayIndex, totalSeconds, firstLoginTime, "user_data_gt_autIndex_prop_202");
    return true;
}

bool GTDataProp::init(const std::string& text) {
    std::string error;
    const json11::Json json = json11::Json::parse(text, error);
    // Only a parse error fails: a missing or non-numeric field reads as 0.
    if (!error.empty()) return false;
    pid = saturating::toInt(json["pid"].number_value());
    pc = saturating::toInt(json["pc"].number_value());
    pltid = saturating::toInt(json["pltid"].number_value());
    readShared(json);
    return true;
}

json11::Json GTDataProp::toJson() const {
    json11::Json::object json;
    json["pid"] = pid;
    json["pc"] = pc;
    json["pltid"] = pltid;
    writeShared(json);
    return json;
}

} // namespace gtuser2
