/*
 * Holds what one show type needs: the data read from its section, the auction and the preloader.
 * build wires these together and starts the first timed preload, after clear has emptied the
 * section. countPriceFails raises the loss counts that AdPreloader::preload reads, through the
 * pool objects both share.
 */
#include "sdk/ads/AdShowSection.h"

#include "sdk/ads/AdAdapter.h"
#include "sdk/ads/AdAuction.h"
#include "sdk/ads/AdBidder.h"
#include "sdk/ads/AdPage.h"
#include "sdk/ads/AdPool.h"
#include "sdk/ads/AdPoolItem.h"
#include "sdk/ads/AdPreloader.h"

namespace ad {

AdShowSection::~AdShowSection() {
    clear();
}

void AdShowSection::clear() {
    // The preloader first: its timers and walks stand on the pools and the auction.
    if (preloader) preloader->release();
    preloader = nullptr;
    if (auction) auction->release();
    auction = nullptr;
    pages.clear();
    sortedItems.clear();
    allItems.clear();
    bidders.clear();
    pools.clear();
}

void AdShowSection::build(AdShowType showType, const AdUtilsReader::Section& section) {
    clear();
    AdUtilsReader* reader = AdUtilsReader::create(showType, section);
    // The section stays empty here, because clear has already run.
    if (!reader) return;
    reader->readPoolInfo();
    reader->readStrategyInfo();
    reader->readBiddersInfo();
    reader->readPageInfo();
    pools = reader->pools;
    allItems = reader->allItems;
    sortedItems = reader->sortedItems;
    bidders = reader->bidders;
    pages = reader->pages;

    auction = AdAuction::create();
    if (auction) {
        auction->retain();
        auction->init(showType, pools, bidders);
    }
    preloader = AdPreloader::create();
    if (!preloader) return;
    preloader->retain();
    // A null auction is accepted: the pools still load, and the preloader's startAuction then runs
    // none.
    preloader->init(auction, pools, bidders);
    preloader->showType = showType;
    preloader->firstPreloadAllPool();
}

void AdShowSection::preloadAllPool() {
    if (preloader) preloader->preloadAllPool();
}

void AdShowSection::countPriceFails(const AdBiddable& candidate) {
    // Every pool takes a loss first, then the winner goes back to 0: counts of 2 and 3 become 3
    // and 0 when the second pool wins. A bidder's win leaves each pool with its loss.
    for (const auto& entry : pools)
        if (entry.second) ++entry.second->priceFailCount;
    if (candidate.isBidder || !candidate.adapter) return;
    if (AdPool* won = pools.at(candidate.adapter->getPlatform())) won->priceFailCount = 0;
}

} // namespace ad
