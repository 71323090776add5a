/*
 * Keeps a price table per ad key for the user's country and reports each displayed ad with its
 * price. Start-up settles the country first, then loads the saved table or, failing that, the one
 * built into the app; a server reply arriving later is merged in and saved for the next start.
 * Prices of bidder keys come from the bidder itself, not from the table. When an ad is displayed,
 * its price is added to the user's worth totals and passed on to analytics, with extra reports for
 * Facebook bidders and for a configurable Firebase event.
 */
#include "sdk/worth/AdWorthUtils.h"

#include <cfloat>
#include <functional>
#include <new>
#include <vector>

#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/UserDefault.h"
#include "engine/Vector.h"
#include "engine/network/HttpClient.h"
#include "engine/network/HttpRequest.h"
#include "engine/network/HttpResponse.h"
#include "numbertext/NumberText.h"
#include "sdk/AdSource/AdSourceUtils.h"
#include "sdk/Tool/KorvathTool.h"
#include "sdk/Tool/UrlEncodeHelper.h"
#include "sdk/ads/AdAdapter.h"
#include "sdk/ads/AdAdapterFactory.h"
#include "sdk/ads/AdBidder.h"
#include "sdk/ads/AdBidderFactory.h"
#include "sdk/ads/AdPoolItem.h"
#include "sdk/ads/AdType.h"
#include "sdk/ads/AdUtils.h"
#include "sdk/ads/AdUtilsBanner.h"
#include "sdk/ads/AdUtilsInterstitial.h"
#include "sdk/ads/AdUtilsVideo.h"
#include "sdk/core/KorvathAppConfig.h"
#include "sdk/core/KorvathFile.h"
#include "sdk/core/KorvathGateways.h"
#include "sdk/core/KorvathPlatform.h"
#include "sdk/core/KorvathSystem.h"
#include "sdk/stats/QorGoogleAnalytics.h"
#include "sdk/worth/AdWorthDataUtils.h"
#include "sdk/worth/AdWorthLogSender.h"
#include "sdk/worth/AdWorthStatistic.h"

