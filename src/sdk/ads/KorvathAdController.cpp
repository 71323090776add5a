#include "sdk/ads/KorvathAdController.h"

#include <new>

#include "engine/Log.h"
#include "sdk/Tool/KorvathTool.h"
#include "sdk/core/KorvathFile.h"
#include "sdk/core/KorvathNatives.h"

KorvathAdController* KorvathAdController::_instance = nullptr;

KorvathAdController* KorvathAdController::getInstance() {
    if (!_instance) _instance = new (std::nothrow) KorvathAdController(); // lives as long as the process
    return _instance;
}

void KorvathAdController::forget() {
    delete _instance;
    _instance = nullptr;
}

void KorvathAdController::firstRequestAdMap(const std::string& deviceId) {
    KorvathTool::AdLog("korvathTest_firstRequestAdMap:%s", deviceId.c_str());
    if (deviceId.empty()) return;
    KorvathFile* file = KorvathFile::getInstance();
    file->setDeviceId(deviceId);
    if (file->getDeviceId().empty()) return;
    for (const auto& ad : _ads)
        engine::log("KorvathAdController: the interstitial of position %s asks for its ad list",
                    ad.first.c_str());
}

bool KorvathAdController::isHasAd(const std::string& position) const {
    auto found = _ads.find(position);
    if (found == _ads.end()) found = _ads.find("0");
    return found != _ads.end() && found->second;
}

void KorvathAdController::addAdInit(const std::string& position, const std::string& placementId) {
    KorvathTool::AdLog("KorvathAdController::addAdInit %s %s", position.c_str(), placementId.c_str());
    if (_ads.count(position)) return;
    setAd(position, false);
}

void KorvathAdController::setAd(const std::string& position, bool valid) {
    _ads[position] = valid;
    KorvathNatives::publishInterstitial(position, valid);
}
