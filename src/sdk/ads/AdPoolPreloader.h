#pragma once
// Walks one pool's load strategy, one adapter at a time: an adapter that is already loaded
// counts as a success and one that may not load as a failure, without asking the network. The
// walk finishes 0.1 s after the strategy stops, with the adapters that loaded; a start during a
// walk is refused (only its per-load function is taken).

#include <functional>
#include <vector>

#include "engine/Ref.h"
#include "sdk/ads/AdPreloadListener.h"

namespace ad {

class PreloadStrategy;

class AdPoolPreloader : public AdPreloadListener, public engine::Ref {
public:
    using FinishCallback = std::function<void(const std::vector<AdAdapter*>&)>;

    // Retains the strategy; null when it cannot be allocated.
    static AdPoolPreloader* create(PreloadStrategy* strategy);
    ~AdPoolPreloader() override;

    void start(const FinishCallback& finish, const std::function<void()>& perLoad);

    void onLoadSuccess(AdAdapter* adapter) override;
    void onLoadDelay(AdAdapter*) override {}
    void onLoadTimeout(AdAdapter* adapter) override;
    void onLoadFail(AdAdapter* adapter) override;

    bool isBusy() const { return busy; }
    PreloadStrategy* getStrategy() const { return strategy; }
    const std::vector<AdAdapter*>& getLoadedAdapters() const { return loadedAdapters; }

    PreloadStrategy* strategy = nullptr;
    std::vector<AdAdapter*> loadedAdapters; // each retained
    FinishCallback finishCallback;
    std::function<void()> perLoadCallback;
    bool busy = false;

private:
    AdPoolPreloader() = default;
    void tryCurrent();
    void finish();
    void releaseLoaded();
};

} // namespace ad
