#include "sdk/ads/AdAdapterKorvath.h"

#include "sdk/Tool/KorvathTool.h"
#include "sdk/ads/AdIntersitialShowListener.h"
#include "sdk/ads/KorvathAdController.h"

namespace ad {

AdAdapterKorvath::~AdAdapterKorvath() = default;

bool AdAdapterKorvath::isHasAd() const {
    return KorvathAdController::getInstance()->isHasAd(_key);
}

void AdAdapterKorvath::preload(AdPreloadListener* listener) {
    _preloadListener = listener;
    scheduleRequestTimeoutChecker();
    if (isHasAd()) {
        _ready = true;
        sdkCallbackOnAdLoaded();
    } else {
        _ready = false;
        sdkCallbackOnAdLoadError(false, "Korvath No Fill");
    }
}

void AdAdapterKorvath::show(AdIntersitialShowListener* listener) {
    _interstitialListener = listener;
    // The in-house interstitial layer does not exist yet, so nothing can open it.
    KorvathTool::AdLog("AdAdapterKorvath::show %s: no in-house layer to open", _key.c_str());
    _ready = false;
    if (_interstitialListener)
        _interstitialListener->onIntersitialAdShowFailed("Korvath was set not to show");
}

} // namespace ad
