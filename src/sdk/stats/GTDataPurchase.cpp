/*
 * Makes purchase records, new ones through fill with the next purchase index and saved ones
 * through init(text) with the index they had. The amount is a float in the record and a double in
 * the JSON, while the shared fields pass through the base class.
 */
#include "sdk/stats/GTDataPurchase.h"

#include <new>

#include "base/SaturatingInt.h"

namespace gtuser2 {

GTDataPurchase* GTDataPurchase::create(int pltid, int pid, float pm, const std::vector<int>& gais, int ci1,
                                       int ci2, int lsl, int dayIndex, int totalSeconds, int firstLoginTime) {
    auto* record = new (std::nothrow) GTDataPurchase();
    if (!record) return nullptr;
    record->init(pltid, pid, pm, gais, ci1, ci2, lsl, dayIndex, totalSeconds, firstLoginTime);
    record->autorelease();
    return record;
}

GTDataPurchase* GTDataPurchase::create(const std::string& text) {
    auto* record = new (std::nothrow) GTDataPurchase();
    if (!record) return nullptr;
    // init runs before autorelease, so a failed record can be deleted without the pool releasing
    // it again.
    if (!record->init(text)) {
        delete record;
        return nullptr;
    }
    record->autorelease();
    return record;
}

bool GTDataPurchase::init(int pltid, int pid, float pm, const std::vector<int>& gais, int ci1, int ci2,
                          int lsl, int dayIndex, int totalSeconds, int firstLoginTime) {
    this->pltid = pltid;
    this->pid = pid;
    this->pm = pm;
    fill(gais, ci1, ci2, lsl, dayIndex, totalSeconds, firstLoginTime, "user_data_gt_autIndex_purchase_202");
    return true;
}

bool GTDataPurchase::init(const std::string& text) {
    std::string error;
    const json11::Json json = json11::Json::parse(text, error);
    if (!error.empty()) return false;
    pltid = saturating::toInt(json["pltid"].number_value());
    pid = saturating::toInt(json["pid"].number_value());
    // toJson widened the float without loss, so narrowing gives the same amount back.
    pm = static_cast<float>(json["pm"].number_value());
    readShared(json);
    return true;
}

json11::Json GTDataPurchase::toJson() const {
    json11::Json::object json;
    json["pltid"] = pltid;
    json["pid"] = pid;
    // The double shows the float's own value: 4.99 is written as about 4.98999977.
    json["pm"] = static_cast<double>(pm);
    writeShared(json);
    return json;
}

} // namespace gtuser2
