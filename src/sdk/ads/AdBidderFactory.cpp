/*
 * Turns a show type, platform and ad key into the one bidder of that key. On a miss it picks the
 * ad type from the table, gets the adapter from the adapter factory, wraps it in a bidder and
 * stores that; later calls for the key end at the lookup.
 */
#include "sdk/ads/AdBidderFactory.h"

#include <new>

#include "sdk/Tool/KorvathTool.h"
#include "sdk/ads/AdAdapter.h"
#include "sdk/ads/AdPlatformTypes.h"
#include "sdk/ads/AdAdapterFactory.h"
#include "sdk/ads/AdBidder.h"

namespace ad {

namespace {

// Columns after the platform name are banner, interstitial and video; criteo has no video entry,
// so a criteo video request yields AdType_Unknown.
constexpr AdPlatformTypes kBidderTypes[] = {
    {"criteo", AdType_Banner_Criteo_Bid, AdType_Interstitial_Criteo_Bid, AdType_Unknown},
    {"facebook", AdType_Banner_Facebook_Bid, AdType_Interstitial_Facebook_Bid, AdType_Video_Facebook_Bid},
    {"pangle", AdType_Banner_Pangle_Bid, AdType_Interstitial_Pangel_Bid, AdType_Video_Pangle_Bid},
};

} // namespace

AdBidderFactory* AdBidderFactory::_instance = nullptr;

AdBidderFactory* AdBidderFactory::getInstance() {
    if (!_instance) _instance = new (std::nothrow) AdBidderFactory(); // lives as long as the process
    return _instance;
}

void AdBidderFactory::forget() {
    if (_instance) _instance->release();
    _instance = nullptr;
}

AdBidderFactory::~AdBidderFactory() {
    for (auto& entry : _bidders)
        entry.second->release();
}

AdType AdBidderFactory::adTypeForPlatform(AdShowType showType, const std::string& platform) {
    return adTypeInTable(kBidderTypes, showType, platform);
}

AdBidder* AdBidderFactory::getBidder(const std::string& adKey) const {
    const auto found = _bidders.find(adKey);
    return found == _bidders.end() ? nullptr : found->second;
}

AdBidder* AdBidderFactory::getOrCreateAdapter(AdShowType showType, const std::string& platform,
                                              const std::string& adKey) {
    // The key alone decides: a known key gets its bidder back whatever show type or platform is
    // passed.
    if (AdBidder* bidder = getBidder(adKey)) return bidder;
    AdAdapter* adapter = AdAdapterFactory::getInstance()->getOrCreateAdapter(
        adTypeForPlatform(showType, platform), adKey, adKey, platform);
    AdBidder* bidder = adapter ? AdBidder::create(adapter) : nullptr;
    // Nothing is stored on failure, so the next call for the key tries again.
    if (!bidder) {
        KorvathTool::AdLog("AdBidderFactory: no bidder could be made for %s", adKey.c_str());
        return nullptr;
    }
    // The new bidder is autoreleased; this retain keeps the map's pointer alive and is matched by
    // the release in the destructor.
    bidder->retain();
    _bidders[adKey] = bidder;
    return bidder;
}

} // namespace ad
