#pragma once
// The banner controller of the ad facade: one banner on screen from the page "banner" of the
// "banners" section. The first banner shows when the banner auction first ends with a ready
// candidate; a repeating timer then refreshes it every 50 s (120 s while a Facebook banner
// shows). Two switches decide visibility: the game's (visibleShow/visibleHide) and the SDK's
// own around full-screen ads (_setShow/_setHide); a banner is visible only while both are on.
// Level-only bidders (Facebook banner bidders while the 120-second refresh is off) show only
// through the level-start hook; the controller is then in level mode, its timer paused and the
// banner it replaced set aside until a level start without one. Without a "banner" page every
// operation that needs the page does nothing. Engine thread only.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include <json11.hpp>

#include "engine/Map.h"
#include "engine/Ref.h"
#include "engine/Vector.h"
#include "sdk/ads/AdBannerShowListener.h"
#include "sdk/ads/AdBiddable.h"

class KorvathRelaunch;

namespace ad {

class AdAdapter;
class AdAuction;
class AdBidder;
class AdPage;
class AdPool;
class AdPoolItem;
class AdPreloader;

class AdUtilsBanner : public engine::Ref, public AdBannerShowListener {
public:
    using Section = std::map<std::string, json11::Json>;

    static constexpr const char* kRefreshTimerKey = "adutils_banner_auto_check_refresh";
    static constexpr int kRefreshSeconds = 50;
    static constexpr int kFacebookRefreshSeconds = 120;
    // A level-only banner is replaced by another only this long (in-game seconds) after it came.
    static constexpr int kLevelBannerSeconds = 30;

    // Created on the first call, held for the process (the facade's banner controller).
    static AdUtilsBanner* getInstance();
    ~AdUtilsBanner() override;

    // Builds the pools, bidders, page, auction and preloader of the "banners" section and starts
    // the first preload. Once a process: a second call is refused with a log line.
    void init(const Section& section);

    // The 120-second refresh of Facebook banners; without it their bidders are level-only.
    void setFacebookRefreshWith120Second(bool on);
    bool isFacebookRefreshWith120Second() const { return facebookRefreshWith120Second; }

    // The game's switch.
    void visibleShow();
    void visibleHide();
    // The SDK's own switch (full-screen ads and the in-house interstitial).
    void _setShow();
    void _setHide();
    bool isOuterVisible() const { return outerVisible; }
    bool isInnerVisible() const { return innerVisible; }

    // A level starts: a ready level-only bidder takes over the banner (level mode), or level mode
    // ends and the banner it replaced comes back.
    void onLevelStartCheckIsShowOnlyInLevelReady();

    // Every pool item of the section, highest value first; each item retained by the copy.
    engine::Vector<AdPoolItem*> getAllPoolMap() const;

    virtual bool getBiddingIsReady() { return false; }
    // The banner auction has ended: the first banner shows when one is ready.
    void onBannerAdReadyToShow() override;
    void onBannerAdShown(AdAdapter* adapter) override;
    void onBannerAdShowFailed(const std::string&) override {}
    void onBannerAdClicked(AdAdapter*) override {}

    // The timer's step (the scheduler calls it every interval).
    void onRefreshTick();

    AdPage* getPage() const { return page; }
    AdPreloader* getPreloader() const { return preloader; }
    AdAdapter* getCurrentBanner() const { return currentBanner; }
    AdAdapter* getPausedBanner() const { return pausedBanner; }
    bool isFirstShowPending() const { return firstShowPending; }
    int32_t getLastRefreshInterval() const { return lastRefreshInterval; }
    // Level mode: the refresh timer is paused while a level-only banner shows.
    bool isInLevelMode() const;

private:
    friend class ::KorvathRelaunch;
    AdUtilsBanner();
    // No instance, as in a new process (tests).
    static void forget();
    static AdUtilsBanner* _instance;

    void releaseSection();
    bool isVisible() const { return outerVisible && innerVisible; }
    bool isPageChainOK() const;
    void showCurrent(const char* line);
    void _hideLastBanner();
    void _showBanner(const AdBiddable& candidate);
    void _refreshBanner(const AdBiddable& candidate);
    void _sendOnAdShouldShow();
    void _scheduleAutoRefresh(int seconds);
    void setScheduleAutoRefresh(int seconds);
    void resetScheduleAutoRefresh(int seconds);
    void scheduleChangeToLevel();
    void levelChangeToSchedule();
    void _pauseBanner();
    void _resumeBanner();

    std::string refreshTimerKey = kRefreshTimerKey;
    AdPage* page = nullptr;           // retained
    AdPreloader* preloader = nullptr; // retained
    AdAuction* auction = nullptr;     // retained
    AdAdapter* currentBanner = nullptr;
    AdAdapter* pausedBanner = nullptr;
    std::vector<AdPoolItem*> allItems; // held by their pools
    engine::Vector<AdPoolItem*> sortedItems;
    engine::Map<std::string, AdPool*> pools;
    engine::Vector<AdBidder*> bidders;
    bool outerVisible = true;
    bool firstShowPending = true;
    bool innerVisible = true;
    int32_t lastRefreshInterval = -1;
    bool facebookRefreshWith120Second = false;
    bool initialized = false;
};

} // namespace ad
