#include "sdk/ads/KorvathTableViewAdController.h"

#include "engine/Log.h"
#include "sdk/core/KorvathFile.h"

KorvathTableViewAdController* KorvathTableViewAdController::getInstance() {
    static KorvathTableViewAdController* instance =
        new KorvathTableViewAdController(); // lives as long as the process
    return instance;
}

void KorvathTableViewAdController::init(const std::string& placementId) {
    _placementId = placementId;
    engine::log("KorvathTableViewAdController::init %s", placementId.c_str());
}

void KorvathTableViewAdController::firstRequestAd(const std::string& deviceId) {
    if (_placementId.empty() || deviceId.empty()) return;
    KorvathFile::getInstance()->setDeviceId(deviceId);
    engine::log("KorvathTableViewAdController: the in-house ad asks for its ad list");
}
