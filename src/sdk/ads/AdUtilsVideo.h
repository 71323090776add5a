#pragma once
// Rewarded videos on named pages ("Game_revive_reward", "buyEnergy", "video_freeGem",
// "video_blueLoot", "video_purpleLoot"). showVideo's outcome comes only through its two
// callbacks, each run at most once: the reward callback when the network reports the reward,
// the close callback when it reports the close or the reward cancelled, or at once when the
// page's conditions fail, nothing is ready or the page is not configured. A showVideo while a
// video is showing stores and runs neither of its callbacks.

#include <functional>
#include <string>

#include "engine/Ref.h"
#include "engine/Vector.h"
#include "sdk/ads/AdShowSection.h"
#include "sdk/ads/AdVideoShowListener.h"

namespace ad {

class AdUtilsVideo : public AdVideoShowListener, public engine::Ref {
public:
    static AdUtilsVideo* create();

    // The "videos" section: pools, strategies, bidders, pages; the first preload armed.
    void init(const AdUtilsReader::Section& section);
    // Whether the page has a video ready; when it has none, every pool loads again.
    bool hasVideo(const std::string& page);
    void showVideo(const std::string& page, const std::function<void()>& reward,
                   const std::function<void()>& close);

    // Whether a show has started and not yet been rewarded, closed or cancelled.
    bool isShowing() const { return _isShowing; }
    // The page of the last show, "Unknown" before the first.
    const std::string& getCurrentShowingPageName() const { return _currentPage; }
    // Every pool item of the section, highest value first, each retained for the copy.
    engine::Vector<AdPoolItem*> getAllPoolMap() const;
    const AdShowSection& getSection() const { return _section; }

    void onVideoAdShown(AdAdapter* adapter) override;
    void onVideoAdRewardGot(AdAdapter* adapter) override;
    void onVideoAdRewardCanceled(AdAdapter* adapter) override;
    void onVideoAdClosed(AdAdapter* adapter) override;
    void onVideoAdClicked(AdAdapter* adapter) override;

private:
    AdUtilsVideo() = default;
    void _showVideo(const std::string& page);
    // Not showing any more, the facade's flag cleared.
    void endShowing();
    static void runOnce(std::function<void()>& callback);

    AdShowSection _section;
    // The page's name, not the page: a later init may free the pages.
    std::string _currentPage = "Unknown";
    std::function<void()> _rewardCallback;
    std::function<void()> _closeCallback;
    bool _isShowing = false;
};

} // namespace ad
