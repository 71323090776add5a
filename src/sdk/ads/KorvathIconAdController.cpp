#include "sdk/ads/KorvathIconAdController.h"

#include "engine/Log.h"
#include "sdk/core/KorvathFile.h"

KorvathIconAdController* KorvathIconAdController::getInstance() {
    static KorvathIconAdController* instance = new KorvathIconAdController(); // lives as long as the process
    return instance;
}

void KorvathIconAdController::init(const std::string& placementId) {
    _placementId = placementId;
    engine::log("KorvathIconAdController::init %s", placementId.c_str());
}

void KorvathIconAdController::firstRequestAd(const std::string& deviceId) {
    if (_placementId.empty() || deviceId.empty()) return;
    KorvathFile::getInstance()->setDeviceId(deviceId);
    engine::log("KorvathIconAdController: the in-house ad asks for its ad list");
}
