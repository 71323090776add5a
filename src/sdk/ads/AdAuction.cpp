/*
 * Runs the price contest between loaded adapters and bidders holding a price. Each run refreshes
 * the prices, filters the ready candidates into a ranked copy and walks it from the top. A plain
 * winner ends the auction at once, whereas a winning bidder must first load its ad and reports
 * back through onAdBidderPreloadFinish(). The in-auction flag stays set for that whole span, so
 * further doAuction() calls are dropped. Candidates hold plain pointers, so the adapters and
 * bidders must outlive the auction.
 */
#include "sdk/ads/AdAuction.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <new>

#include "sdk/Tool/KorvathTool.h"
#include "sdk/ads/AdAdapter.h"
#include "sdk/ads/AdAdapterFactory.h"
#include "sdk/ads/AdBidder.h"
#include "sdk/ads/AdPool.h"
#include "sdk/ads/AdUtilsBanner.h"
#include "sdk/worth/AdWorthUtils.h"

namespace ad {

namespace {

float ecpmOf(const AdAdapter* adapter) {
    return adapter ? AdWorthUtils::getInstance()->getEcpmForAdKey(adapter->getAdKey()) : 0.0f;
}

bool isPriceReady(const AdBiddable& candidate) {
    return candidate.bidder && candidate.bidder->getState() == AdBidderState_PRICE_READY;
}

} // namespace

AdAuction* AdAuction::create() {
    auto* auction = new (std::nothrow) AdAuction();
    if (auction) auction->autorelease();
    return auction;
}

void AdAuction::init(AdShowType showType, const Pools& pools, const Bidders& bidders) {
    _showType = showType;
    // Adapters that are not ready are taken in too, since readiness is checked anew at each
    // auction.
    _biddables = poolsToBiddables(pools, false);
    for (AdBidder* bidder : bidders)
        if (bidder) _biddables.push_back(bidderToBiddable(bidder));
}

std::vector<AdBiddable> AdAuction::poolsToBiddables(const Pools& pools, bool onlyReady) {
    std::vector<AdBiddable> biddables;
    AdAdapterFactory* factory = AdAdapterFactory::getInstance();
    for (const auto& entry : pools) {
        if (!entry.second) continue;
        for (AdPoolItem* item : entry.second->items) {
            AdAdapter* adapter = factory->getAdapter(item->adKey);
            if (!adapter) {
                // The pool's strategy names no such entry, so nothing could ever load it.
                KorvathTool::AdLog("AdAuction::广告位没有适配器:%s", item->adKey.c_str());
                continue;
            }
            if (onlyReady && !adapter->isReady()) continue;
            AdBiddable candidate;
            candidate.price = AdWorthUtils::getInstance()->getEcpmForAdKey(item->adKey);
            candidate.adapter = adapter;
            biddables.push_back(candidate);
        }
    }
    return biddables;
}

AdBiddable AdAuction::bidderToBiddable(AdBidder* bidder) {
    AdBiddable candidate;
    candidate.price = bidder->getPrice();
    candidate.adapter = bidder->getAdapter();
    candidate.isBidder = true;
    candidate.bidder = bidder;
    return candidate;
}

void AdAuction::updateBiddablesPrice(std::vector<AdBiddable>& biddables) {
    // Bids and eCPMs can change after init(), so the stored prices are only as fresh as the last
    // call here.
    for (AdBiddable& candidate : biddables)
        candidate.price =
            candidate.isBidder && candidate.bidder ? candidate.bidder->getPrice() : ecpmOf(candidate.adapter);
}

void AdAuction::sortPrice(std::vector<AdBiddable>& biddables) {
    // On equal prices the earlier candidate stays ahead. init() puts pool adapters before bidders,
    // so a plain adapter beats a bidder asking the same.
    std::stable_sort(biddables.begin(), biddables.end(),
                     [](const AdBiddable& a, const AdBiddable& b) { return a.rankPrice() > b.rankPrice(); });
}

std::vector<AdBiddable> AdAuction::getAllBiddableVector() const {
    std::vector<AdBiddable> ready;
    for (const AdBiddable& candidate : _biddables) {
        const bool isReady =
            candidate.isBidder ? isPriceReady(candidate) : candidate.adapter && candidate.adapter->isReady();
        if (isReady) ready.push_back(candidate);
    }
    return ready;
}

void AdAuction::doAuction() {
    const std::string name = getAdshowTypeString(_showType);
    if (_inAuction) {
        KorvathTool::AdLog("AdAuction[%s]::正在比价中，不可重复执行", name.c_str());
        return;
    }
    _inAuction = true;
    updateBiddablesPrice(_biddables);
    std::vector<AdBiddable> ranked = getAllBiddableVector();
    sortPrice(ranked);
    _doAuction(ranked);
}

// Example with interstitials: bidder A at 3.0, a plain adapter at 2.0, bidder B at 1.0. A wins, is
// told 2.0 as the runner-up price and starts loading; B is told it lost to 3.0. Were the plain
// adapter on top, both bidders would lose and nothing would be loaded.
void AdAuction::_doAuction(const std::vector<AdBiddable>& ranked) {
    KorvathTool::AdLog("AdAuction[%s]::开始比价", getAdshowTypeString(_showType).c_str());
    if (ranked.empty()) {
        onAdBidderPreloadFinish();
        return;
    }
    const float topPrice = ranked.front().price;
    const AdBiddable* winner = nullptr;
    for (size_t i = 0; i < ranked.size(); ++i) {
        const AdBiddable& candidate = ranked[i];
        if (winner) {
            if (candidate.isBidder && isPriceReady(candidate)) {
                candidate.bidder->notifyLoss(topPrice);
                // Back to INIT whatever notifyLoss() did, because a bidder left in PRICE_READY
                // would refuse the next price request.
                candidate.bidder->setState(AdBidderState_INIT);
            }
            continue;
        }
        if (!candidate.isBidder) {
            if (candidate.adapter && candidate.adapter->isReady()) winner = &candidate;
            continue;
        }
        if (!isPriceReady(candidate)) continue;
        winner = &candidate;
        // Must come before preloadAd(), which moves the bidder out of PRICE_READY, the one state
        // in which notifyWin() acts. The last candidate in the ranking has no runner-up and is
        // told 0.
        candidate.bidder->notifyWin(i + 1 < ranked.size() ? ranked[i + 1].price : 0.0f);
        candidate.bidder->preloadAd(this);
    }
    if (!winner || !winner->isBidder) {
        onAdBidderPreloadFinish();
        return;
    }
    if (winner->adapter && isAdTypeFacebookAd(winner->adapter->getAdType()))
        setFacebookStatisticPrice(*winner);
}

// Searches all candidates, ready or not, leaving out the winner's own ad type and in-house ads.
// With a winner ranked at 3.0 and others at 2.5 and 4.0, the distances are 0.5 and 1.0, so the
// first one's eCPM is stored. The eCPM is used even if the nearest candidate is a bidder, and a
// tie keeps the one met first.
void AdAuction::setFacebookStatisticPrice(const AdBiddable& winner) {
    const float target = winner.rankPrice();
    const AdType winnerType = winner.adapter->getAdType();
    float best = std::numeric_limits<float>::max();
    float statisticPrice = std::numeric_limits<float>::max();
    for (const AdBiddable& candidate : _biddables) {
        if (!candidate.adapter) continue;
        const AdType type = candidate.adapter->getAdType();
        if (type == winnerType || type == AdType_Native_Korvath) continue;
        const float distance = std::fabs(candidate.rankPrice() - target);
        if (distance < best) {
            best = distance;
            statisticPrice = ecpmOf(candidate.adapter);
        }
    }
    winner.bidder->setStatisticPrice(statisticPrice);
}

void AdAuction::onAdBidderPreloadFinish() {
    KorvathTool::AdLog("AdAuction[%s]::比价结束", getAdshowTypeString(_showType).c_str());
    // Cleared before the banner side is told, so that a new auction can be started from that call.
    _inAuction = false;
    if (_showType == AdShowType_Banner) AdUtilsBanner::getInstance()->onBannerAdReadyToShow();
}

} // namespace ad
