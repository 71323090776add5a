/*
 * Keeps one banner on screen and replaces it on a repeating timer with the page's best candidate.
 * Ready events trigger the first show and start the timer, and each shown banner makes the pools
 * load again for the next round. At a level start the controller may switch to level mode, where
 * the timer is paused and the scheduled banner is set aside until the mode ends. currentBanner is
 * the adapter last shown and pausedBanner the one set aside; both are plain pointers without a
 * reference of their own.
 */
#include "sdk/ads/AdUtilsBanner.h"

#include <new>

#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Scheduler.h"
#include "numbertext/NumberText.h"
#include "sdk/Tool/KorvathTool.h"
#include "sdk/ads/AdAdapter.h"
#include "sdk/ads/AdAuction.h"
#include "sdk/ads/AdBidder.h"
#include "sdk/ads/AdPage.h"
#include "sdk/ads/AdPool.h"
#include "sdk/ads/AdPoolItem.h"
#include "sdk/ads/AdPreloader.h"
#include "sdk/ads/AdTimeCountUtils.h"
#include "sdk/ads/AdType.h"
#include "sdk/ads/AdUtilsReader.h"
#include "sdk/core/KorvathDelegate.h"
#include "sdk/core/KorvathPlatform.h"
#include "sdk/core/KorvathSdkHooks.h"
#include "sdk/stats/QorGoogleAnalytics.h"
#include "sdk/worth/AdWorthLogSender.h"

