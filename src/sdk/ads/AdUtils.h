#pragma once
// The game-facing ad facade. It is created with its interstitial part; until the mediation
// exists, no ad is ever ready, so a show only logs and goes on with the caller's callback.

#include <string>

#include "sdk/ads/AdUtilsBanner.h"
#include "sdk/ads/AdUtilsInterstitial.h"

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

    // Whether an interstitial, or a rewarded video, is showing now.
    bool getAdShowing() const { return interstitial && interstitial->isShowing(); }
    bool getAdShowingVideo() const { return false; } // no video part yet

    AdUtilsInterstitial* interstitial = nullptr; // one reference, held for the process

private:
    AdUtils();
    std::string _onResumePage;
};

} // namespace ad
