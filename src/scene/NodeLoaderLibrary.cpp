#include "scene/NodeLoaderLibrary.h"

#include "scene/LayerLoader.h"
#include "scene/NodeLoader.h"
#include "scene/QORFileLoader.h"

namespace {
NodeLoaderLibrary* gSharedLibrary = nullptr;
} // namespace

NodeLoaderLibrary::NodeLoaderLibrary() = default;

NodeLoaderLibrary::~NodeLoaderLibrary() {
    purge(true);
}

NodeLoaderLibrary* NodeLoaderLibrary::newDefaultNodeLoaderLibrary() {
    auto* library = new (std::nothrow) NodeLoaderLibrary();
    if (!library) return nullptr;
    library->registerDefaultNodeLoaders();
    library->autorelease();
    return library;
}

NodeLoaderLibrary* NodeLoaderLibrary::getInstance() {
    if (!gSharedLibrary) {
        gSharedLibrary = new (std::nothrow) NodeLoaderLibrary();
        if (gSharedLibrary) gSharedLibrary->registerDefaultNodeLoaders();
    }
    return gSharedLibrary;
}

void NodeLoaderLibrary::destroyInstance() {
    if (gSharedLibrary) {
        gSharedLibrary->release();
        gSharedLibrary = nullptr;
    }
}

// The order is part of the contract: the first loader under a name wins. Loaders of node kinds
// that live elsewhere join the list at their place as those kinds arrive.
void NodeLoaderLibrary::registerDefaultNodeLoaders() {
    registerNodeLoader(kNodeClassName, NodeLoader::loader());
    registerNodeLoader(kLayerClassName, LayerLoader::loader());
    // kLayerColorClassName: LayerColorLoader
    // kLayerGradientClassName: LayerGradientLoader
    // kSpriteClassName: SpriteLoader
    // kLabelBMFontClassName: LabelBMFontLoader
    // kLabelTTFClassName: LabelTTFLoader
    // kScale9SpriteClassName: Scale9SpriteLoader
    // kScrollViewClassName: ScrollViewLoader
    registerNodeLoader(kQORFileClassName, QORFileLoader::loader());
    // kMenuClassName: MenuLoader
    // kMenuItemImageClassName: MenuItemImageLoader
    // kControlButtonClassName: ControlButtonLoader
    // kParticleSystemQuadClassName: ParticleSystemQuadLoader
    // kSkeletonAnimationClassName: SkeletalAnimationLoader
    // kNfFrameActionSpriteClassName: NfFrameActionSpriteLoader
    // kVktParticleSystemClassName: VktParticleSystemQuadLoader
    // kQParticleSystemClassName: QParticleSystemLoader
    // kQORNodeButtonClassName: QORNodeButtonLoader
    // kProgressTimerClassName: ProgressTimerLoader
}

void NodeLoaderLibrary::registerNodeLoader(const char* className, NodeLoader* nodeLoader) {
    if (!className || !nodeLoader) return;
    auto inserted = _nodeLoaders.emplace(className, nodeLoader);
    if (inserted.second) nodeLoader->retain();
}

void NodeLoaderLibrary::unregisterNodeLoader(const char* className) {
    if (!className) return;
    auto it = _nodeLoaders.find(className);
    if (it == _nodeLoaders.end()) return;
    NodeLoader* loader = it->second;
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
    loaders.swap(_nodeLoaders);
    if (releaseNodeLoaders)
        for (auto& entry : loaders)
            entry.second->release();
}
