#pragma once
// The one registry of header bidders, by ad key: each wraps the adapter of its ad key (made
// through the adapter factory under the bidder type of its platform) and is held (retained once)
// for the rest of the run.

#include <string>
#include <unordered_map>

#include "engine/Ref.h"
#include "sdk/ads/AdType.h"

class KorvathRelaunch;

namespace ad {

class AdBidder;

class AdBidderFactory : public engine::Ref {
public:
    // Created on the first call, never freed.
    static AdBidderFactory* getInstance();

    // The bidder ad type of the platform under the show type (999 for any other).
    static AdType adTypeForPlatform(AdShowType showType, const std::string& platform);

    AdBidder* getBidder(const std::string& adKey) const;
    // The bidder of the ad key, made (with its adapter) when there is none.
    AdBidder* getOrCreateAdapter(AdShowType showType, const std::string& platform, const std::string& adKey);

private:
    friend class ::KorvathRelaunch;
    AdBidderFactory() = default;
    ~AdBidderFactory() override;
    // No instance, as in a new process (tests).
    static void forget();
    static AdBidderFactory* _instance;

    std::unordered_map<std::string, AdBidder*> _bidders; // retained
};

} // namespace ad
