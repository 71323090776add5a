/*
 * Walks one placement's ad list round and round, handing out one icon at a time. getNextIconPath()
 * moves the shared index, and getAdResData(), showAd() and clickAd() act on the ad at that index,
 * so they belong after it.
 */
#include "sdk/ads/KorvathIconAdController.h"

#include <algorithm>
#include <new>

#include "sdk/Tool/KorvathTool.h"
#include "sdk/ads/KorvathAd.h"
#include "sdk/core/KorvathFile.h"

KorvathIconAdController* KorvathIconAdController::_instance = nullptr;

KorvathIconAdController* KorvathIconAdController::getInstance() {
    if (!_instance) _instance = new (std::nothrow) KorvathIconAdController(); // lives as long as the process
    return _instance;
}

KorvathIconAdController::KorvathIconAdController() = default;
KorvathIconAdController::~KorvathIconAdController() = default;

void KorvathIconAdController::forget() {
    delete _instance;
    _instance = nullptr;
}

void KorvathIconAdController::init(const std::string& placementId) {
    _curShowAdIndex = -1;
    const std::string deviceId = KorvathFile::getInstance()->getDeviceId();
    KorvathTool::AdLog("KorvathIconAdController_deviceId:%s", deviceId.c_str());
    // Frees any earlier placement, so a pointer taken from getKorvathAd() before this call is dead
    // afterwards.
    _ad = std::make_unique<KorvathAd>(placementId);
    if (!deviceId.empty()) _ad->requestAdArray(deviceId);
}

void KorvathIconAdController::firstRequestAd(const std::string& deviceId) {
    if (!_ad || deviceId.empty()) return;
    KorvathFile::getInstance()->setDeviceId(deviceId);
    _ad->requestAdArray(deviceId);
}

IconCcbiPathData KorvathIconAdController::getNextIconPath() {
    if (!_ad) return IconCcbiPathData();
    IconCcbiPathData icon;
    // One turn runs even for an empty list, which takes the index from -1 to 0. With 3 ads and
    // index 2 the order tried is 0, 1, 2; when none has an icon, the last result, with adIndex -1,
    // is returned.
    const int tries = std::max(1, _ad->getAdMaxNum());
    for (int i = 0; i < tries; ++i) {
        ++_curShowAdIndex;
        if (_curShowAdIndex >= _ad->getAdMaxNum()) _curShowAdIndex = 0;
        icon = _ad->getIconCcbiPath(_curShowAdIndex);
        if (icon.adIndex != -1) break;
    }
    return icon;
}

json11::Json KorvathIconAdController::getAdResData() {
    return _ad ? _ad->getAdResData(_curShowAdIndex) : json11::Json();
}

void KorvathIconAdController::showAd() {
    if (_ad) _ad->showAd(_curShowAdIndex);
}

void KorvathIconAdController::clickAd() {
    if (_ad) _ad->clickAd(_curShowAdIndex);
}
