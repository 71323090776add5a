#include "sdk/ads/AdAdapterKorvath.h"

#include "sdk/Tool/KorvathTool.h"
#include "sdk/ads/AdIntersitialShowListener.h"
#include "sdk/ads/KorvathAdController.h"
#include "sdk/ads/KorvathAdFacade.h"
#include "sdk/ads/KorvathInterstitialAd.h"

namespace ad {

AdAdapterKorvath::~AdAdapterKorvath() = default;

bool AdAdapterKorvath::isHasAd() const {
    KorvathAdController* controller = KorvathAdController::getInstance();
    if (!KorvathAdFacade::isKorvathAdActivate() || !controller->getKorvathInterstitialAd(_key)) return false;
    return controller->isHasAd(_key);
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
    if (!KorvathAdFacade::isKorvathAdActivate()) {
        showFailed("Korvath was set not to show");
        return;
    }
    KorvathInterstitialAd* placement = KorvathAdController::getInstance()->getKorvathInterstitialAd(_key);
    // The mediation shows only a ready adapter, but a position can lose its placement between.
    if (!placement) {
        showFailed("Korvath has no placement for this position");
        return;
    }
    // The in-house interstitial layer does not exist yet, so nothing can open it.
    KorvathTool::AdLog("AdAdapterKorvath::show %s: no in-house layer to open", _key.c_str());
    showFailed("Korvath was set not to show");
}

void AdAdapterKorvath::showFailed(const char* why) {
    KorvathTool::AdLog("AdAdapterKorvath::show %s: %s", _key.c_str(), why);
    _ready = false;
    if (_interstitialListener) _interstitialListener->onIntersitialAdShowFailed(why);
}

} // namespace ad
