#pragma once
// The worth level of an interstitial ad key: its rank among the interstitial keys by configured
// priority, 2 the highest.

namespace ad {

enum AdWorthLevel {
    AdWorthLevel_0 = 0,
    AdWorthLevel_1 = 1,
    AdWorthLevel_2 = 2,
};

} // namespace ad
