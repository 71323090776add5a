#pragma once
// Ad tests that build pools, bidders and pages by hand over the stand-in networks: adapters
// loaded by their network, bidders holding a price or a loaded ad, pools of ad keys. Everything
// made is held by the test across frames (a frame drains the autorelease pool).

#include <string>
#include <vector>

#include "engine/Map.h"
#include "engine/Vector.h"
#include "sdk/ads/AdBidder.h"
#include "sdk/ads/AdPool.h"
#include "sdk/ads/AdType.h"
#include "support/AdTest.h"

namespace ad {
class AdAdapter;
} // namespace ad

namespace adtest {

class MediationTest : public AdTest {
protected:
    void SetUp() override;

    // The adapter of the key (made under the platform's plain type for the show type).
    static ad::AdAdapter* adapter(const std::string& key, const std::string& platform = "admob",
                                  ad::AdShowType showType = ad::AdShowType_Interstitial);
    // The same, loaded by its network, with the eCPM for its key.
    ad::AdAdapter* loaded(const std::string& key, float ecpm, const std::string& platform = "admob",
                          ad::AdShowType showType = ad::AdShowType_Interstitial);
    // A bidder whose price query has answered the price.
    ad::AdBidder* priced(const std::string& key, float price, const std::string& platform = "facebook",
                         ad::AdShowType showType = ad::AdShowType_Interstitial);
    // A bidder that has won at the price and loaded its ad (AD_READY).
    ad::AdBidder* adReady(const std::string& key, float price, const std::string& platform = "facebook",
                          ad::AdShowType showType = ad::AdShowType_Interstitial);
    // A pool of the keys, in the order given (adapters are made for them).
    ad::AdPool* pool(const std::string& name, const std::vector<std::string>& keys,
                     ad::AdShowType showType = ad::AdShowType_Interstitial);

    engine::Map<std::string, ad::AdPool*> pools;
    engine::Vector<ad::AdBidder*> bidders;
    RecordingListener listener;
};

} // namespace adtest
