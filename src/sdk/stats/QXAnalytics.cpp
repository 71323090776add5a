#include "sdk/stats/QXAnalytics.h"

#include <json11.hpp>

#include "analytics/AnalyticsKit.h"
#include "engine/Log.h"

namespace qx {

QXAnalytics* QXAnalytics::getInstance() {
    static QXAnalytics* instance = new QXAnalytics(); // never freed
    return instance;
}

void QXAnalytics::onGetRes_Coin(int num, const std::string& source) {
    analytics::AnalyticsKit::getInstance()->track(
        "TA_RES_GET_COIN", json11::Json::object{{"ta_res_source", source}, {"ta_res_num", num}});
}

void QXAnalytics::init(int usrGroup) {
    _usrGroup = usrGroup;
    engine::log("QXAnalytics::init group %d", usrGroup);
}

void QXAnalytics::applicationDidEnterBackground() {
    engine::log("QXAnalytics::applicationDidEnterBackground");
}

void QXAnalytics::applicationWillEnterForeground() {
    engine::log("QXAnalytics::applicationWillEnterForeground");
}

void QXAnalytics::onTech_ShopUnLock() {
    analytics::AnalyticsKit::getInstance()->track("TA_Tech_ShopUnLock", json11::Json::object{});
}

void QXAnalytics::onTech_EquipUnLock() {
    analytics::AnalyticsKit::getInstance()->track("TA_Tech_EquipUnLock", json11::Json::object{});
}

void QXAnalytics::onTech_TalentSystemUnLock() {
    analytics::AnalyticsKit::getInstance()->track("TA_Tech_TalentSystemUnLock", json11::Json::object{});
}

} // namespace qx
