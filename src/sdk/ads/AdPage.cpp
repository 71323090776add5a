/*
 * Picks the ad a page can show now from its bidders and pools. getMaxPriceBiddable does the
 * choosing; isReady calls it as for a show, after the check chain has passed, while the level-only
 * query calls it with forShow false and skips the chain.
 */
#include "sdk/ads/AdPage.h"

#include <new>
#include <vector>

#include "sdk/ads/AdAdapter.h"
#include "sdk/ads/AdAuction.h"
#include "sdk/ads/AdBidder.h"
#include "sdk/ads/AdCheckChain.h"
#include "sdk/ads/AdPool.h"

namespace ad {

AdPage* AdPage::create(const std::string& name, AdCheckChain* chain, const Pools& pools,
                       const Bidders& bidders) {
    auto* page = new (std::nothrow) AdPage();
    if (!page) return nullptr;
    page->init(name, chain, pools, bidders);
    page->autorelease();
    return page;
}

AdPage::~AdPage() {
    if (checkChain) checkChain->release();
}

void AdPage::init(const std::string& pageName, AdCheckChain* chain, const Pools& pagePools,
                  const Bidders& pageBidders) {
    name = pageName;
    pools = pagePools;
    bidders = pageBidders;
    // Retaining before releasing keeps the chain alive when init is given the one already held.
    if (chain) chain->retain();
    if (checkChain) checkChain->release();
    checkChain = chain;
}

bool AdPage::isCheckChainOK() {
    return checkChain && checkChain->check();
}

AdBiddable AdPage::getMaxPriceBiddable(bool forShow) const {
    std::vector<AdBiddable> candidates;
    for (AdBidder* bidder : bidders) {
        if (!bidder || bidder->getState() != AdBidderState_AD_READY) continue;
        if (!bidder->getAdapter() || !bidder->getAdapter()->isReady()) continue;
        if (forShow && bidder->isLevelOnly()) continue;
        candidates.push_back(AdAuction::bidderToBiddable(bidder));
    }
    // One eligible bidder shuts the pools out, whatever their prices; when the only ready bidder
    // is level-only, a show still falls back to the pools.
    if (candidates.empty() && forShow) candidates = AdAuction::poolsToBiddables(pools, true);
    if (candidates.empty()) return AdBiddable();
    AdAuction::sortPrice(candidates);
    return candidates.front();
}

bool AdPage::isReady() {
    if (!isCheckChainOK()) return false;
    const AdBiddable best = getMaxPriceBiddable(true);
    return best.adapter && best.adapter->isReady();
}

bool AdPage::isReadyToShowOnlyPlayWithinLevelAd() {
    const AdBiddable best = getMaxPriceBiddable(false);
    // A level-only bidder must come first by price: at 2 behind an ordinary ready bidder at 3, the
    // answer is false.
    return best.isBidder && best.bidder && best.bidder->isLevelOnly();
}

} // namespace ad
