#pragma once
// The adapter of the banner types: a banner state of its own (0 "Inited" .. 6 "Hide") beside the
// general one, a first display through the Java side's "show" and visibility changes after it.

#include "sdk/ads/AdAdapter.h"

namespace ad {

class AdAdapterBanner : public AdAdapter {
public:
    enum BannerState {
        Banner_Inited = 0,
        Banner_Loading = 1,
        Banner_Loaded = 2,
        Banner_Error = 3,
        Banner_Show = 4,
        Banner_ShowPause = 5,
        Banner_Hide = 6,
    };

    ~AdAdapterBanner() override;

    std::string getStateString() const override;
    bool isReady() override;
    using AdAdapter::preload;
    // Loads without the request time-out, the banner state moving to "Loading" at once.
    void preload() override;
    void showBanner(AdBannerShowListener* listener) override;
    void visibleShow() override;
    void visibleHide() override;
    void pauseBanner() override;
    void resumeBanner() override;
    void sdkCallbackOnAdStartLoading() override;
    void sdkCallbackOnAdLoaded() override;
    void sdkCallbackOnAdLoadError(bool flag, const std::string& message) override;
    void sdkCallbackOnAdShow() override;
    void sdkCallbackOnAdClosed() override;

    static std::string bannerStateString(int state);
    int getBannerState() const { return _bannerState; }
    AdBannerShowListener* getBannerListener() const { return _bannerListener; }

private:
    friend class AdAdapter;
    AdAdapterBanner();

    int _bannerState = Banner_Inited;
    AdBannerShowListener* _bannerListener = nullptr;
};

} // namespace ad
