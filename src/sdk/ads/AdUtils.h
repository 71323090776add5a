#pragma once
// The game-facing ad facade. It is created with its interstitial and rewarded-video parts;
// until the mediation exists, no interstitial is ever ready (a show only logs and goes on with
// the caller's callback) and the videos come from a scripted source (AdUtilsVideo).

#include <string>

#include "sdk/ads/AdUtilsBanner.h"
#include "sdk/ads/AdUtilsInterstitial.h"
#include "sdk/ads/AdUtilsVideo.h"

namespace ad {

class AdUtils {
public:
    // Created on the first call with its parts, never freed.
    static AdUtils* shared();

    // Ad start-up and the app's transitions. Until the mediation is built, only logged.
    void init();
    void onPause();
    void onResume();
    AdUtilsBanner* getBanner() const { return AdUtilsBanner::getInstance(); }

    // The interstitial page offered when the application returns to the foreground.
    void setOnResumePage(const std::string& page);
    const std::string& getOnResumePage() const { return _onResumePage; }

    // Whether an app-open ad is on screen.
    void setAppOpenAdsShowing(bool showing) { _appOpenAdsShowing = showing; }
    bool isAppOpenAdsShowing() const { return _appOpenAdsShowing; }

    // Whether an interstitial, or a rewarded video, is showing now.
    bool getAdShowing() const { return interstitial && interstitial->isShowing(); }
    bool getAdShowingVideo() const { return video && video->isShowing(); }
    // The level statistics clear both at every level start.
    void setAdShowing(bool showing) {
        if (interstitial) interstitial->setShowing(showing);
    }
    void setAdShowingVideo(bool showing) {
        if (video) video->setShowing(showing);
    }

    // The default minimum gap between interstitials, in seconds ("global"."showGap").
    int showGap = 5;
    // While false, interstitial pages are built without the in-house pool "korvath".
    bool interstitialAdActivate = true;

    AdUtilsInterstitial* interstitial = nullptr; // one reference, held for the process
    AdUtilsVideo* video = nullptr;               // likewise

private:
    AdUtils();
    std::string _onResumePage;
    bool _appOpenAdsShowing = false;
};

} // namespace ad
