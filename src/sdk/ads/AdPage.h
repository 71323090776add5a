#pragma once
// A placement page: its show conditions, the pools and the header bidders it may draw from.
// It picks the best ad that can be shown now: a ready bidder always wins over the pools.

#include <string>

#include "engine/Map.h"
#include "engine/Ref.h"
#include "engine/Vector.h"
#include "sdk/ads/AdBiddable.h"

namespace ad {

class AdBidder;
class AdCheckChain;
class AdPool;

class AdPage : public engine::Ref {
public:
    using Pools = engine::Map<std::string, AdPool*>;
    using Bidders = engine::Vector<AdBidder*>;

    static AdPage* create(const std::string& name, AdCheckChain* chain, const Pools& pools,
                          const Bidders& bidders);
    ~AdPage() override;

    void init(const std::string& name, AdCheckChain* chain, const Pools& pools, const Bidders& bidders);

    // The chain's answer; false without a chain.
    bool isCheckChainOK();
    // The best candidate: the highest ready bidder (level-only ones only when not for a show),
    // else, for a show, the highest ready pool adapter; else an empty candidate.
    AdBiddable getMaxPriceBiddable(bool forShow) const;
    bool isReady();
    bool isReadyToShowOnlyPlayWithinLevelAd();

    std::string name;
    AdCheckChain* checkChain = nullptr; // one reference
    Pools pools;
    Bidders bidders;

private:
    AdPage() = default;
};

} // namespace ad
