/*
 * Runs the life of one in-house interstitial, from loading its files to unloading them. The
 * openings end in changeInterstitialAdIndexLayer, which swaps the resource data and starts a short
 * timer; open then fills the caches and has the layer built, and the layer calls back into
 * showInterstitial, clickInterstitial and closeInterstitial. The resource data is the shared
 * state: null means nothing is loaded, otherwise it names exactly what removeAdRes has to undo. An
 * adapter selects the mediation's callbacks; without one the game's delegate is told.
 */
#include "sdk/ads/layer/QorAdLayerController.h"

#include <new>
#include <vector>

#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Scheduler.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"
#include "sdk/Tool/KorvathTool.h"
#include "sdk/ads/AdAdapterKorvath.h"
#include "sdk/ads/KorvathAd.h"
#include "sdk/ads/KorvathAdController.h"
#include "sdk/ads/KorvathAdFacade.h"
#include "sdk/ads/KorvathIconAdController.h"
#include "sdk/ads/KorvathInterstitialAd.h"
#include "sdk/ads/KorvathTableViewAdController.h"
#include "sdk/ads/layer/QorInterstitialAdLayer.h"
#include "sdk/core/KorvathDelegate.h"
#include "sdk/core/KorvathSdkHooks.h"
#include "sdk/stats/QorGoogleAnalytics.h"

namespace {

const char* const kOpenKey = "openInterstitialAdLayer";

// The names of one list of the resource data, when it is a list.
template <class Visit> void eachName(const json11::Json& list, const char* logFormat, Visit visit) {
    // Anything but a list counts as empty, and so does a slot beyond the end of short data, which
    // json11 returns as null.
    if (!list.is_array()) return;
    for (const json11::Json& item : list.array_items()) {
        const std::string& name = item.string_value();
        // An item that is not a string reads as an empty string in json11 and is skipped here too.
        if (name.empty()) continue;
        if (logFormat) KorvathTool::AdLog("%s%s", logFormat, name.c_str());
        visit(name);
    }
}

} // namespace

QorAdLayerController* QorAdLayerController::_instance = nullptr;

QorAdLayerController* QorAdLayerController::getInstance() {
    if (!_instance) _instance = new (std::nothrow) QorAdLayerController(); // lives as long as the process
    return _instance;
}

void QorAdLayerController::forget() {
    if (!_instance) return;
    // The pending timer calls into this object, so it has to go before the reference is released.
    // A later getInstance creates a fresh controller with no ad open.
    engine::Director::getInstance()->getScheduler()->unscheduleAllForTarget(_instance);
    _instance->release();
    _instance = nullptr;
}

// Placement and adapter are kept as plain pointers and used until the next opening, so both must
// outlive the ad. A null adapter marks an opening outside the mediation.
void QorAdLayerController::openInterstitialAdLayer(KorvathAdType kind, KorvathAd* placement, int adIndex,
                                                   ad::AdAdapterKorvath* adapter) {
    _kind = kind;
    _placement = placement;
    _adapter = adapter;
    changeInterstitialAdIndexLayer(adIndex);
}

// Also the way the row switches ads: placement and adapter stay as they are, only the index and
// its resources change.
void QorAdLayerController::changeInterstitialAdIndexLayer(int adIndex) {
    _curAdIndex = adIndex;
    // Must run before the new data is stored, because the old data is the only record of what to
    // unload.
    if (!_resData.is_null()) removeAdRes();
    _resData = _placement ? _placement->getAdResData(adIndex) : json11::Json();
    // No data for this index, or no placement: nothing is scheduled and no layer opens.
    if (_resData.is_null()) return;
    engine::Scheduler* scheduler = engine::Director::getInstance()->getScheduler();
    // Zero repeats make it fire once. The delay lets the caller, such as a touch inside the old
    // interstitial, finish before that layer is removed.
    scheduler->schedule(
        [this](float) {
            engine::Director::getInstance()->getScheduler()->unschedule(kOpenKey, this);
            open();
        },
        this, 0.1f, 0, 0.1f, false, kOpenKey);
}

void QorAdLayerController::open() {
    // The layer's scene is looked up by its bare file name, so the creative's folder must be on
    // the search paths before Show.
    cacheAdRes();
    if (!QorInterstitialAdLayer::Show()) {
        // Without it the mediation would wait for a show that never comes.
        if (_adapter) _adapter->onLayerFailed();
        return;
    }
    if (!_placement) return;
    // Reached only after a successful Show, during which showInterstitial has already told the
    // placement and the adapter or delegate.
    qorAnalytics::QorGoogleAnalytics::getInstance()->onInternalAdInterstitialShow(
        _placement->getAdPlacementId(), _placement->getAdPlacementIdByMapIndex(_curAdIndex), _curAdIndex);
}