namespace ad {

namespace {

using Reply = std::function<void(bool ok, long status, const std::string& body)>;

// One request through the engine's HTTP client; the reply comes back on the engine thread. A
// service without an address sends nothing: there is no host to ask.
void send(engine::HttpRequest::Type type, const std::string& service, const std::string& path,
          const std::string& body, const std::vector<std::string>& headers, const Reply& reply) {
    const std::string base = KorvathGateways::getInstance()->baseAddress(service);
    if (base.empty()) {
        KorvathTool::AdLog("AdWorthUtils: no address for %s", service.c_str());
        return;
    }
    // When the allocation fails, as when there is no address, the reply is never called, so
    // callers must not wait for it.
    auto* request = new (std::nothrow) engine::HttpRequest();
    if (!request) return;
    request->setRequestType(type);
    request->setUrl(base + path);
    if (!body.empty()) request->setRequestData(body.data(), body.size());
    if (!headers.empty()) request->setHeaders(headers);
    // The reply is captured by value because the callback runs after this function has returned
    // and its reference parameter may be gone.
    request->setResponseCallback([reply](engine::HttpClient*, engine::HttpResponse* response) {
        if (!reply) return;
        // A missing response is reported as a failure with status -1 and an empty body, so
        // repliers need not handle null.
        if (!response) return reply(false, -1, std::string());
        const std::vector<char>& data = response->getResponseData();
        reply(response->isSucceed(), response->getResponseCode(), std::string(data.begin(), data.end()));
    });
    engine::HttpClient::getInstance()->send(request);
    // Gives up the reference that new created here; the request must not be used after this.
    request->release();
}

// A parsed object's members; a text that does not parse, or is no object, gives none.
AdWorthUtils::JsonMap parseObject(const std::string& text) {
    std::string error;
    const json11::Json json = json11::Json::parse(text, error);
    if (!error.empty() || !json.is_object()) return {};
    return json.object_items();
}

// A member that is an object, as a map; none when absent or of another kind.
AdWorthUtils::JsonMap memberObject(const AdWorthUtils::JsonMap& map, const std::string& name) {
    const auto found = map.find(name);
    if (found == map.end() || !found->second.is_object()) return {};
    return found->second.object_items();
}

// Numbers as 32-bit floats; anything else reads as 0.
float asFloat(const json11::Json& value) {
    return value.is_number() ? static_cast<float>(value.number_value()) : 0.0f;
}

// Adds to the table and overwrites equal keys without clearing it first; callers that want a fresh
// table clear it themselves.
void fill(std::map<std::string, float>& table, const AdWorthUtils::JsonMap& from) {
    for (const auto& member : from)
        table[member.first] = asFloat(member.second);
}

// The table value of the key, else of the key's part after its first "_"; null when neither.
const float* findWithSuffix(const std::map<std::string, float>& table, const std::string& key) {
    // For "a_b_c" this tries "a_b_c" and then "b_c", never "c". The result points into the table,
    // so it must not be kept across a change that clears or replaces it.
    auto found = table.find(key);
    if (found != table.end()) return &found->second;
    const size_t underscore = key.find('_');
    if (underscore == std::string::npos) return nullptr;
    found = table.find(key.substr(underscore + 1));
    return found == table.end() ? nullptr : &found->second;
}

// The pool ad keys a bidder of the ad type competes with, in the order its facade gives them:
// the interstitial bidders' the interstitial pools', the video bidder's the video pools', the
// banner bidder's the banner pools'; none for any other type.
std::vector<std::string> poolKeysForBidderType(int adType) {
    // A facade that is null counts as having no pools for interstitials and videos, which leaves
    // the list empty.
    AdUtils* ads = AdUtils::shared();
    engine::Vector<AdPoolItem*> items;
    switch (adType) {
    case AdType_Interstitial_Facebook_Bid:
    case AdType_Interstitial_Criteo_Bid:
        if (ads->interstitial) items = ads->interstitial->getAllPoolMap();
        break;
    case AdType_Video_Facebook_Bid:
        if (ads->video) items = ads->video->getAllPoolMap();
        break;
    case AdType_Banner_Facebook_Bid:
        items = ads->getBanner()->getAllPoolMap();
        break;
    default:
        break;
    }
    std::vector<std::string> keys;
    for (const AdPoolItem* item : items)
        keys.push_back(item->adKey);
    return keys;
}

} // namespace

AdWorthUtils* AdWorthUtils::_instance = nullptr;

AdWorthUtils* AdWorthUtils::getInstance() {
    if (!_instance) {
        // _instance is set before _init runs, so code reached from _init that asks for the
        // instance gets this one rather than starting a second.
        _instance = new (std::nothrow) AdWorthUtils(); // lives as long as the process
        if (_instance) _instance->_init();
    }
    return _instance;
}

AdWorthUtils::AdWorthUtils() {
    engine::log("ad::AdWorthUtils created");
}

void AdWorthUtils::forget() {
    delete _instance;
    _instance = nullptr;
}

// The argument is unused: _init finds the country again through _readCountry, so a new code must
// already be stored where that method looks.
void AdWorthUtils::refreshOnCountryChanged(const std::string&) {
    _init();
}

void AdWorthUtils::_init() {
    if (!KorvathAppConfig::getInstance()->isUseAdSdk()) return;
    // The country must be settled first, because it selects the sections of the built-in file.
    // While it is still unknown the tables are left alone, and the IP lookup's reply runs _init
    // again.
    _readCountry();
    if (country.empty()) return;
    const JsonMap saved = _readFromServerSaved();
    const JsonMap whole = _readWholeConfigFromApp();
    const JsonMap builtIn = _readFromApp(whole);
    // This clears the table, so it has to come before the merge of built-in keys below. The
    // built-in prices are the fallback when nothing usable was saved.
    _parseJsonObject(saved.empty() ? builtIn : saved);
    // Keys a new build brings join the saved table in memory; the saved copy stays the server's.
    if (_isAppVersonUpdate()) _compareWithBuiltInData(builtIn);
    // Bidder defaults come from the app's own file on each run, as they are not part of the saved
    // table.
    _parseBidderDefaultEcpm(whole);
}

void AdWorthUtils::_readCountry() {
    engine::UserDefault* store = engine::UserDefault::getInstance();
    // The order is the precedence: the ad source's country code first, then the stored values in
    // the order of kCountryKeys.
    std::vector<std::string> candidates{adsource::AdSourceUtils::getInstance()->getCountryCode()};
    for (const char* key : kCountryKeys)
        candidates.push_back(store->getStringForKey(key, ""));
    for (const std::string& candidate : candidates) {
        if (!candidate.empty() && candidate != country) return _onCountryReallyChanged(candidate);
    }
    // Reached when no candidate is both non-empty and different from the current country. The
    // answer comes later, so country is unchanged when this returns.
    _getCountryFromIp1();
}

void AdWorthUtils::_getCountryFromIp1() {
    send(engine::HttpRequest::Type::GET, kCountryService, kCountryPagePath, "", {},
         [](bool ok, long status, const std::string& body) {
             // The body is used as the country code exactly as received, so an empty one or one
             // longer than three characters is dropped.
             if (!ok || status != 200 || body.empty() || body.size() > 3) return;
             // Storing comes before the refresh, which rereads the stored values instead of using
             // the code passed to it.
             engine::UserDefault::getInstance()->setStringForKey(kCountryKeys[0], body);
             AdWorthUtils* worth = AdWorthUtils::getInstance();
             if (worth && body != worth->country) worth->refreshOnCountryChanged(body);
         });
}

void AdWorthUtils::_onCountryReallyChanged(const std::string& code) {
    // Set before readEcpmFromServer, which puts the member into its query and sends nothing while
    // it is empty.
    country = code;
    AdWorthLogSender::getInstance()->onAdWorthCountryGot(code);
    if (qorAnalytics::QorGoogleAnalytics* log = qorAnalytics::QorGoogleAnalytics::getInstance())
        log->onAdWorthCountryGot(code);
    readEcpmFromServer();
}

AdWorthUtils::JsonMap AdWorthUtils::_readFromServerSaved() const {
    return parseObject(engine::UserDefault::getInstance()->getStringForKey(kEcpmTableKey, "{}"));
}

AdWorthUtils::JsonMap AdWorthUtils::_readWholeConfigFromApp() const {
    return parseObject(engine::FileUtils::getInstance()->getStringFromFile(kBuiltInFile));
}

AdWorthUtils::JsonMap AdWorthUtils::_readFromApp(const JsonMap& whole) const {
    // Picks the country's object inside "countries"; if either level is absent or not an object,
    // the result is empty.
    return memberObject(memberObject(whole, "countries"), country);
}

void AdWorthUtils::_parseJsonObject(const JsonMap& table) {
    _ecpm.clear();
    fill(_ecpm, table);
}

void AdWorthUtils::_compareWithBuiltInData(const JsonMap& builtIn) {
    // emplace leaves existing keys alone: with a saved price of 2 and a built-in one of 3, the key
    // keeps 2, and just the missing keys are added.
    for (const auto& member : builtIn)
        _ecpm.emplace(member.first, asFloat(member.second));
}

void AdWorthUtils::_parseBidderDefaultEcpm(const JsonMap& whole) {
    _bidderDefaults.clear();
    fill(_bidderDefaults, memberObject(memberObject(whole, "bidder_default"), country));
}

bool AdWorthUtils::_isAppVersonUpdate() const {
    engine::UserDefault* store = engine::UserDefault::getInstance();
    // The default of -1 makes a first run count as an update for any version from 0 up.
    const int last = store->getIntegerForKey(kLastVersionKey, -1);
    const int current = KorvathPlatform::getAppVersion();
    // Recording the version makes the answer true once per update: with 41 stored and 42 running,
    // this call gives true and the next gives false. Calling it elsewhere would use up the update
    // before _init can merge the built-in keys.
    store->setIntegerForKey(kLastVersionKey, current);
    store->flush();
    return last < current;
}

void AdWorthUtils::readEcpmFromServer() {
    engine::log("ad::AdWorthUtils::readEcpmFromServer");
    if (country.empty()) return;
    // The country may come from an install source: both values are encoded as query values.
    const std::string query = std::string(kEcpmPagePath) + "packagename=" +
                              UrlEncodeHelper::url_encode(KorvathPlatform::getPackageName()) +
                              "&country=" + UrlEncodeHelper::url_encode(country);
    send(engine::HttpRequest::Type::GET, kEcpmService, query, "", {},
         [](bool ok, long status, const std::string& body) {
             // Any failure leaves the current table and the saved copy as they are.
             if (!ok || status != 200) return;
             if (AdWorthUtils* worth = AdWorthUtils::getInstance()) worth->_onEcpmPageReply(body);
         });
}

void AdWorthUtils::_onEcpmPageReply(const std::string& body) {
    std::string error;
    const json11::Json reply = json11::Json::parse(body, error);
    if (!error.empty()) return;
    // The new table is built apart from _ecpm and swapped in at the end, so a reply that does not
    // parse changes nothing.
    std::map<std::string, float> table;
    // Members in key order: a later one overrides an earlier one's keys.
    for (const auto& group : reply.object_items()) {
        // Two levels are flattened into one. json11 gives an empty map for a value that is no
        // object, so such a group adds nothing.
        for (const auto& member : group.second.object_items())
            table[member.first] = asFloat(member.second);
    }
    // Known keys the reply lacks are carried over, while the reply wins on shared ones: from k =
    // 1, m = 5 and a reply with k = 3, the table becomes k = 3, m = 5.
    for (const auto& entry : _ecpm)
        table.emplace(entry.first, entry.second);
    if (table.empty()) return;
    _ecpm.swap(table);
    _saveEcpmTable();
}

// Writes the whole table under the key that _readFromServerSaved reads, including prices put in
// through setEcpmForAdKey.
void AdWorthUtils::_saveEcpmTable() const {
    json11::Json::object saved;
    for (const auto& entry : _ecpm)
        saved[entry.first] = static_cast<double>(entry.second);
    engine::UserDefault::getInstance()->setStringForKey(kEcpmTableKey, json11::Json(saved).dump());
}

float AdWorthUtils::getEcpmForAdKey(const std::string& adKey) const {
    // A bidder's price takes precedence even when the table has an entry for the same key.
    if (const AdBidder* bidder = AdBidderFactory::getInstance()->getBidder(adKey))
        return bidder->getStatisticPrice();
    const float* value = findWithSuffix(_ecpm, adKey);
    // An unknown key gives 0, which callers cannot tell from a configured price of 0.
    return value ? *value : 0.0f;
}

float AdWorthUtils::getBidderDefaultEcpm(const std::string& adKey) const {
    // Keys without a bidder give 0 even if the defaults list them, and the lookup is by exact key,
    // without the suffix fallback used for the price table.
    if (!AdBidderFactory::getInstance()->getBidder(adKey)) return 0;
    const auto found = _bidderDefaults.find(adKey);
    return found == _bidderDefaults.end() ? 0 : found->second;
}

void AdWorthUtils::setEcpmForAdKey(const std::string& adKey, float value) {
    _ecpm[adKey] = value;
    _saveEcpmTable();
}

// Finds the pool key whose table price is closest below the bidder's, or returns the key itself
// when there is no bidder or no such pool.
std::string AdWorthUtils::getAdKeyPriceLessThanBidder(const std::string& key) const {
    const AdBidder* bidder = AdBidderFactory::getInstance()->getBidder(key);
    if (!bidder) return key;
    const float price = bidder->getPrice();
    const int adType = bidder->getAdapter() ? bidder->getAdapter()->getAdType() : AdType_Unknown;
    std::string result = key;
    // Starts at the largest float so that the first cheaper pool is accepted.
    float best = FLT_MAX;
    for (const std::string& poolKey : poolKeysForBidderType(adType)) {
        const float* value = findWithSuffix(_ecpm, poolKey);
        if (!value) continue;
        const float difference = price - *value;
        // For a bid of 5 against pools at 4, 4.5 and 6 the differences are 1, 0.5 and -1, so the
        // pool at 4.5 wins. An equal price is not cheaper and is passed over; of two equal
        // differences the first stays.
        if (difference > 0 && difference < best) {
            result = poolKey;
            best = difference;
        }
    }
    return result;
}

std::string AdWorthUtils::getAdShowTimingString(const std::string& key) const {
    // The configured keys are asked first, with in-house interstitials included; a key not found
    // there may still belong to a bidder, whose adapter then tells the show type.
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
    // Read once, so that the totals, analytics and the Firebase event all report the same price
    // for this display.
    const float ecpm = getEcpmForAdKey(key);
    KorvathTool::AdLog("AdWorthUtils::hasDisplayPlacement %s %d %s %s", key.c_str(), adType,
                       adTypeName.c_str(), numbertext::general(static_cast<double>(ecpm)).c_str());
    AdWorthDataUtils::getInstance()->addUserTotalAdWorthForAdType(key, ecpm);
    const std::string cheaperKey = getAdKeyPriceLessThanBidder(key);
    const std::string page = getAdShowTimingString(key);
    // Stays empty unless the bidder's adapter is of a Facebook type, and analytics receives it
    // either way.
    std::string encryptedCpm;
    const AdBidder* bidder = AdBidderFactory::getInstance()->getBidder(key);
    if (bidder && bidder->getAdapter() && isAdTypeFacebookAd(bidder->getAdapter()->getAdType())) {
        encryptedCpm = bidder->getEncryptCPM();
        if (!encryptedCpm.empty()) _sendFacebookEncrptedCPMToQorServer(encryptedCpm);
    }
    // Analytics may have no instance; the worth totals above and the Firebase event below do not
    // depend on it.
    if (qorAnalytics::QorGoogleAnalytics* log = qorAnalytics::QorGoogleAnalytics::getInstance()) {
        log->onAdShow(key, ecpm, adType, adTypeName, cheaperKey, page, encryptedCpm);
        log->setPrice(ecpm);
    }
    _sendFirebaseGoogleAROTestEvent(key, adType, ecpm, page);
}

void AdWorthUtils::_sendFacebookEncrptedCPMToQorServer(const std::string& encryptedCpm) const {
    json11::Json::object record{{"cpm", encryptedCpm},
                                {"local_time", KorvathSystem::wallClock()},
                                {"pkg", KorvathPlatform::getPackageName()},
                                {"uuid", KorvathFile::getInstance()->getRandomUUID()}};
    // Fire and forget: the collector's answer changes nothing here.
    send(engine::HttpRequest::Type::POST, kLogService, kLogCollectorPath, json11::Json(record).dump(),
         {"Content-Type: application/json"}, nullptr);
}

void AdWorthUtils::_sendFirebaseGoogleAROTestEvent(const std::string& key, int adType, float ecpm,
                                                   const std::string& page) const {
    // Sent only while this configuration switch is open.
    if (!KorvathAppConfig::getInstance()->isTestOpen("isSendGoogleAROTestFirebaseEvent")) return;
    std::string network;
    // Without an adapter for the key the event still goes out, with an empty network name.
    if (const AdAdapter* adapter = AdAdapterFactory::getInstance()->getAdapter(key))
        network = adapter->getPlatform();
    KorvathPlatform::sendFirebaseOnAdShowEvent(network, getAdshowTypeString(static_cast<AdType>(adType)),
                                               page, ecpm);
}

} // namespace ad
