#pragma once
// The game-facing ad facade. It is created with its interstitial part; until the mediation
// exists, no ad is ever ready, so a show only logs and goes on with the caller's callback.

#include <string>

#include "sdk/ads/AdUtilsInterstitial.h"

namespace ad {

class AdUtils {
public:
    // Created on the first call with its parts, never freed.
    static AdUtils* shared();

    // The interstitial page offered when the application returns to the foreground.
    void setOnResumePage(const std::string& page);
    const std::string& getOnResumePage() const { return _onResumePage; }

    AdUtilsInterstitial* interstitial = nullptr; // one reference, held for the process

private:
    AdUtils();
    std::string _onResumePage;
};

} // namespace ad
