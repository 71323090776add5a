#pragma once
// Passes once the gap has passed since the last interstitial closed (wall clock, milliseconds).
// A clock set back before that close makes the difference negative, so a positive gap fails
// until the clock has caught up.

#include <cstdint>

#include "sdk/ads/AdChecker.h"

namespace ad {

class AdInterstitialShowGapChecker : public AdChecker {
public:
    static AdInterstitialShowGapChecker* create();
    // The gap in seconds.
    void init(int seconds);
    bool check() override;
    int64_t getGapMilliseconds() const { return _gapMilliseconds; }

private:
    AdInterstitialShowGapChecker() = default;
    int64_t _gapMilliseconds = 0;
};

} // namespace ad
