#pragma once
// Who hears the show events of a banner.

#include <string>

namespace ad {

class AdAdapter;

class AdBannerShowListener {
public:
    virtual ~AdBannerShowListener() = default;
    virtual void onBannerAdReadyToShow() {}
    virtual void onBannerAdShown(AdAdapter*) {}
    virtual void onBannerAdShowFailed(const std::string& /*reason*/) {}
    virtual void onBannerAdClicked(AdAdapter*) {}
};

} // namespace ad
