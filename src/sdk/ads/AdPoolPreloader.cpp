/*
 * Loads a pool's ads one after another, with the strategy choosing each key and the adapters
 * answering through the listener methods. start resets the state and enters tryCurrent; each
 * answer goes to onLoadSuccess or onLoadFail, which tell the strategy and enter tryCurrent again
 * until the strategy stops running. finish then hands over the loaded adapters. busy spans the
 * whole walk, including the short delay before finish.
 */
#include "sdk/ads/AdPoolPreloader.h"

#include <new>

#include "engine/Director.h"
#include "engine/Scheduler.h"
#include "sdk/Tool/KorvathStringHelper.h"
#include "sdk/Tool/KorvathTool.h"
#include "sdk/ads/AdAdapter.h"
#include "sdk/ads/AdAdapterFactory.h"
#include "sdk/ads/AdCommonUtils.h"
#include "sdk/ads/PreloadStrategy.h"

namespace ad {

namespace {

constexpr float kFinishDelaySeconds = 0.1f;

engine::Scheduler* scheduler() {
    return engine::Director::getInstance()->getScheduler();
}

} // namespace

AdPoolPreloader* AdPoolPreloader::create(PreloadStrategy* strategy) {
    auto* preloader = new (std::nothrow) AdPoolPreloader();
    if (!preloader) return nullptr;
    preloader->finishCallback = nullptr;
    preloader->perLoadCallback = nullptr;
    if (strategy) strategy->retain();
    preloader->strategy = strategy;
    preloader->busy = false;
    preloader->autorelease();
    return preloader;
}

AdPoolPreloader::~AdPoolPreloader() {
    // The finish timer captures this, so it must be gone before the object is.
    scheduler()->unscheduleAllForTarget(this);
    releaseLoaded();
    if (strategy) strategy->release();
}

void AdPoolPreloader::releaseLoaded() {
    std::vector<AdAdapter*> old;
    // Emptying the member first means that nothing a release sets off can find the old pointers in
    // it.
    old.swap(loadedAdapters);
    for (AdAdapter* adapter : old)
        adapter->release();
}

void AdPoolPreloader::start(const FinishCallback& finishFunction, const std::function<void()>& perLoad) {
    KorvathTool::AdLog("AdPoolPreloader::start");
    perLoadCallback = perLoad;
    if (busy) {
        KorvathTool::AdLog("AdPoolPreloader::上次请求尚未结束，不可执行");
        return;
    }
    busy = true;
    finishCallback = finishFunction;
    releaseLoaded();
    if (strategy) strategy->start();
    tryCurrent();
}

void AdPoolPreloader::tryCurrent() {
    if (!strategy || !strategy->running) {
        KorvathTool::AdLog("AdPoolPreloader::本次请求全部结束");
        const std::string key =
            format("on_pool_preload_finished_%lld", static_cast<long long>(AdCommonUtils::millisecondNow()));
        // The one-shot timer makes finish run after start has returned, even when every entry is
        // answered at once. busy stays set meanwhile, so a new start is refused until finish has
        // run.
        scheduler()->schedule([this](float) { finish(); }, this, kFinishDelaySeconds, 0, 0.0f, false, key);
        return;
    }
    AdAdapter* adapter = AdAdapterFactory::getInstance()->getAdapter(strategy->getCurrentAdKey());
    if (!adapter) {
        // The factory makes one adapter per entry; without one the entry can only fail.
        KorvathTool::AdLog("AdPoolPreloader::没有此广告:%s", strategy->getCurrentAdKey().c_str());
        // The strategy must hear of the failure before the next try, since this notice is its cue
        // to leave the current key.
        strategy->onAdPreloadFailed(strategy->getCurrentAdKey());
        tryCurrent();
        return;
    }
    if (!adapter->isCanLoad()) {
        onLoadFail(adapter);
        return;
    }
    if (adapter->isReady()) {
        KorvathTool::AdLog("AdPoolPreloader::广告本就加载成功直接回调:%s", adapter->getKey().c_str());
        onLoadSuccess(adapter);
        return;
    }
    KorvathTool::AdLog("AdPoolPreloader::开始请求广告:%s", adapter->getKey().c_str());
    adapter->preload(this);
}

void AdPoolPreloader::onLoadSuccess(AdAdapter* adapter) {
    if (perLoadCallback) perLoadCallback();
    KorvathTool::AdLog("AdPoolPreloader::广告加载成功: %s", adapter ? adapter->getKey().c_str() : "");
    if (adapter) {
        // Released by releaseLoaded at the next accepted start or in the destructor, so the list
        // keeps its adapters between walks.
        adapter->retain();
        loadedAdapters.push_back(adapter);
    }
    if (!strategy) return;
    // The strategy is told the getAdKey value, not the getKey one used in the logs.
    strategy->onAdPreloadSuccess(adapter ? adapter->getAdKey() : "");
    tryCurrent();
}

void AdPoolPreloader::onLoadFail(AdAdapter* adapter) {
    KorvathTool::AdLog("AdPoolPreloader::广告加载失败: %s", adapter ? adapter->getKey().c_str() : "");
    if (!strategy) return;
    strategy->onAdPreloadFailed(adapter ? adapter->getAdKey() : "");
    tryCurrent();
}

void AdPoolPreloader::onLoadTimeout(AdAdapter* adapter) {
    KorvathTool::AdLog("AdPoolPreloader::广告加载超时: %s", adapter ? adapter->getKey().c_str() : "");
    onLoadFail(adapter);
}

void AdPoolPreloader::finish() {
    // Must come before the callback: AdPreloader's priceStep returns while any pool's preloader is
    // busy, so the last pool to finish would block itself.
    busy = false;
    if (!finishCallback) return;
    // The callback may start the next walk, which replaces both.
    const FinishCallback callback = finishCallback;
    const std::vector<AdAdapter*> loaded = loadedAdapters;
    callback(loaded);
}

} // namespace ad
