#pragma once
// One show type's price auction over the plain adapters of its pools and its bidders. When the
// preloads are done it ranks the ready candidates by price (stable, highest first), gives the
// win to the first that can serve, tells the later bidders they lost, loads a winning bidder's
// ad and, for a Facebook winner, sets its statistics price from the nearest-priced candidate of
// another type. Its end lets a banner controller show. One auction runs at a time.

#include <map>
#include <string>
#include <vector>

#include "engine/Map.h"
#include "engine/Ref.h"
#include "engine/Vector.h"
#include "sdk/ads/AdBiddable.h"
#include "sdk/ads/AdPreloadListener.h"
#include "sdk/ads/AdType.h"

namespace ad {

class AdBidder;
class AdPool;

class AdAuction : public engine::Ref, public AdPreloadListener {
public:
    using Pools = engine::Map<std::string, AdPool*>;
    using Bidders = engine::Vector<AdBidder*>;

    static AdAuction* create();
    ~AdAuction() override = default;

    void init(AdShowType showType, const Pools& pools, const Bidders& bidders);

    // The adapters of every item of the pools (map order, then item order) priced with their
    // key's eCPM; with onlyReady, those whose isReady() answers false are left out.
    static std::vector<AdBiddable> poolsToBiddables(const Pools& pools, bool onlyReady);
    static AdBiddable bidderToBiddable(AdBidder* bidder);
    static void updateBiddablesPrice(std::vector<AdBiddable>& biddables);
    static void sortPrice(std::vector<AdBiddable>& biddables);

    // The candidates ready now: bidders with a price, plain adapters that are loaded.
    std::vector<AdBiddable> getAllBiddableVector() const;
    void doAuction();
    void _doAuction(const std::vector<AdBiddable>& ranked);
    void onAdBidderPreloadFinish() override;

    bool isInAuction() const { return _inAuction; }
    AdShowType getShowType() const { return _showType; }
    const std::vector<AdBiddable>& getBiddables() const { return _biddables; }

private:
    AdAuction() = default;
    void setFacebookStatisticPrice(const AdBiddable& winner);

    bool _inAuction = false;
    AdShowType _showType = AdShowType_Unknown;
    std::vector<AdBiddable> _biddables;
};

} // namespace ad
