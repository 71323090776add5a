#pragma once
// Who hears the show events of an interstitial.

#include <string>

namespace ad {

class AdAdapter;

class AdIntersitialShowListener {
public:
    virtual ~AdIntersitialShowListener() = default;
    virtual void onIntersitialReadyToShow() {}
    virtual void onIntersitialAdShown(AdAdapter*) {}
    virtual void onIntersitialAdShowFailed(const std::string& /*reason*/) {}
    virtual void onIntersitialAdClosed(AdAdapter*) {}
    virtual void onIntersitialAdClicked(AdAdapter*) {}
};

} // namespace ad
