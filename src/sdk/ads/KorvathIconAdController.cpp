#include "sdk/ads/KorvathIconAdController.h"

#include "engine/Log.h"

KorvathIconAdController* KorvathIconAdController::getInstance() {
    static KorvathIconAdController* instance = new KorvathIconAdController(); // lives as long as the process
    return instance;
}

void KorvathIconAdController::init(const std::string& placementId) {
    _placementId = placementId;
    engine::log("KorvathIconAdController::init %s", placementId.c_str());
}
