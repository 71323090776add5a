#include "sdk/ads/AdUtilsInterstitial.h"

#include "engine/Log.h"

namespace ad {

AdUtilsInterstitial* AdUtilsInterstitial::create() {
    auto* interstitial = new AdUtilsInterstitial();
    interstitial->autorelease();
    return interstitial;
}

void AdUtilsInterstitial::show(const std::string& page, const std::function<void()>& callback) {
    _shownPages.push_back(page);
    _currentShowingPage = page;
    engine::log("AdUtils[interstitial]::show %s: no ad ready", page.c_str());
    // The caller's game goes on exactly as after a closed ad.
    if (callback) callback();
}

} // namespace ad
