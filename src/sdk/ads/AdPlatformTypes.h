#pragma once

#include <string>

#include "sdk/ads/AdType.h"

namespace ad {

// One network's ad type for each show type; the factories keep a table of these rows.
struct AdPlatformTypes {
    const char* platform;
    AdType banner, interstitial, video;
};

// The ad type a table gives a network's show type, AdType_Unknown when it gives none.
template <size_t N>
AdType adTypeInTable(const AdPlatformTypes (&rows)[N], AdShowType showType, const std::string& platform) {
    for (const AdPlatformTypes& row : rows) {
        if (platform != row.platform) continue;
        switch (showType) {
        case AdShowType_Banner:
            return row.banner;
        case AdShowType_Interstitial:
            return row.interstitial;
        case AdShowType_Video:
            return row.video;
        default:
            return AdType_Unknown;
        }
    }
    return AdType_Unknown;
}

} // namespace ad
