#pragma once
// Reads one section of the "ad" configuration ("banners", "interstitials" or "videos") into what
// a show controller works with: pools of ad keys (and all their items, highest value first), the
// pools' preloaders, header bidders by network and placement pages with their check chains. Over
// the whole "ad" object it builds the ad-id table instead. A missing required key is logged and
// leaves that part out.

#include <map>
#include <string>
#include <vector>

#include <json11.hpp>

#include "engine/Map.h"
#include "engine/Ref.h"
#include "engine/Vector.h"
#include "sdk/ads/AdIdInfo.h"
#include "sdk/ads/AdType.h"

namespace ad {

class AdBidder;
class AdPage;
class AdPool;
class AdPoolItem;

class AdUtilsReader : public engine::Ref {
public:
    using Section = std::map<std::string, json11::Json>;

    static AdUtilsReader* create(AdShowType showType, const Section& section);
    // A reader over the whole "ad" object (show type 999).
    static AdUtilsReader* create(const Section& adObject);

    static std::string getAdTypeKeyString(AdShowType showType);

    void readPoolInfo();
    void readStrategyInfo();
    void readBiddersInfo();
    void readPageInfo();
    void readMapAdIdAdIdInfo(std::map<std::string, AdIdInfo>& table);

    AdShowType showType = AdShowType_Unknown;
    Section section;

    std::vector<AdPoolItem*> allItems; // held by their pools
    engine::Vector<AdPoolItem*> sortedItems;
    engine::Map<std::string, AdPool*> pools;
    engine::Vector<AdBidder*> bidders;
    std::map<std::string, std::vector<AdBidder*>> biddersByNetwork;
    engine::Map<std::string, AdPage*> pages;

private:
    AdUtilsReader() = default;
    // The member as an object; an empty one, logged, when it is absent or not an object.
    const json11::Json::object& requiredObject(const json11::Json::object& in, const std::string& key,
                                               const std::string& where) const;
};

} // namespace ad
