#pragma once
// The one registry of adapters: every ad key of the configuration is served by exactly one
// adapter, whichever pages and pools name it. Adapters are created from a platform key and a
// show type and held (retained once) for the rest of the run.

#include <string>
#include <unordered_map>

#include "engine/Ref.h"
#include "sdk/ads/AdType.h"

class KorvathRelaunch;

namespace ad {

class AdAdapter;
class PreloadStrategy;

class AdAdapterFactory : public engine::Ref {
public:
    // Created on the first call, never freed.
    static AdAdapterFactory* getInstance();

    // The ad type of a plain adapter of the platform under the show type (999 for any other).
    static AdType adTypeForPlatform(AdShowType showType, const std::string& platform);

    AdAdapter* getAdapter(const std::string& key) const;
    AdAdapter* getOrCreateAdapter(AdType adType, const std::string& key, const std::string& adKey,
                                  const std::string& platform);
    // One adapter per entry of the strategy that has none yet, in entry order; an existing
    // adapter stays as it is.
    void createAllAdaptersFromStrategy(const PreloadStrategy* strategy, AdShowType showType);

private:
    friend class ::KorvathRelaunch;
    AdAdapterFactory() = default;
    ~AdAdapterFactory() override;
    // No instance, as in a new process (tests).
    static void forget();
    static AdAdapterFactory* _instance;

    std::unordered_map<std::string, AdAdapter*> _adapters; // retained
};

} // namespace ad
