/*
 * Tracks a banner's own state while the platform layer loads, shows and hides it by ad key.
 * Requests set the state at once, then the load callbacks correct it before handing on to the base
 * class. Hiding through pauseBanner() leaves the banner ready for another show, while plain
 * visibility calls leave the state alone.
 */
#include "sdk/ads/AdAdapterBanner.h"

#include "sdk/Tool/KorvathTool.h"
#include "sdk/ads/AdBannerShowListener.h"
#include "sdk/ads/AdPlatformUtils.h"

namespace ad {

namespace {
// Indexed by BannerState, so the order must follow the enum: 5 gives "ShowPause", 7 is out of
// range and gives "".
constexpr const char* kBannerStateTexts[] = {"Inited", "Loading",   "Loaded", "Error",
                                             "Show",   "ShowPause", "Hide"};
} // namespace

AdAdapterBanner::AdAdapterBanner() {
    KorvathTool::AdLog("AdAdapterBanner");
}

AdAdapterBanner::~AdAdapterBanner() {
    KorvathTool::AdLog("~AdAdapterBanner");
}

std::string AdAdapterBanner::bannerStateString(int state) {
    if (state < 0 || state >= static_cast<int>(sizeof(kBannerStateTexts) / sizeof(kBannerStateTexts[0])))
        return "";
    return kBannerStateTexts[state];
}

std::string AdAdapterBanner::getStateString() const {
    return bannerStateString(_bannerState);
}

bool AdAdapterBanner::isReady() {
    const bool expired = isExpired();
    KorvathTool::AdLog("AdAdapter[banner]::isReady %s state = %s", _key.c_str(), getStateString().c_str());
    if (!isEcmpAndCountryReady() || expired) return false;
    // A paused banner counts as ready because it is loaded and merely hidden; one in Banner_Show
    // does not.
    return _bannerState == Banner_Loaded || _bannerState == Banner_ShowPause;
}

void AdAdapterBanner::preload() {
    _bannerState = Banner_Loading;
    AdPlatformUtils::preload(_key);
}

void AdAdapterBanner::showBanner(AdBannerShowListener* listener) {
    _bannerState = Banner_Show;
    // Stored before the platform call so that the show report finds it. The pointer is not owned
    // and stays until the next showBanner(), so the listener must outlive those reports.
    _bannerListener = listener;
    AdPlatformUtils::showBanner(_key);
}

void AdAdapterBanner::visibleShow() {
    AdPlatformUtils::visibleShowBanner(_key);
}

void AdAdapterBanner::visibleHide() {
    AdPlatformUtils::visibleHideBanner(_key);
}

void AdAdapterBanner::pauseBanner() {
    _bannerState = Banner_ShowPause;
    visibleHide();
}

void AdAdapterBanner::resumeBanner() {
    _bannerState = Banner_Show;
    visibleShow();
}

void AdAdapterBanner::sdkCallbackOnAdStartLoading() {
    _bannerState = Banner_Loading;
    AdAdapter::sdkCallbackOnAdStartLoading();
}

void AdAdapterBanner::sdkCallbackOnAdLoaded() {
    _bannerState = Banner_Loaded;
    AdAdapter::sdkCallbackOnAdLoaded();
}

void AdAdapterBanner::sdkCallbackOnAdLoadError(bool flag, const std::string& message) {
    _bannerState = Banner_Error;
    AdAdapter::sdkCallbackOnAdLoadError(flag, message);
}

void AdAdapterBanner::sdkCallbackOnAdShow() {
    // The banner state is left alone here, as showBanner() has already set it.
    AdAdapter::sdkCallbackOnAdShow();
    if (_bannerListener) _bannerListener->onBannerAdShown(this);
}

void AdAdapterBanner::sdkCallbackOnAdClosed() {
    AdAdapter::sdkCallbackOnAdClosed();
}

} // namespace ad
