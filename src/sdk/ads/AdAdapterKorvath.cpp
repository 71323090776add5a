/*
 * Serves in-house interstitials from creatives already at hand, so a preload is answered before it
 * returns. Preload turns the creative check into a readiness flag and a loaded or error callback.
 * Show checks everything again, opens the layer with this adapter as its contact, and sends every
 * refusal through one failure path to the interstitial listener.
 */
#include "sdk/ads/AdAdapterKorvath.h"

#include "sdk/Tool/KorvathTool.h"
#include "sdk/ads/AdIntersitialShowListener.h"
#include "sdk/ads/KorvathAdController.h"
#include "sdk/ads/KorvathAdFacade.h"
#include "sdk/ads/KorvathInterstitialAd.h"
#include "sdk/ads/layer/QorAdLayerController.h"

namespace ad {

AdAdapterKorvath::~AdAdapterKorvath() = default;

bool AdAdapterKorvath::isHasAd() const {
    KorvathAdController* controller = KorvathAdController::getInstance();
    if (!KorvathAdFacade::isKorvathAdActivate() || !controller->getKorvathInterstitialAd(_key)) return false;
    return controller->isHasAd(_key);
}

void AdAdapterKorvath::preload(AdPreloadListener* listener) {
    _preloadListener = listener;
    // The listener and the time-out are set up first because the result is reported further down
    // in this same call.
    scheduleRequestTimeoutChecker();
    if (isHasAd()) {
        // Set before the callback, so code that asks isReady() from within it gets the new answer.
        _ready = true;
        sdkCallbackOnAdLoaded();
    } else {
        _ready = false;
        sdkCallbackOnAdLoadError(false, "Korvath No Fill");
    }
}

void AdAdapterKorvath::show(AdIntersitialShowListener* listener) {
    // Stored ahead of the checks so that each early failure reaches this caller, not the listener
    // of an earlier show.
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
    // The creative may have gone since the preload found it.
    if (placement->getValidAdResData().is_null()) {
        showFailed("Korvath No Fill");
        return;
    }
    QorAdLayerController::getInstance()->openInterstitialAdLayer(KorvathAdType_Interstitial, placement,
                                                                 placement->getCurShowAdIndex(), this);
    KorvathAdFacade::setNativeAdShowing(true);
    // One preload serves one show; isReady() stays false until preload() finds a creative again.
    _ready = false;
}

void AdAdapterKorvath::onLayerFailed() {
    KorvathAdFacade::setNativeAdShowing(false);
    showFailed("Korvath could not show its layer");
}

void AdAdapterKorvath::showFailed(const char* why) {
    KorvathTool::AdLog("AdAdapterKorvath::show %s: %s", _key.c_str(), why);
    _ready = false;
    if (_interstitialListener) _interstitialListener->onIntersitialAdShowFailed(why);
}

} // namespace ad
