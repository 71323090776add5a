#pragma once
// The game-facing ad facade. It is created with its interstitial and rewarded-video parts;
// until the mediation exists, no interstitial is ever ready (a show only logs and goes on with
// the caller's callback) and the videos come from a scripted source (AdUtilsVideo).

#include <string>

#include "sdk/ads/AdUtilsInterstitial.h"
#include "sdk/ads/AdUtilsVideo.h"

namespace ad {

class AdUtils {
public:
    // Created on the first call with its parts, never freed.
    static AdUtils* shared();

    // The interstitial page offered when the application returns to the foreground.
    void setOnResumePage(const std::string& page);
    const std::string& getOnResumePage() const { return _onResumePage; }

    AdUtilsInterstitial* interstitial = nullptr; // one reference, held for the process
    AdUtilsVideo* video = nullptr;               // likewise

private:
    AdUtils();
    std::string _onResumePage;
};

} // namespace ad
