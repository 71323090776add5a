#pragma once
// One entry of the ad-id table: a configured ad key with its show type, ad type, network and
// configured value (0 for a bidder's).

#include <cstdint>
#include <string>

#include "sdk/ads/AdType.h"

namespace ad {

struct AdIdInfo {
    std::string adKey;
    AdShowType showType = AdShowType_Unknown;
    AdType adType = AdType_Unknown;
    std::string platform;
    int32_t value = 0;
};

} // namespace ad
