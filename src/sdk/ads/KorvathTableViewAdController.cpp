#include "sdk/ads/KorvathTableViewAdController.h"

#include "engine/Log.h"

KorvathTableViewAdController* KorvathTableViewAdController::getInstance() {
    static KorvathTableViewAdController* instance =
        new KorvathTableViewAdController(); // lives as long as the process
    return instance;
}

void KorvathTableViewAdController::init(const std::string& placementId) {
    _placementId = placementId;
    engine::log("KorvathTableViewAdController::init %s", placementId.c_str());
}
