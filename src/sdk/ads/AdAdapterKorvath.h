#pragma once
// The in-house interstitial as one more network of the mediation. Until the in-house layers are
// built, no position has creative data: a preload reports no fill and a show reports that the
// in-house ad is not shown.

#include "sdk/ads/AdAdapter.h"

namespace ad {

class AdAdapterKorvath : public AdAdapter {
public:
    ~AdAdapterKorvath() override;

    bool isReady() override { return _ready; }
    using AdAdapter::preload;
    void preload(AdPreloadListener* listener) override;
    using AdAdapter::show;
    void show(AdIntersitialShowListener* listener) override;
    // Whether the position (the adapter's key) has valid creative data.
    bool isHasAd() const;

private:
    friend class AdAdapter;
    AdAdapterKorvath() = default;

    bool _ready = false;
};

} // namespace ad
