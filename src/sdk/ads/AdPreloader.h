#pragma once
// One show type's preloading: every pool walks its strategy; when the last pool has finished,
// the bidders are asked for prices and, when every price query has ended, the auction runs.
// Without a network the whole preload is tried again once, 3 minutes later.

#include <string>

#include "engine/Map.h"
#include "engine/Ref.h"
#include "engine/Vector.h"
#include "sdk/ads/AdType.h"

namespace ad {

class AdAuction;
class AdBidder;
class AdPool;

class AdPreloader : public engine::Ref {
public:
    using Pools = engine::Map<std::string, AdPool*>;
    using Bidders = engine::Vector<AdBidder*>;

    static constexpr const char* kRetryKey = "nerwork_error_repreload_scheduler";
    static constexpr float kFirstPreloadSeconds = 5.0f;
    static constexpr float kNoNetworkRetrySeconds = 180.0f;
    // A pool that has lost more shows in a row than this is walked again from its root.
    static constexpr int kMaxPriceFails = 4;

    static AdPreloader* create();
    ~AdPreloader() override;

    void init(AdAuction* auction, const Pools& pools, const Bidders& bidders);
    void firstPreloadAllPool();
    void preloadAllPool();
    void preload(const std::string& poolName);

    Pools pools;
    Bidders bidders;
    AdAuction* auction = nullptr; // retained
    AdShowType showType = AdShowType_Unknown;

private:
    AdPreloader() = default;
    void preloadPools();
    // False when the pool has no strategy to walk.
    bool preloadPool(AdPool* pool);
    void priceStep();
    void askBidders();
    void startAuction();
    bool anyBidderRequesting() const;
};

} // namespace ad
