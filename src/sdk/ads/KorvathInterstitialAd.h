#pragma once
// An in-house full-screen placement: a KorvathAd that remembers which of its ads is shown next
// and moves on once per closed interstitial.

#include <string>

#include <json11.hpp>

#include "sdk/ads/KorvathAd.h"

class KorvathInterstitialAd : public KorvathAd {
public:
    explicit KorvathInterstitialAd(const std::string& placementId) : KorvathAd(placementId) {}

    // The next ad in the list, wrapping to the first.
    void closeAd() override;
    // The resource data of the first ad from the current one on (wrapping) that has a complete
    // creative; the current index stays on it. Null when none has, the index where the search
    // stopped.
    json11::Json getValidAdResData();
    void showAd() { KorvathAd::showAd(_curShowAdIndex); }
    void clickAd() { KorvathAd::clickAd(_curShowAdIndex); }
    int getCurShowAdIndex() const { return _curShowAdIndex; }

private:
    int _curShowAdIndex = 0;
};
