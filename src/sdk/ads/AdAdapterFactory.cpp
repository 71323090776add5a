/*
 * Keeps one adapter per registry key and creates missing ones on demand. A preload strategy is
 * walked entry by entry: the platform key and show type pick an ad type from a table, and the
 * adapter made from it is retained in the map. Later lookups return that same object until the
 * registry itself is destroyed.
 */
#include "sdk/ads/AdAdapterFactory.h"

#include <new>

#include "sdk/Tool/KorvathTool.h"
#include "sdk/ads/AdAdapter.h"
#include "sdk/ads/AdPlatformTypes.h"
#include "sdk/ads/PreloadStrategy.h"

namespace ad {

namespace {

// Each row holds the platform key, then its banner, interstitial and video types; AdType_Unknown
// marks a format the row does not offer. For example, "unity" has no banner type, and "korvath"
// uses its native type for all three.
constexpr AdPlatformTypes kAdapterTypes[] = {
    {"korvath", AdType_Native_Korvath, AdType_Native_Korvath, AdType_Native_Korvath},
    {"facebook", AdType_Banner_Facebook, AdType_Interstitial_Facebook, AdType_Video_Facebook},
    {"admob", AdType_Banner_Admob, AdType_Interstitial_Admob, AdType_Video_Admob},
    {"admob_open", AdType_Unknown, AdType_AppOpen_Admob, AdType_Unknown},
    {"unity", AdType_Unknown, AdType_Interstitial_Unity, AdType_Video_Unity},
    {"ironsource", AdType_Unknown, AdType_Interstitial_IronSource, AdType_Video_IronSource},
    {"vungle", AdType_Unknown, AdType_Interstitial_Vungle, AdType_Unknown},
    {"smaato", AdType_Banner_Smaato, AdType_Unknown, AdType_Unknown},
    {"applovin", AdType_Banner_Applovin, AdType_Unknown, AdType_Unknown},
    {"pangle", AdType_Banner_Pangle, AdType_Interstitial_Pangel, AdType_Video_Pangle},
};

} // namespace

AdAdapterFactory* AdAdapterFactory::_instance = nullptr;

AdAdapterFactory* AdAdapterFactory::getInstance() {
    if (!_instance) _instance = new (std::nothrow) AdAdapterFactory(); // lives as long as the process
    return _instance;
}

void AdAdapterFactory::forget() {
    if (_instance) _instance->release();
    _instance = nullptr;
}

AdAdapterFactory::~AdAdapterFactory() {
    for (auto& entry : _adapters)
        entry.second->release();
}

AdType AdAdapterFactory::adTypeForPlatform(AdShowType showType, const std::string& platform) {
    return adTypeInTable(kAdapterTypes, showType, platform);
}

AdAdapter* AdAdapterFactory::getAdapter(const std::string& key) const {
    const auto found = _adapters.find(key);
    return found == _adapters.end() ? nullptr : found->second;
}

AdAdapter* AdAdapterFactory::getOrCreateAdapter(AdType adType, const std::string& key,
                                                const std::string& adKey, const std::string& platform) {
    // The key alone decides: an adapter already registered is returned even if the type, ad key or
    // platform passed now differ.
    if (AdAdapter* adapter = getAdapter(key)) return adapter;
    AdAdapter* adapter = AdAdapter::create(adType, key, adKey, platform);
    // A failed creation is not stored, so a later call with the same key tries again.
    if (!adapter) {
        KorvathTool::AdLog("AdAdapterFactory: no adapter could be made for %s", key.c_str());
        return nullptr;
    }
    // The map holds plain pointers; this retain is the one the destructor releases.
    adapter->retain();
    _adapters[key] = adapter;
    return adapter;
}

void AdAdapterFactory::createAllAdaptersFromStrategy(const PreloadStrategy* strategy, AdShowType showType) {
    if (!strategy) return;
    for (const auto& entry : strategy->entries) {
        const Preload_Strategy_Item& item = entry.second;
        // Also covers two entries sharing an adapter key: the first one creates the adapter and
        // the second is skipped.
        if (getAdapter(item.adapterKey)) continue;
        getOrCreateAdapter(adTypeForPlatform(showType, item.platform), item.adapterKey, item.entryKey,
                           item.platform);
    }
}

} // namespace ad
