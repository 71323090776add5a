/*
 * Asks a web page for ad floor prices at a level start and spreads the answer over two stores: the
 * eCPM per ad key in AdWorthUtils, and floorMap, which is saved as JSON in the settings. Control
 * runs from onLevelStart through sendRequestForEcpm to onEcpmReply, which decodes the body and
 * hands prices to setDataFromServer and then, when present, to _parseAdFloor. That order matters,
 * since _parseAdFloor starts with a reset. A price below 0 means no price and is skipped by the
 * setters.
 */
#include "sdk/ads/AdWorthRequestController.h"

#include <zlib.h>

#include <cfloat>
#include <cmath>
#include <new>
#include <vector>

#include "engine/Base64.h"
#include "engine/Log.h"
#include "engine/UserDefault.h"
#include "engine/network/HttpClient.h"
#include "engine/network/HttpRequest.h"
#include "engine/network/HttpResponse.h"
#include "sdk/Tool/KorvathTool.h"
#include "sdk/Tool/UrlEncodeHelper.h"
#include "sdk/ads/AdPoolItem.h"
#include "sdk/ads/AdUtils.h"
#include "sdk/ads/AdUtilsBanner.h"
#include "sdk/core/KorvathGateways.h"
#include "sdk/core/KorvathPlatform.h"
#include "sdk/worth/AdWorthUtils.h"

