#include "sdk/worth/AdWorthUtils.h"

#include <new>

#include <json11.hpp>

#include "engine/Log.h"
#include "engine/UserDefault.h"
#include "numbertext/NumberText.h"
#include "sdk/Tool/KorvathTool.h"
#include "sdk/ads/AdAdapter.h"
#include "sdk/ads/AdBidder.h"
#include "sdk/ads/AdBidderFactory.h"
#include "sdk/ads/AdType.h"
#include "sdk/ads/AdUtils.h"
#include "sdk/stats/QorGoogleAnalytics.h"
#include "sdk/worth/AdWorthDataUtils.h"
#include "sdk/worth/AdWorthStatistic.h"

namespace ad {

namespace {

// The display's record for the SDK's event log, then the price it was worth. The cheaper pool
// key is the ad's own until the pools' prices are read.
void reportShow(const std::string& key, float ecpm, int adType, const std::string& adTypeName,
                const std::string& page, const std::string& encryptCPM) {
    qorAnalytics::QorGoogleAnalytics* log = qorAnalytics::QorGoogleAnalytics::getInstance();
    if (!log) return;
    log->onAdShow(key, ecpm, adType, adTypeName, key, page, encryptCPM);
    log->setPrice(ecpm);
}

} // namespace

AdWorthUtils* AdWorthUtils::_instance = nullptr;

AdWorthUtils* AdWorthUtils::getInstance() {
    if (!_instance) _instance = new (std::nothrow) AdWorthUtils(); // lives as long as the process
    return _instance;
}

AdWorthUtils::AdWorthUtils() {
    engine::log("ad::AdWorthUtils created");
}

void AdWorthUtils::forget() {
    delete _instance;
    _instance = nullptr;
}

void AdWorthUtils::readEcpmFromServer() {
    engine::log("ad::AdWorthUtils::readEcpmFromServer");
}

float AdWorthUtils::getEcpmForAdKey(const std::string& adKey) const {
    if (const AdBidder* bidder = AdBidderFactory::getInstance()->getBidder(adKey))
        return bidder->getStatisticPrice();
    auto found = _ecpm.find(adKey);
    if (found != _ecpm.end()) return found->second;
    const size_t underscore = adKey.find('_');
    if (underscore != std::string::npos) {
        found = _ecpm.find(adKey.substr(underscore + 1));
        if (found != _ecpm.end()) return found->second;
    }
    return 0;
}

float AdWorthUtils::getBidderDefaultEcpm(const std::string& adKey) const {
    if (!AdBidderFactory::getInstance()->getBidder(adKey)) return 0;
    const auto found = _bidderDefaults.find(adKey);
    return found == _bidderDefaults.end() ? 0 : found->second;
}

void AdWorthUtils::setBidderDefaultEcpm(const std::string& adKey, float value) {
    _bidderDefaults[adKey] = value;
}

void AdWorthUtils::setEcpmForAdKey(const std::string& adKey, float value) {
    _ecpm[adKey] = value;
    json11::Json::object table;
    for (const auto& entry : _ecpm)
        table[entry.first] = static_cast<double>(entry.second);
    engine::UserDefault::getInstance()->setStringForKey(kEcpmTableKey, json11::Json(table).dump());
}

std::string AdWorthUtils::getAdShowTimingString(const std::string& key) const {
    int showType = AdWorthStatistic::getInstance()->adInterstitialAdWorthType(key, false);
    if (showType != AdShowType_Banner && showType != AdShowType_Interstitial &&
        showType != AdShowType_Video) {
        const AdBidder* bidder = AdBidderFactory::getInstance()->getBidder(key);
        if (!bidder || !bidder->getAdapter()) return "Unknown";
        showType = getAdShowTypeByAdType(bidder->getAdapter()->getAdType());
    }
    AdUtils* ads = AdUtils::shared();
    switch (showType) {
    case AdShowType_Banner:
        return "banner";
    case AdShowType_Interstitial:
        return ads->interstitial ? ads->interstitial->getCurrentShowingPageName() : "Unknown";
    case AdShowType_Video:
        return ads->video ? ads->video->getCurrentShowingPageName() : "Unknown";
    default:
        return "Unknown";
    }
}

void AdWorthUtils::hasDisplayPlacement(const std::string& key, int adType, const std::string& adTypeName) {
    const float ecpm = getEcpmForAdKey(key);
    AdWorthDataUtils::getInstance()->addUserTotalAdWorthForAdType(key, ecpm);
    const std::string page = getAdShowTimingString(key);
    std::string encryptCPM;
    const AdBidder* bidder = AdBidderFactory::getInstance()->getBidder(key);
    if (bidder && bidder->getAdapter() && isAdTypeFacebookAd(bidder->getAdapter()->getAdType()))
        encryptCPM = bidder->getEncryptCPM();
    KorvathTool::AdLog("AdWorthUtils::hasDisplayPlacement %s %d %s %s %s", key.c_str(), adType,
                       adTypeName.c_str(), numbertext::general(static_cast<double>(ecpm)).c_str(),
                       page.c_str());
    reportShow(key, ecpm, adType, adTypeName, page, encryptCPM);
}

} // namespace ad

namespace ad {

void AdWorthUtils::refreshOnCountryChanged(const std::string&) {
    readEcpmFromServer();
}

} // namespace ad
