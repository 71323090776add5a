/*
 * Owns the single placement behind the list ads and starts its list request, either in init() when
 * the device id is already stored or later in firstRequestAd(). Further work goes through the
 * KorvathAd that getKorvath() returns, which is null until init() has run.
 */
#include "sdk/ads/KorvathTableViewAdController.h"

#include <new>

#include "sdk/Tool/KorvathTool.h"
#include "sdk/ads/KorvathAd.h"
#include "sdk/core/KorvathFile.h"

KorvathTableViewAdController* KorvathTableViewAdController::_instance = nullptr;

KorvathTableViewAdController* KorvathTableViewAdController::getInstance() {
    if (!_instance)
        _instance = new (std::nothrow) KorvathTableViewAdController(); // lives as long as the process
    return _instance;
}

KorvathTableViewAdController::KorvathTableViewAdController() = default;
KorvathTableViewAdController::~KorvathTableViewAdController() = default;

void KorvathTableViewAdController::forget() {
    delete _instance;
    _instance = nullptr;
}

void KorvathTableViewAdController::init(const std::string& placementId) {
    const std::string deviceId = KorvathFile::getInstance()->getDeviceId();
    KorvathTool::AdLog("KorvathTableViewAdController_deviceId:%s", deviceId.c_str());
    // A second init() replaces the placement and frees the old one, so getKorvath() has to be
    // asked again.
    _ad = std::make_unique<KorvathAd>(placementId);
    if (!deviceId.empty()) _ad->requestAdArray(deviceId);
}

void KorvathTableViewAdController::firstRequestAd(const std::string& deviceId) {
    if (!_ad || deviceId.empty()) return;
    KorvathFile::getInstance()->setDeviceId(deviceId);
    _ad->requestAdArray(deviceId);
}