namespace ad {

namespace {

// The pool items of the three show controllers, in the order banner, interstitial, video.
std::vector<AdWorthRequestController::PoolItems> controllerItems() {
    // A missing interstitial or video controller gives an empty list instead of being left out, so
    // position i still matches prices[i] and kShowTypes[i] in setDataFromServer.
    AdUtils* ads = AdUtils::shared();
    return {AdUtilsBanner::getInstance()->getAllPoolMap(),
            ads->interstitial ? ads->interstitial->getAllPoolMap() : AdWorthRequestController::PoolItems(),
            ads->video ? ads->video->getAllPoolMap() : AdWorthRequestController::PoolItems()};
}

// The reply's members per show controller, in the controllers' order.
struct ShowTypeKeys {
    const char* price;  // the Smaato pool's price
    const char* suffix; // its floor map entry after the platform
    const char* floors; // the member of "floor_prices"
};
// The row order must stay that of controllerItems, because setDataFromServer uses one index for
// both.
constexpr ShowTypeKeys kShowTypes[] = {
    {"banner", "_banner", "banners"},
    {"inter", "_inter", "inters"},
    {"video", "_video", "videos"},
};

// The pools whose adapters need a positive eCPM to load.
bool isFloorPricedPool(const std::string& poolName) {
    return poolName == "smaato" || poolName == "pangle";
}

} // namespace

AdWorthRequestController* AdWorthRequestController::_instance = nullptr;

AdWorthRequestController* AdWorthRequestController::getInstance() {
    // A failed allocation leaves the pointer null, which is why the reply callback checks it
    // before use.
    if (!_instance) _instance = new (std::nothrow) AdWorthRequestController(); // lives as long as the process
    return _instance;
}

void AdWorthRequestController::destroyInstance() {
    forget();
}

// Clearing the pointer lets the next getInstance build a new controller, which reads the saved map
// again. The request time and level start over too.
void AdWorthRequestController::forget() {
    delete _instance;
    _instance = nullptr;
}

AdWorthRequestController::AdWorthRequestController() {
    // Fills floorMap only; no eCPM is passed to AdWorthUtils until a reply arrives.
    readAdEcpmMap();
}

namespace {

// The member's number as a 32-bit float; the fallback for a text, an object or a number beyond
// the float range (which would be an infinite eCPM in the auction, the load test and the totals).
float finiteFloat(const json11::Json& value, float fallback) {
    // The range is tested while the value is still a double. For example 1e39 is finite as a
    // double but above FLT_MAX, about 3.4e38, so it gives the fallback.
    if (!value.is_number()) return fallback;
    const double number = value.number_value();
    if (!std::isfinite(number) || std::fabs(number) > FLT_MAX) return fallback;
    return static_cast<float>(number);
}

} // namespace

// A member absent from the reply reads as a JSON null, so it too becomes -999 and the setters skip
// it.
float AdWorthRequestController::priceOf(const json11::Json& value) {
    return finiteFloat(value, kNoPrice);
}

// Needs a known country, then the time gap, then the level gap. With a last request at second 1000
// and level 10, second 1180 is refused and 1181 passes, level 14 is refused and 15 passes. A last
// level of 0 or less lifts the level condition, as before the first request.
bool AdWorthRequestController::isCanRequest(int level) const {
    if (AdWorthUtils::getInstance()->country.empty()) return false;
    // The subtraction is done in 64 bits, so no pair of 32-bit times can overflow it.
    const int64_t elapsed = int64_t{KorvathTool::getCurTimeSec()} - lastRequestTime;
    if (elapsed <= kRequestGapSeconds) return false;
    return lastRequestLevel <= 0 || int64_t{level} > int64_t{lastRequestLevel} + kLevelStep;
}

void AdWorthRequestController::onLevelStart(int level) {
    if (!isCanRequest(level)) return;
    // Both count from this attempt, whatever its reply.
    lastRequestLevel = level;
    lastRequestTime = KorvathTool::getCurTimeSec();
    // Comes after both values are set, so an attempt that ends early for want of a gateway address
    // also starts the 180 s wait.
    sendRequestForEcpm(kPlatform);
}

void AdWorthRequestController::sendRequestForEcpm(const std::string& platform) {
    // The country may come from an install source: both values are encoded as query values.
    const std::string base = KorvathGateways::getInstance()->baseAddress(kService);
    if (base.empty()) {
        KorvathTool::AdLog("AdWorthRequestController: no address for %s", kService);
        return;
    }
    const std::string url = base + kPagePath +
                            "?country=" + UrlEncodeHelper::url_encode(AdWorthUtils::getInstance()->country) +
                            "&packagename=" + UrlEncodeHelper::url_encode(KorvathPlatform::getPackageName());
    engine::log("smaato banner ecpm http : %s", url.c_str());
    auto* request = new (std::nothrow) engine::HttpRequest();
    if (!request) return;
    request->setRequestType(engine::HttpRequest::Type::GET);
    request->setUrl(url);
    // The callback holds copies of the two strings and no pointer to the controller. It looks the
    // instance up on completion, so a controller deleted in the meantime is not touched.
    request->setResponseCallback([platform, url](engine::HttpClient*, engine::HttpResponse* response) {
        AdWorthRequestController* controller = AdWorthRequestController::getInstance();
        if (!controller) return;
        // No response object counts as a failed request with status 0, which onEcpmReply only
        // logs.
        if (!response) return controller->onEcpmReply(platform, url, false, 0, std::string());
        const std::vector<char>& data = response->getResponseData();
        controller->onEcpmReply(platform, url, response->isSucceed(), response->getResponseCode(),
                                std::string(data.begin(), data.end()));
    });
    engine::HttpClient::getInstance()->send(request);
    request->release();
}

void AdWorthRequestController::onEcpmReply(const std::string& platform, const std::string& url, bool ok,
                                           long status, const std::string& body) {
    // A failed request changes nothing: the eCPMs and the map keep their earlier values.
    if (!ok || status != 200) {
        KorvathTool::AdLog("AdWorthRequestController:HTTP smaato banner get error : %s", url.c_str());
        return;
    }
    const std::string decoded = base64DecodeOnly(body);
    KorvathTool::AdLog("AdWorthRequestController:HTTP smaato banner get return : %s", decoded.c_str());
    // A body that is empty or does not decode withdraws the floor prices. The parse below then
    // fails on the empty text and ends the call. Text that decodes but is not a JSON object
    // returns there as well, with the prices left alone.
    if (decoded.empty()) _checkPlatformAdIsExist();
    std::string error;
    const json11::Json reply = json11::Json::parse(decoded, error);
    if (!error.empty() || !reply.is_object()) return;
    setDataFromServer(platform, priceOf(reply["banner"]), priceOf(reply["inter"]), priceOf(reply["video"]));
    // Tests for the member's presence, not its content, so even a null "floor_prices" triggers the
    // reset in _parseAdFloor. That reset also covers the Smaato prices set on the line before,
    // after which the per-key prices alone apply.
    if (reply.object_items().count("floor_prices")) _parseAdFloor(reply["floor_prices"]);
}

void AdWorthRequestController::setDataFromServer(const std::string& platform, float bannerPrice,
                                                 float interstitialPrice, float videoPrice) {
    const float prices[] = {bannerPrice, interstitialPrice, videoPrice};
    const std::vector<PoolItems> items = controllerItems();
    for (size_t i = 0; i < items.size(); ++i) {
        // Written as a negation so that NaN is skipped along with negative prices; 0 is accepted.
        // A skipped show type keeps its earlier map entry and eCPM.
        if (!(prices[i] >= 0)) continue;
        // With platform "smaato" and an interstitial price of 1.5, the entry is "smaato_inter" =
        // 1.5.
        floorMap[platform + kShowTypes[i].suffix] = prices[i];
        setEcpmDataByID(items[i], platform, prices[i]);
    }
    saveAdEcpmMap();
}

void AdWorthRequestController::setEcpmDataByID(const PoolItems& items, const std::string& poolName,
                                               float price) {
    for (AdPoolItem* item : items) {
        if (!item || item->poolName != poolName) continue;
        if (!item->adKey.empty()) AdWorthUtils::getInstance()->setEcpmForAdKey(item->adKey, price);
        // Ends at the first item of the pool even when its ad key is empty; later items of that
        // pool are not tried.
        return;
    }
}

void AdWorthRequestController::_setEcpmDataByID(const std::string& adKey, float price) {
    if (adKey.empty() || !(price >= 0)) return;
    AdWorthUtils::getInstance()->setEcpmForAdKey(adKey, price);
}

void AdWorthRequestController::_setAdEcpmMapValue(const std::string& key, float price) {
    if (price >= 0) floorMap[key] = price;
}

// Resets first, so a key priced by an earlier reply but absent from this one does not linger in
// the map. Each member name then serves as both map key and ad key: {"banners": {"k1": 0.8}}
// stores "k1" = 0.8 and sets the eCPM of k1 to 0.8. For a key in several groups the last valid
// price wins, in the order banners, inters, videos.
void AdWorthRequestController::_parseAdFloor(const json11::Json& floor) {
    _checkPlatformAdIsExist();
    for (const ShowTypeKeys& keys : kShowTypes) {
        const json11::Json& prices = floor[keys.floors];
        for (const auto& member : prices.object_items()) {
            const float price = priceOf(member.second);
            _setAdEcpmMapValue(member.first, price);
            _setEcpmDataByID(member.first, price);
        }
    }
    saveAdEcpmMap();
}

// Withdraws the price of every Smaato and Pangle item; items of other pools keep theirs. The map
// is emptied in memory only, and saving is left to the caller.
void AdWorthRequestController::_checkPlatformAdIsExist() {
    for (const PoolItems& items : controllerItems())
        for (AdPoolItem* item : items)
            if (item && isFloorPricedPool(item->poolName))
                AdWorthUtils::getInstance()->setEcpmForAdKey(item->adKey, kNoPrice);
    floorMap.clear();
}

void AdWorthRequestController::saveAdEcpmMap() const {
    json11::Json::object saved;
    // Widening a float to a double is exact, so the price reads back as the same float.
    for (const auto& entry : floorMap)
        saved[entry.first] = static_cast<double>(entry.second);
    engine::UserDefault::getInstance()->setStringForKey(kSaveKey, json11::Json(saved).dump());
}

void AdWorthRequestController::readAdEcpmMap() {
    floorMap.clear();
    const std::string text = engine::UserDefault::getInstance()->getStringForKey(kSaveKey, "");
    if (text.empty()) return;
    std::string error;
    const json11::Json saved = json11::Json::parse(text, error);
    if (!error.empty()) {
        engine::log("AdWorthRequestController: the saved floor map is not JSON, it starts empty");
        return;
    }
    // An unreadable member stays in the map as 0, unlike in a reply, where it would count as no
    // price.
    for (const auto& member : saved.object_items())
        floorMap[member.first] = finiteFloat(member.second, 0.0f);
}

std::string AdWorthRequestController::base64DecodeOnly(const std::string& text) {
    std::vector<uint8_t> bytes;
    // Without a NUL, find returns npos and substr keeps the whole text.
    if (!engine::Base64::decode(text.substr(0, text.find('\0')), bytes)) return std::string();
    return std::string(bytes.begin(), bytes.end());
}

std::string AdWorthRequestController::base64EncodeOnly(const std::string& text) {
    const std::string bytes = text.substr(0, text.find('\0'));
    return engine::Base64::encode(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
}

// destinationLength works both ways: the buffer's capacity on entry, the number of bytes written
// on return. It is left untouched when an argument is null or the initialisation fails.
int AdWorthRequestController::gzDecompressAdWorth(const unsigned char* source, unsigned long sourceLength,
                                                  unsigned char* destination,
                                                  unsigned long* destinationLength) {
    if (!source || !destination || !destinationLength) return Z_STREAM_ERROR;
    z_stream stream{};
    stream.next_in = const_cast<unsigned char*>(source);
    stream.avail_in = static_cast<uInt>(sourceLength);
    stream.next_out = destination;
    stream.avail_out = static_cast<uInt>(*destinationLength);
    int result = inflateInit2(&stream, 31); // a gzip wrapper only
    if (result != Z_OK) return result;
    // A stream inflated completely returns Z_STREAM_END, not Z_OK, so callers must compare with
    // that. A destination that is too small gives Z_BUF_ERROR.
    result = inflate(&stream, Z_FINISH);
    *destinationLength = stream.total_out;
    // Runs for success and failure alike, since zlib's internal state is allocated once
    // inflateInit2 has succeeded.
    inflateEnd(&stream);
    return result;
}

} // namespace ad
