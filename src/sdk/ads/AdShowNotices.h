#pragma once
// The statistics notices and delegate calls the full-screen controllers send alike when one of
// their ads shows, is clicked or closes. A click starts the click stopwatch; a close more than
// 4 s after it counts as a valid click.

#include <string>

namespace ad {

class AdAdapter;

class AdShowNotices {
public:
    static constexpr const char* kClickWatch = "StatisticsAdClickedTimeSec";
    static constexpr int kValidClickSeconds = 4;

    // The page's show report, the click stopwatch reset, the show count, the per-user
    // placement record and the delegate's open.
    static void shown(const std::string& page, const AdAdapter* adapter);
    // A click: first the VIP report, then (after the caller's own counters) the current level's
    // click count, the click stopwatch and the per-user click.
    static void clickReported();
    static void clickRecorded(const std::string& page);
    // Whether the click stopwatch shows more than 4 s.
    static bool isValidClick();
    // The delegate's close.
    static void closed();

    // Whether the ad type is one of AdMob's, or Facebook's (the per-network click counters).
    static bool isAdmobKind(int adType);
    static bool isFacebookKind(int adType);
};

} // namespace ad
