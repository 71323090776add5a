#pragma once
// Interstitials on named pages. A show ends in the caller's callback, whether an ad was shown
// and closed or none was shown; with no ad network behind it, none is ever shown.

#include <functional>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "engine/Vector.h"
#include "sdk/ads/AdPoolItem.h"

namespace ad {

class AdUtilsInterstitial : public engine::Ref {
public:
    static AdUtilsInterstitial* create();

    void show(const std::string& page, const std::function<void()>& callback);

    // Whether an interstitial is on screen; the ad network's shown and closed reports set it
    // (none is behind it yet, so nothing does but tests).
    bool isShowing() const { return _showing; }
    void setShowing(bool showing) { _showing = showing; }

    // The page of the last show, "Unknown" before the first.
    const std::string& getCurrentShowingPageName() const { return _currentShowingPage; }

    // Every pool item of the section, highest value first (none until the section is read).
    engine::Vector<AdPoolItem*> getAllPoolMap() const { return {}; }

    // Pages asked for, in order.
    const std::vector<std::string>& getShownPages() const { return _shownPages; }

private:
    AdUtilsInterstitial() = default;
    std::vector<std::string> _shownPages;
    std::string _currentShowingPage = "Unknown";
    bool _showing = false;
};

} // namespace ad
