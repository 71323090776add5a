/*
 * Maps class names to loaders, with reference counts kept in step with the map: registerNodeLoader
 * retains what it inserts, while unregisterNodeLoader and purge(true) release what they take out.
 * A registry is either a separate autoreleased object or the shared one behind gSharedLibrary, and
 * both get the default loaders before they are handed out. Lookups only lend a pointer.
 */
#include "scene/NodeLoaderLibrary.h"

#include "scene/ControlButtonLoader.h"
#include "scene/LabelBMFontLoader.h"
#include "scene/LabelTTFLoader.h"
#include "scene/LayerColorLoader.h"
#include "scene/LayerGradientLoader.h"
#include "scene/LayerLoader.h"
#include "scene/MenuItemImageLoader.h"
#include "scene/MenuLoader.h"
#include "scene/NfFrameActionSpriteLoader.h"
#include "scene/NodeLoader.h"
#include "scene/ParticleSystemQuadLoader.h"
#include "scene/ProgressTimerLoader.h"
#include "scene/QORFileLoader.h"
#include "scene/QORNodeButtonLoader.h"
#include "scene/QParticleSystemLoader.h"
#include "scene/Scale9SpriteLoader.h"
#include "scene/ScrollViewLoader.h"
#include "scene/SkeletalAnimationLoader.h"
#include "scene/SpriteLoader.h"
#include "scene/VktParticleSystemQuadLoader.h"

namespace {
// Holds the reference that came from new; null before the first getInstance() and again after
// destroyInstance().
NodeLoaderLibrary* gSharedLibrary = nullptr;
} // namespace

NodeLoaderLibrary::NodeLoaderLibrary() = default;

NodeLoaderLibrary::~NodeLoaderLibrary() {
    // The map stores raw pointers, so its own destruction would not give back the retains.
    purge(true);
}

NodeLoaderLibrary* NodeLoaderLibrary::newDefaultNodeLoaderLibrary() {
    auto* library = new (std::nothrow) NodeLoaderLibrary();
    if (!library) return nullptr;
    library->registerDefaultNodeLoaders();
    // The caller must retain the registry to keep it past the current pool's drain.
    library->autorelease();
    return library;
}

NodeLoaderLibrary* NodeLoaderLibrary::getInstance() {
    if (!gSharedLibrary) {
        // If allocation fails the pointer stays null, so the caller gets null and the next call
        // tries again.
        gSharedLibrary = new (std::nothrow) NodeLoaderLibrary();
        if (gSharedLibrary) gSharedLibrary->registerDefaultNodeLoaders();
    }
    return gSharedLibrary;
}

void NodeLoaderLibrary::destroyInstance() {
    if (gSharedLibrary) {
        // Gives up this reference only. A later getInstance() builds a fresh registry holding just
        // the defaults, so loaders added by hand must be registered again.
        gSharedLibrary->release();
        gSharedLibrary = nullptr;
    }
}

// The order is part of the contract: the first loader under a name wins. The particle
// library's loader joins the list at its place when that library arrives.
void NodeLoaderLibrary::registerDefaultNodeLoaders() {
    registerNodeLoader(kNodeClassName, NodeLoader::loader());
    registerNodeLoader(kLayerClassName, LayerLoader::loader());
    registerNodeLoader(kLayerColorClassName, LayerColorLoader::loader());
    registerNodeLoader(kLayerGradientClassName, LayerGradientLoader::loader());
    registerNodeLoader(kSpriteClassName, SpriteLoader::loader());
    registerNodeLoader(kLabelBMFontClassName, LabelBMFontLoader::loader());
    registerNodeLoader(kLabelTTFClassName, LabelTTFLoader::loader());
    registerNodeLoader(kScale9SpriteClassName, Scale9SpriteLoader::loader());
    registerNodeLoader(kScrollViewClassName, ScrollViewLoader::loader());
    registerNodeLoader(kQORFileClassName, QORFileLoader::loader());
    registerNodeLoader(kMenuClassName, MenuLoader::loader());
    registerNodeLoader(kMenuItemImageClassName, MenuItemImageLoader::loader());
    registerNodeLoader(kControlButtonClassName, ControlButtonLoader::loader());
    registerNodeLoader(kParticleSystemQuadClassName, ParticleSystemQuadLoader::loader());
    registerNodeLoader(kSkeletonAnimationClassName, SkeletalAnimationLoader::loader());
    registerNodeLoader(kNfFrameActionSpriteClassName, NfFrameActionSpriteLoader::loader());
    registerNodeLoader(kVktParticleSystemClassName, VktParticleSystemQuadLoader::loader());
    registerNodeLoader(kQParticleSystemClassName, QParticleSystemLoader::loader());
    registerNodeLoader(kQORNodeButtonClassName, QORNodeButtonLoader::loader());
    registerNodeLoader(kProgressTimerClassName, ProgressTimerLoader::loader());
}

void NodeLoaderLibrary::registerNodeLoader(const char* className, NodeLoader* nodeLoader) {
    if (!className || !nodeLoader) return;
    // emplace leaves an existing entry alone: with "CCSprite" already present, second is false and
    // the count is untouched. To replace a loader, unregister its name first.
    auto inserted = _nodeLoaders.emplace(className, nodeLoader);
    if (inserted.second) nodeLoader->retain();
}

void NodeLoaderLibrary::unregisterNodeLoader(const char* className) {
    if (!className) return;
    auto it = _nodeLoaders.find(className);
    if (it == _nodeLoaders.end()) return;
    NodeLoader* loader = it->second;
    // The entry goes before the release, which may delete the loader, so the map never holds a
    // dangling pointer.
    _nodeLoaders.erase(it);
    loader->release();
}

NodeLoader* NodeLoaderLibrary::getNodeLoader(const char* className) const {
    if (!className) return nullptr;
    auto it = _nodeLoaders.find(className);
    return it == _nodeLoaders.end() ? nullptr : it->second;
}

void NodeLoaderLibrary::purge(bool releaseNodeLoaders) {
    std::map<std::string, NodeLoader*> loaders;
    // Emptying the member first means code run by a release sees an empty registry and cannot
    // disturb the loop; a second purge finds nothing. With false, the retains stay outstanding and
    // pass to the caller.
    loaders.swap(_nodeLoaders);
    if (releaseNodeLoaders)
        for (auto& entry : loaders)
            entry.second->release();
}
