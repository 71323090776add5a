#pragma once
// The in-house interstitial as one more network of the mediation: ready when its position has a
// complete creative on the disk; a show opens the in-house interstitial layer, whose show, click
// and close come back through the adapter's callbacks.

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
    // Whether in-house ads are on and the position (the adapter's key) has valid creative data.
    bool isHasAd() const;
    // The layer could not be shown (no scene file, no running scene): the show failed.
    void onLayerFailed();

private:
    friend class AdAdapter;
    AdAdapterKorvath() = default;
    void showFailed(const char* why);

    bool _ready = false;
};

} // namespace ad