namespace ad {

namespace {

engine::Scheduler* scheduler() {
    return engine::Director::getInstance()->getScheduler();
}

// The event log numbers ad kinds from 1 (banner), unlike the show types.
constexpr int kShouldShowBannerKind = 1;

const char* adKeyOf(const AdAdapter* adapter) {
    return adapter ? adapter->getAdKey().c_str() : "";
}

template <class T> void replaceRetained(T*& field, T* value) {
    // Retaining first matters when value is the object already in field: releasing first could
    // free it before it is stored again.
    if (value) value->retain();
    if (field) field->release();
    field = value;
}

} // namespace

AdUtilsBanner* AdUtilsBanner::_instance = nullptr;

AdUtilsBanner* AdUtilsBanner::getInstance() {
    if (!_instance) _instance = new (std::nothrow) AdUtilsBanner(); // lives as long as the process
    return _instance;
}

AdUtilsBanner::AdUtilsBanner() {
    engine::log("ad::AdUtilsBanner created");
}

AdUtilsBanner::~AdUtilsBanner() {
    // A later controller may be made at the same address: it must not inherit a paused target.
    scheduler()->unscheduleAllForTarget(this);
    scheduler()->resumeTarget(this);
    releaseSection();
}

void AdUtilsBanner::forget() {
    delete _instance;
    _instance = nullptr;
}

void AdUtilsBanner::releaseSection() {
    // The type is spelled out because it cannot be deduced from nullptr.
    replaceRetained<AdPage>(page, nullptr);
    replaceRetained<AdPreloader>(preloader, nullptr);
    replaceRetained<AdAuction>(auction, nullptr);
    allItems.clear();
    sortedItems.clear();
    pools.clear();
    bidders.clear();
    // These two hold no reference, so they are dropped together with the pools and bidders whose
    // adapters they may point to.
    currentBanner = nullptr;
    pausedBanner = nullptr;
}

void AdUtilsBanner::init(const Section& section) {
    // Adapters and bidders outlive a section and keep its preloaders and auction as listeners
    // while loads and price queries are under way: releasing a started section would leave them
    // pointing at freed objects. The facade starts the section once a process.
    if (initialized) {
        KorvathTool::AdLog("AdUtils[banner]::init: already started, a second start is refused");
        return;
    }
    // Set before anything is built, so a start whose reader could not be created is not tried
    // again either.
    initialized = true;
    AdUtilsReader* reader = AdUtilsReader::create(AdShowType_Banner, section);
    if (!reader) return;
    reader->readPoolInfo();
    reader->readStrategyInfo();
    reader->readBiddersInfo();
    reader->readPageInfo();
    // The reader is only a builder: its containers are copied into the controller, and of its
    // pages just "banner" is kept, with a reference of its own.
    allItems = reader->allItems;
    sortedItems = reader->sortedItems;
    pools = reader->pools;
    bidders = reader->bidders;
    replaceRetained<AdPage>(page, reader->pages.at("banner"));
    if (!page) KorvathTool::AdLog("AdUtils[banner]::没有banner页面");

    // The auction comes first because the preloader is initialised with it. The preloader gets its
    // show type before the first preload starts.
    replaceRetained<AdAuction>(auction, AdAuction::create());
    if (auction) auction->init(AdShowType_Banner, pools, bidders);
    replaceRetained<AdPreloader>(preloader, AdPreloader::create());
    if (!preloader) return;
    preloader->init(auction, pools, bidders);
    preloader->showType = AdShowType_Banner;
    preloader->firstPreloadAllPool();
}

void AdUtilsBanner::setFacebookRefreshWith120Second(bool on) {
    facebookRefreshWith120Second = on;
    engine::log("ad::AdUtilsBanner::setFacebookRefreshWith120Second %d", on ? 1 : 0);
    if (!page) return;
    // Turning the switch off marks the bidders on the "facebook" platform as level-only, and
    // turning it on lifts the mark; other bidders are left as they are.
    for (AdBidder* bidder : bidders)
        if (bidder && bidder->getAdapter() && bidder->getAdapter()->getPlatform() == "facebook")
            bidder->setLevelOnly(!on);
}

bool AdUtilsBanner::isPageChainOK() const {
    return page && page->isCheckChainOK();
}

bool AdUtilsBanner::isInLevelMode() const {
    // Level mode has no flag of its own: it is the paused state of this target in the scheduler.
    // Pausing or resuming the target anywhere else would change the mode too.
    return scheduler()->isTargetPaused(this);
}

void AdUtilsBanner::showCurrent(const char* line) {
    KorvathTool::AdLog("%s", line);
    if (currentBanner) currentBanner->visibleShow();
}

void AdUtilsBanner::visibleShow() {
    // There are two visibility switches, outer and inner, and a banner is brought back only when
    // both are on. After _setHide, a visibleShow call records the outer switch but shows nothing;
    // the later _setShow does. Either switch alone is enough to hide.
    outerVisible = true;
    if (page && innerVisible) showCurrent("AdUtils[banner]::[out]set banner visible show");
}

void AdUtilsBanner::visibleHide() {
    outerVisible = false;
    if (!page) return;
    KorvathTool::AdLog("AdUtils[banner]::[out]set banner visible hide");
    _hideLastBanner();
}

void AdUtilsBanner::_setShow() {
    innerVisible = true;
    if (page && outerVisible) showCurrent("AdUtils[banner]::[in]set banner visible show");
}

void AdUtilsBanner::_setHide() {
    innerVisible = false;
    if (!page) return;
    KorvathTool::AdLog("AdUtils[banner]::[in]set banner visible hide");
    _hideLastBanner();
}

void AdUtilsBanner::_hideLastBanner() {
    if (!currentBanner) return;
    // currentBanner is kept, so a later show call brings the same banner back without a new
    // selection.
    currentBanner->visibleHide();
    KorvathTool::AdLog("AdUtils[banner]::隐藏当前: %s", adKeyOf(currentBanner));
}

void AdUtilsBanner::_showBanner(const AdBiddable& candidate) {
    AdAdapter* adapter = candidate.adapter;
    if (!adapter) {
        // No fail count, timer or first-show flag changes when there is nothing to show.
        currentBanner = nullptr;
        KorvathTool::AdLog("AdUtils[banner]::无可更换banner");
        return;
    }
    // Every pool loses this show, except the plain pool whose ad wins it.
    for (const auto& entry : pools)
        if (entry.second) entry.second->priceFailCount += 1;
    // With counts of 2 and 0, a win by the second pool's plain adapter leaves 3 and 0, while a
    // bidder's win leaves 3 and 1. A platform without a pool gives null and is passed over.
    if (!candidate.isBidder)
        if (AdPool* winner = pools.at(adapter->getPlatform())) winner->priceFailCount = 0;
    if (KorvathPlatform::isNetworkAvailable())
        qorAnalytics::QorGoogleAnalytics::getInstance()->onInternetOKShouldShowAd("banner");
    KorvathTool::AdLog("AdUtils[banner]::展示Banner: %s", adKeyOf(adapter));
    firstShowPending = false;
    if (candidate.isBidder && candidate.bidder)
        candidate.bidder->showBanner(this);
    else
        adapter->showBanner(this);
    // The interval follows the network of the banner just shown. In level mode this call changes
    // nothing, so the paused timer keeps its interval.
    resetScheduleAutoRefresh(isAdTypeFacebookAd(adapter->getAdType()) ? kFacebookRefreshSeconds
                                                                      : kRefreshSeconds);
    currentBanner = adapter;
}

void AdUtilsBanner::_refreshBanner(const AdBiddable& candidate) {
    KorvathTool::AdLog("AdUtils[banner]::刷新Banner");
    // Unlike _showBanner, an empty candidate leaves the current banner in place and asks for new
    // loads, so the next tick may find one.
    if (!candidate.adapter) {
        KorvathTool::AdLog("AdUtils[banner]::无可更换banner，重新加载");
        if (preloader) preloader->preloadAllPool();
        return;
    }
    // When the same adapter wins again it is not hidden first.
    if (currentBanner && currentBanner != candidate.adapter) _hideLastBanner();
    _showBanner(candidate);
}

void AdUtilsBanner::_sendOnAdShouldShow() {
    // The opportunity is reported before a candidate is chosen, so it counts even when no ad turns
    // out to be available.
    if (!isVisible() || !isPageChainOK()) return;
    AdWorthLogSender::getInstance()->onAdShouldShow_Banner();
    qorAnalytics::QorGoogleAnalytics::getInstance()->onAdShouldShow(kShouldShowBannerKind, "banner", 0);
}

void AdUtilsBanner::_scheduleAutoRefresh(int seconds) {
    KorvathTool::AdLog("AdUtils[banner]::计时器重置，刷新时间==: %s", numbertext::fixed(seconds, 2).c_str());
    // Removing the old timer first makes the new one count a full interval from now.
    scheduler()->unschedule(refreshTimerKey, this);
    scheduler()->schedule([this](float) { onRefreshTick(); }, this, static_cast<float>(seconds), false,
                          refreshTimerKey);
    lastRefreshInterval = seconds;
}

void AdUtilsBanner::setScheduleAutoRefresh(int seconds) {
    // Ready events arrive repeatedly; a timer that already runs keeps its phase instead of being
    // pushed back by each of them.
    if (scheduler()->isScheduled(refreshTimerKey, this)) return;
    _scheduleAutoRefresh(seconds);
}

void AdUtilsBanner::resetScheduleAutoRefresh(int seconds) {
    if (isInLevelMode()) return;
    // Two Facebook banners in a row leave the repeating timer running; a change to another network
    // with a different interval restarts it.
    if (seconds != lastRefreshInterval) _scheduleAutoRefresh(seconds);
    lastRefreshInterval = seconds;
}

void AdUtilsBanner::onRefreshTick() {
    if (!page) return;
    KorvathTool::AdLog("AdUtils[banner]::定时器被触发: %s",
                       numbertext::fixed(lastRefreshInterval, 2).c_str());
    // A hidden banner skips this round, but the timer goes on and tries again at the next tick.
    if (!isVisible() || !isPageChainOK()) return;
    _sendOnAdShouldShow();
    // The scheduled paths ask with true, the switch to level mode with false.
    _refreshBanner(page->getMaxPriceBiddable(true));
}

void AdUtilsBanner::onBannerAdReadyToShow() {
    engine::log("ad::AdUtilsBanner::onBannerAdReadyToShow");
    if (!page) return;
    // Only the first show is driven by a ready event; later ones only make sure that the timer
    // exists. If no candidate is found the flag stays set, and the next ready event tries again.
    if (firstShowPending && isVisible() && isPageChainOK()) {
        _sendOnAdShouldShow();
        const AdBiddable best = page->getMaxPriceBiddable(true);
        if (best.adapter) {
            _showBanner(best);
            firstShowPending = false;
            if (KorvathDelegate* delegate = KorvathSdkHooks::delegate()) delegate->bannerFirstShowCallback();
        } else {
            KorvathTool::AdLog("AdUtils[banner]::没有Banner可供展示，展示失败");
        }
    }
    // Runs even when nothing was shown. If _showBanner has just started the timer with the
    // Facebook interval, this call leaves it alone.
    setScheduleAutoRefresh(kRefreshSeconds);
}

void AdUtilsBanner::onBannerAdShown(AdAdapter* adapter) {
    if (!adapter) return;
    KorvathTool::AdLog("AdUtils[banner]::Pool[%s][%s]被展示，开始重新全部加载",
                       adapter->getPlatform().c_str(), adKeyOf(adapter));
    if (preloader) preloader->preloadAllPool();
}

engine::Vector<AdPoolItem*> AdUtilsBanner::getAllPoolMap() const {
    return sortedItems;
}

void AdUtilsBanner::onLevelStartCheckIsShowOnlyInLevelReady() {
    if (!isVisible() || !page) return;
    if (!page->isCheckChainOK()) return;
    // Each level start decides the mode anew: a ready level-only ad enters or renews level mode,
    // otherwise an active level mode ends, and in schedule mode the timer simply runs on.
    if (page->isReadyToShowOnlyPlayWithinLevelAd())
        scheduleChangeToLevel();
    else if (isInLevelMode())
        levelChangeToSchedule();
}

void AdUtilsBanner::scheduleChangeToLevel() {
    AdTimeCountUtils* time = AdTimeCountUtils::getInstance();
    // Outside a Facebook period the time reads 9999999, which lets the first switch through.
    // Within one, the level banner stays until kLevelBannerSeconds of in-game time have passed,
    // however many levels start meanwhile.
    if (time->getFacebookShowTime() < kLevelBannerSeconds) return;
    _sendOnAdShouldShow();
    const AdBiddable best = page->getMaxPriceBiddable(false);
    time->setFacebookShowTime(true);
    // Already in level mode the banner is only refreshed. Pausing again would overwrite
    // pausedBanner with the level banner and lose the scheduled one.
    if (isInLevelMode()) {
        _refreshBanner(best);
        return;
    }
    KorvathTool::AdLog("AdUtils[banner]::暂停计时器");
    // The order matters: the target is paused first so that _showBanner leaves the timer alone,
    // and the current banner is set aside before _showBanner replaces currentBanner.
    scheduler()->pauseTarget(this);
    _pauseBanner();
    _showBanner(best);
}

void AdUtilsBanner::levelChangeToSchedule() {
    KorvathTool::AdLog("AdUtils[banner]::恢复计时器");
    // Resuming first ends level mode, so the _showBanner call below may set the refresh interval
    // again.
    scheduler()->resumeTarget(this);
    AdTimeCountUtils::getInstance()->setFacebookShowTime(false);
    if (pausedBanner && !pausedBanner->isExpired()) {
        _resumeBanner();
        return;
    }
    // An expired banner is not resumed: the pools load again and the best candidate available now
    // is shown. If no banner was set aside, the reload is skipped.
    if (pausedBanner) {
        KorvathTool::AdLog("AdUtils[banner]::%s已超时，展示失败", adKeyOf(pausedBanner));
        if (preloader) preloader->preloadAllPool();
    }
    _showBanner(page->getMaxPriceBiddable(true));
    pausedBanner = nullptr;
}

void AdUtilsBanner::_pauseBanner() {
    pausedBanner = currentBanner;
    if (!currentBanner) return;
    KorvathTool::AdLog("AdUtils[banner]::暂停当前banner: %s", adKeyOf(currentBanner));
    currentBanner->pauseBanner();
}

void AdUtilsBanner::_resumeBanner() {
    // Hides the level banner while currentBanner still points to it. The caller has already
    // checked that pausedBanner is not null.
    _hideLastBanner();
    KorvathTool::AdLog("AdUtils[banner]::恢复banner: %s", adKeyOf(pausedBanner));
    currentBanner = pausedBanner;
    pausedBanner = nullptr;
    currentBanner->resumeBanner();
}

} // namespace ad
