/*
 * Holds the full-screen placements in a map keyed by position and passes each request to the one
 * getKorvathInterstitialAd() finds. init() or addAdInit() fills the map, a known device id starts
 * the list requests, and a saved change of a list comes back through the change listener to
 * publish(). For one position the order is getValidAdResData(), show, click, close: the first
 * settles the placement's current index, show and click use it, and close moves it on.
 */
#include "sdk/ads/KorvathAdController.h"

#include <new>

#include "sdk/Tool/KorvathTool.h"
#include "sdk/ads/KorvathInterstitialAd.h"
#include "sdk/core/KorvathFile.h"
#include "sdk/core/KorvathNatives.h"
#include "sdk/core/KorvathPlatform.h"

KorvathAdController* KorvathAdController::_instance = nullptr;

KorvathAdController* KorvathAdController::getInstance() {
    if (!_instance) _instance = new (std::nothrow) KorvathAdController(); // lives as long as the process
    return _instance;
}

// Defined here because the header only forward-declares KorvathInterstitialAd, and destroying the
// unique_ptr members needs the complete type.
KorvathAdController::~KorvathAdController() = default;

// Frees the placements too, so pointers from getInstance() or getKorvathInterstitialAd() must not
// be kept across it; the next getInstance() starts with no positions.
void KorvathAdController::forget() {
    delete _instance;
    _instance = nullptr;
}

void KorvathAdController::addAdInit(const std::string& position, const std::string& placementId) {
    KorvathTool::AdLog("KorvathAdController::addAdInit %s %s", position.c_str(), placementId.c_str());
    auto ad = std::make_unique<KorvathInterstitialAd>(placementId);
    KorvathInterstitialAd* placement = ad.get();
    ad->setChangeListener([this] { publish(); });
    if (!_ads.emplace(position, std::move(ad)).second) {
        // The position keeps its first placement; the second one still asks for its list, so
        // it is kept for its reply.
        _extra.push_back(std::make_unique<KorvathInterstitialAd>(placementId));
        // A refused emplace may already have taken the moved object and freed it, so placement
        // must point at the new one before it is used below.
        placement = _extra.back().get();
    }
    const std::string deviceId = KorvathFile::getInstance()->getDeviceId();
    if (!deviceId.empty()) placement->requestAdArray(deviceId);
    publish();
}

void KorvathAdController::init(const std::map<std::string, std::string>& positionToPlacement) {
    KorvathTool::AdLog("KorvathAdController_deviceId:%s", KorvathFile::getInstance()->getDeviceId().c_str());
    for (const auto& pair : positionToPlacement)
        addAdInit(pair.first, pair.second);
}

void KorvathAdController::firstRequestAdMap(const std::string& deviceId) {
    KorvathTool::AdLog("korvathTest_firstRequestAdMap:%s", deviceId.c_str());
    if (deviceId.empty()) return;
    KorvathFile::getInstance()->setDeviceId(deviceId);
    requestAdMap();
}

void KorvathAdController::requestAdMap() {
    const std::string deviceId = KorvathFile::getInstance()->getDeviceId();
    if (deviceId.empty()) return;
    for (const auto& pair : _ads)
        pair.second->requestAdArray(deviceId);
}

KorvathInterstitialAd* KorvathAdController::getKorvathInterstitialAd(const std::string& position) const {
    auto found = _ads.find(position);
    if (found == _ads.end()) found = _ads.find("0");
    return found == _ads.end() ? nullptr : found->second.get();
}

json11::Json KorvathAdController::getValidAdResData(const std::string& position) {
    KorvathInterstitialAd* ad = getKorvathInterstitialAd(position);
    return ad ? ad->getValidAdResData() : json11::Json();
}

// Not a plain query: the search moves the placement's current index to the ad it finds and can
// remove incomplete creative folders on the way.
bool KorvathAdController::isHasAd(const std::string& position) {
    return !getValidAdResData(position).is_null();
}

void KorvathAdController::showAdForPosition(const std::string& position) {
    if (KorvathInterstitialAd* ad = getKorvathInterstitialAd(position)) ad->showAd();
}

void KorvathAdController::clickAdForPosition(const std::string& position) {
    if (KorvathInterstitialAd* ad = getKorvathInterstitialAd(position)) ad->clickAd();
}

void KorvathAdController::closeAdForPosition(const std::string& position) {
    if (KorvathInterstitialAd* ad = getKorvathInterstitialAd(position)) ad->closeAd();
}

std::vector<json11::Json> KorvathAdController::getInstalledAdArray() const {
    std::vector<json11::Json> installed;
    std::string error;
    const json11::Json stored = json11::Json::parse(KorvathFile::getInstance()->getAdPackageSet(), error);
    // Text that does not parse, or is not an array, counts as no installed apps; inside an array,
    // entries that are not strings are passed over.
    if (!error.empty() || !stored.is_array()) return installed;
    for (const json11::Json& item : stored.array_items())
        if (item.is_string() && KorvathPlatform::isInstalledApp(item.string_value()))
            installed.push_back(item);
    return installed;
}

void KorvathAdController::publish() {
    // Looking for data may settle or remove creatives, which changes the lists again.
    if (_publishing) return;
    _publishing = true;
    // The keys come from the map itself, so no position here falls back to the placement of "0".
    for (const auto& pair : _ads)
        KorvathNatives::publishInterstitial(pair.first, isHasAd(pair.first));
    _publishing = false;
}
