#pragma once
// Interstitials on named pages ("inter_win", "inter_lose", "inter_win_coin", "inter_3s1_refresh",
// "inter_3s1_double", the on-resume page "Resume"). A show ends in the caller's callback, at most
// once: when the shown ad closes or fails, or at once when the page's conditions fail, nothing is
// ready or the page is not configured. A disabled page, or a show while one is on screen, keeps
// the newest callback for the showing one's end and drops the older one uncalled.

#include <functional>
#include <map>
#include <string>

#include "engine/Ref.h"
#include "engine/Vector.h"
#include "sdk/ads/AdIntersitialShowListener.h"
#include "sdk/ads/AdShowSection.h"

namespace ad {

class AdUtilsInterstitial : public AdIntersitialShowListener, public engine::Ref {
public:
    static AdUtilsInterstitial* create();

    // The "interstitials" section: pools, strategies, bidders, pages; the first preload armed.
    void init(const AdUtilsReader::Section& section);
    void show(const std::string& page, const std::function<void()>& callback);
    bool isReady(const std::string& page);
    void disableAdPage(const std::string& page);
    bool _isAdPageDisabled(const std::string& page) const;

    // Whether a show has started and not yet closed or failed.
    bool isShowing() const { return _isShowing; }
    // The page of the last show, "Unknown" before the first.
    const std::string& getCurrentShowingPageName() const { return _currentPage; }
    // Every pool item of the section, highest value first, each retained for the copy.
    engine::Vector<AdPoolItem*> getAllPoolMap() const;
    const AdShowSection& getSection() const { return _section; }

    void onIntersitialAdShown(AdAdapter* adapter) override;
    void onIntersitialAdShowFailed(const std::string& reason) override;
    void onIntersitialAdClosed(AdAdapter* adapter) override;
    void onIntersitialAdClicked(AdAdapter* adapter) override;

private:
    AdUtilsInterstitial() = default;
    void _showInterstitial(const AdBiddable& candidate);
    void runCloseCallback();

    AdShowSection _section;
    // The page's name, not the page: a later init may free the pages.
    std::string _currentPage = "Unknown";
    std::function<void()> _closeCallback;
    std::map<std::string, bool> _disabledPages;
    bool _isShowing = false;
};

} // namespace ad
