/*
 * Takes one show type from loading to auction. preloadAllPool and preload start pool walks, whose
 * finish callbacks all lead to priceStep; it lets control pass only when no pool is busy. From
 * there it goes straight to startAuction, or first through askBidders, whose callbacks start the
 * auction. The containers are copies, but they point to the same pools as AdShowSection's, so the
 * loss counts raised there are read here.
 */
#include "sdk/ads/AdPreloader.h"

#include <new>
#include <vector>

#include "engine/Director.h"
#include "engine/Scheduler.h"
#include "sdk/Tool/KorvathTool.h"
#include "sdk/ads/AdAdapter.h"
#include "sdk/ads/AdAuction.h"
#include "sdk/ads/AdBidder.h"
#include "sdk/ads/AdPool.h"
#include "sdk/ads/AdPoolPreloader.h"
#include "sdk/core/KorvathPlatform.h"

namespace ad {

namespace {

engine::Scheduler* scheduler() {
    return engine::Director::getInstance()->getScheduler();
}

// The states in which a bidder already holds a price or an ad: the auction may run at once.
bool holdsPriceOrAd(int state) {
    switch (state) {
    case AdBidderState_PRICE_READY:
    case AdBidderState_AUCTION_WIN:
    case AdBidderState_PRELOADING_AD:
    case AdBidderState_AD_READY:
    case AdBidderState_HANG_UP:
        return true;
    default:
        return false;
    }
}

} // namespace

AdPreloader* AdPreloader::create() {
    auto* preloader = new (std::nothrow) AdPreloader();
    if (preloader) preloader->autorelease();
    return preloader;
}

AdPreloader::~AdPreloader() {
    scheduler()->unscheduleAllForTarget(this);
    if (auction) auction->release();
}

void AdPreloader::init(AdAuction* newAuction, const Pools& newPools, const Bidders& newBidders) {
    pools = newPools;
    bidders = newBidders;
    if (newAuction) newAuction->retain();
    if (auction) auction->release();
    auction = newAuction;
}

void AdPreloader::firstPreloadAllPool() {
    // Shares kRetryKey with the no-network retry, so a preloadAllPool without a network during
    // these 5 seconds finds a timer pending and adds none.
    scheduler()->schedule([this](float) { preloadAllPool(); }, this, kFirstPreloadSeconds, 0, 0.0f, false,
                          kRetryKey);
}

void AdPreloader::preloadAllPool() {
    const std::string name = getAdshowTypeString(showType);
    KorvathTool::AdLog("AdPreloader[%s]::全部广告开始请求", name.c_str());
    if (KorvathPlatform::isNetworkAvailable()) {
        preloadPools();
        return;
    }
    if (scheduler()->isScheduled(kRetryKey, this)) {
        KorvathTool::AdLog("AdPreloader[%s]::无网络，等待尝试重新加载", name.c_str());
        return;
    }
    KorvathTool::AdLog("AdPreloader[%s]::无网络，等待3分钟尝试重新加载", name.c_str());
    // Goes to preloadPools directly, so the retry does not check the network again or schedule a
    // further one.
    scheduler()->schedule([this](float) { preloadPools(); }, this, kNoNetworkRetrySeconds, 0, 0.0f, false,
                          kRetryKey);
}

void AdPreloader::preloadPools() {
    if (pools.empty()) {
        priceStep();
        return;
    }
    // A pool whose walk ends at once comes back here before the loop is done; the copy keeps
    // the walk over the pools as they were.
    const Pools snapshot = pools;
    bool started = false;
    // The call stands to the left of the || on purpose: the other way round, the first pool that
    // starts would keep all later pools from being asked.
    for (const auto& entry : snapshot)
        started = preloadPool(entry.second) || started;
    // With no walk begun, no finish callback would ever reach priceStep.
    if (!started) priceStep();
}

bool AdPreloader::preloadPool(AdPool* pool) {
    if (!pool) return false;
    const std::string name = getAdshowTypeString(showType);
    KorvathTool::AdLog("AdPreloader[%s]::[%s]开始加载", name.c_str(), pool->name.c_str());
    AdPoolPreloader* poolPreloader = pool->getPreloader();
    if (!poolPreloader) {
        // A pool without a strategy never loads; it must not hold the price step back.
        KorvathTool::AdLog("AdPreloader[%s]::[%s]没有加载策略", name.c_str(), pool->name.c_str());
        return false;
    }
    const std::string poolName = pool->name;
    // A busy preloader refuses the start and does not take this callback. True is still returned,
    // because the callback of the walk under way leads on to priceStep.
    poolPreloader->start(
        [this, poolName](const std::vector<AdAdapter*>& loaded) {
            const std::string typeName = getAdshowTypeString(showType);
            for (AdAdapter* adapter : loaded)
                KorvathTool::AdLog("AdPreloader[%s]::[%s]请求成功", typeName.c_str(),
                                   adapter->getKey().c_str());
            KorvathTool::AdLog("AdPreloader[%s]::pool[%s]请求全部结束，共成功%d个", typeName.c_str(),
                               poolName.c_str(), static_cast<int>(loaded.size()));
            priceStep();
        },
        [] {});
    return true;
}

void AdPreloader::priceStep() {
    // Each pool's finish comes here, and only the last one gets past: with three walks under way,
    // the first two return at this check.
    for (const auto& entry : pools)
        if (entry.second && entry.second->getPreloader() && entry.second->getPreloader()->isBusy()) return;
    // One bidder that already holds a price or an ad is enough to skip the price queries for all
    // of them; with no bidders there is nothing to ask.
    bool auctionNow = bidders.empty();
    for (AdBidder* bidder : bidders)
        if (bidder && holdsPriceOrAd(bidder->getState())) auctionNow = true;
    if (auctionNow) {
        startAuction();
        return;
    }
    askBidders();
}

bool AdPreloader::anyBidderRequesting() const {
    for (AdBidder* bidder : bidders)
        if (bidder && bidder->getState() == AdBidderState_REQUETING_PRICE) return true;
    return false;
}

void AdPreloader::askBidders() {
    const std::string name = getAdshowTypeString(showType);
    // The price callbacks may come at once; the copy keeps the walk over the bidders as they were.
    const Bidders snapshot = bidders;
    for (AdBidder* bidder : snapshot) {
        if (!bidder || bidder->getState() == AdBidderState_HANG_UP) continue;
        const std::string platform = bidder->getAdapter() ? bidder->getAdapter()->getPlatform() : "";
        KorvathTool::AdLog("AdPreloader[%s]::pool[%s]开始问价", name.c_str(), platform.c_str());
        bidder->requestPrice([this] {
            // While any bidder is still in REQUETING_PRICE this answer starts nothing, and the
            // auction is left to a later one.
            if (anyBidderRequesting()) return;
            startAuction();
        });
    }
}

void AdPreloader::startAuction() {
    KorvathTool::AdLog("AdPreloader[%s]::加载全部完成，比价就绪", getAdshowTypeString(showType).c_str());
    if (auction) auction->doAuction();
}

void AdPreloader::preload(const std::string& poolName) {
    const std::string name = getAdshowTypeString(showType);
    const Pools snapshot = pools;
    for (const auto& entry : snapshot) {
        AdPool* pool = entry.second;
        if (!pool) continue;
        KorvathTool::AdLog("AdPreloader[%s]::[%s]比价失败次数[%d]", name.c_str(), pool->name.c_str(),
                           pool->priceFailCount);
        // More than 4 means the fifth loss in a row: a count of 4 is passed over, while 5 goes
        // back to 0 and the pool is walked again.
        if (pool->priceFailCount > kMaxPriceFails) {
            KorvathTool::AdLog("AdPreloader[%s]::[%s]累计5次比价失败，从头开始加载", name.c_str(),
                               pool->name.c_str());
            pool->priceFailCount = 0;
            preloadPool(pool);
        }
    }
    AdPool* named = pools.at(poolName);
    // If the loop has just restarted this pool, the second start is refused but preloadPool still
    // returns true. A missing pool or one without a preloader goes to priceStep, which returns by
    // itself while a restarted pool is busy.
    if (!named || !preloadPool(named)) priceStep();
}

} // namespace ad