// Slot 0 is the folder, slots 1 to 4 are lists of names. The folder comes first, at the front of
// the search paths, so that the relative names after it are found in this creative before any
// other folder.
void QorAdLayerController::cacheAdRes() {
    if (_resData[0].is_string()) {
        const std::string& folder = _resData[0].string_value();
        KorvathTool::AdLog("QorAdLayerController_addSearchPath:%s", folder.c_str());
        engine::FileUtils::getInstance()->addSearchPath(folder, true);
    }
    eachName(_resData[1], "QorAdLayerController_addSpriteFramesWithFile:", [](const std::string& name) {
        engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(name);
    });
    eachName(_resData[2], "QorAdLayerController_addImage:", [](const std::string& name) {
        engine::TextureCache::getInstance()->addImage(name);
    });
    eachName(_resData[3], "QorAdLayerController_preloadEffect:", [](const std::string& name) {
        engine::AudioEngine::preload(name);
    });
    eachName(_resData[4], "QorAdLayerController_reloadTexture:", [](const std::string& name) {
        engine::TextureCache::getInstance()->reloadTexture(name);
    });
}

// Undoes cacheAdRes from the same data and ends by setting it to null, so a second call finds no
// lists and no folder and changes nothing.
void QorAdLayerController::removeAdRes() {
    eachName(_resData[1], "QorAdLayerController_removeSpriteFramesFromFile:", [](const std::string& name) {
        engine::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(name);
    });
    eachName(_resData[2], nullptr,
             [](const std::string& name) { engine::TextureCache::getInstance()->removeTextureForKey(name); });
    eachName(_resData[3], "QorAdLayerController_unloadEffect:", [](const std::string& name) {
        engine::AudioEngine::uncache(name);
    });
    eachName(_resData[4], "QorAdLayerController_removeTextureForKey:", [](const std::string& name) {
        engine::TextureCache::getInstance()->removeTextureForKey(name);
    });
    if (_resData[0].is_string()) {
        // Only the creative's own path goes: another path that merely contains its text stays.
        const std::string& folder = _resData[0].string_value();
        engine::FileUtils* files = engine::FileUtils::getInstance();
        std::vector<std::string> paths = files->getSearchPaths();
        for (auto it = paths.begin(); it != paths.end(); ++it) {
            // The stored path may have gained a trailing slash: folder "ads/1" matches "ads/1" and
            // "ads/1/", but not "ads/12/".
            if (*it != folder && *it != folder + "/") continue;
            KorvathTool::AdLog("QorAdLayerController_removeSearchPaths:%s", it->c_str());
            paths.erase(it);
            // The engine's list was copied, so the shortened copy has to be written back. The
            // break matters because the erase invalidated the iterator.
            files->setSearchPaths(paths);
            break;
        }
    }
    _resData = json11::Json();
}

// Called by the layer while it is being built, before it is in the scene.
void QorAdLayerController::showInterstitial() {
    if (_placement) _placement->showAd(_curAdIndex);
    if (_adapter) {
        _adapter->sdkCallbackOnAdShow();
    } else {
        KorvathAdFacade::setNativeAdShowing(true);
        if (KorvathDelegate* delegate = KorvathSdkHooks::delegate()) delegate->korvathInterstitialAdOpen();
    }
    KorvathAdFacade::hideBanner();
}

void QorAdLayerController::clickInterstitial() {
    if (_placement) _placement->clickAd(_curAdIndex);
    if (_adapter) _adapter->sdkCallbackOnAdClicked();
}

// Both callers take the layer out of the scene first. The reports go out while the resource data
// is still there; unloading follows, then the banner returns. An ad replaced through the row does
// not pass here, so no close is reported for it.
void QorAdLayerController::closeInterstitial() {
    if (_placement) _placement->closeAd();
    if (_adapter) {
        _adapter->sdkCallbackOnAdClosed();
    } else {
        KorvathAdFacade::setNativeAdShowing(false);
        if (KorvathDelegate* delegate = KorvathSdkHooks::delegate()) delegate->korvathInterstitialAdClose();
    }
    removeAdRes();
    KorvathAdFacade::showBanner();
}

// The argument is a position in the list's icons, not an ad index: if the icon at position 0 has
// ad index 3, ad 3 opens. A position outside the list opens nothing.
void QorAdLayerController::openTableViewAdLayer(int i) {
    KorvathAd* list = KorvathTableViewAdController::getInstance()->getKorvath();
    if (!list) return;
    const std::vector<IconCcbiPathData> icons = list->getIconCcbiPathArray();
    if (i < 0 || i >= static_cast<int>(icons.size())) return;
    openInterstitialAdLayer(KorvathAdType_List, list, icons[i].adIndex, nullptr);
}

void QorAdLayerController::openCallbackAdLayer(const std::string& position) {
    KorvathInterstitialAd* placement = KorvathAdController::getInstance()->getKorvathInterstitialAd(position);
    // An unknown position or a placement without valid data opens nothing, and the current ad
    // stays untouched.
    if (!placement || placement->getValidAdResData().is_null()) return;
    openInterstitialAdLayer(KorvathAdType_Interstitial, placement, placement->getCurShowAdIndex(), nullptr);
}

void QorAdLayerController::openIconAdLayer() {
    KorvathIconAdController* icons = KorvathIconAdController::getInstance();
    if (!icons->getKorvathAd()) return;
    openInterstitialAdLayer(KorvathAdType_Icon, icons->getKorvathAd(), icons->getCurShowAdIndex(), nullptr);
}
