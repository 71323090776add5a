#include "sdk/stats/QXAnalytics.h"

#include <json11.hpp>

#include "analytics/AnalyticsKit.h"

namespace qx {

QXAnalytics* QXAnalytics::getInstance() {
    static QXAnalytics* instance = new QXAnalytics(); // never freed
    return instance;
}

void QXAnalytics::onGetRes_Coin(int num, const std::string& source) {
    analytics::AnalyticsKit::getInstance()->track(
        "TA_RES_GET_COIN", json11::Json::object{{"ta_res_source", source}, {"ta_res_num", num}});
}

} // namespace qx
