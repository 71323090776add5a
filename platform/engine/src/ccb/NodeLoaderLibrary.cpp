/*
 * Maps class names to the NodeLoader objects that build nodes of those classes, holding one
 * reference on each registered loader. Registration fills the map, lookups hand out borrowed
 * pointers, and unregistering or purging gives the references back. A library is obtained either
 * as a fresh autoreleased object or as the shared instance, and both start out with the default
 * loaders.
 */
#include "engine/ccb/NodeLoaderLibrary.h"

#include "engine/ccb/ControlButtonLoader.h"
#include "engine/ccb/LabelBMFontLoader.h"
#include "engine/ccb/LabelTTFLoader.h"
#include "engine/ccb/LayerColorLoader.h"
#include "engine/ccb/LayerGradientLoader.h"
#include "engine/ccb/LayerLoader.h"
#include "engine/ccb/MenuItemImageLoader.h"
#include "engine/ccb/MenuLoader.h"
#include "engine/ccb/NodeLoader.h"
#include "engine/ccb/ParticleSystemQuadLoader.h"
#include "engine/ccb/Scale9SpriteLoader.h"
#include "engine/ccb/ScrollViewLoader.h"
#include "engine/ccb/SpriteLoader.h"
#include "engine/ccb/SubFileLoader.h"

namespace engine {
namespace ccb {
namespace {
NodeLoaderLibrary* sharedLibrary = nullptr;
}

// Each call builds a separate library, so loaders added to one do not show up in another. The
// caller must retain the result to keep it past the current autorelease pool.
NodeLoaderLibrary* NodeLoaderLibrary::newDefaultNodeLoaderLibrary() {
    auto* library = new (std::nothrow) NodeLoaderLibrary();
    if (!library) return nullptr;
    library->registerDefaultNodeLoaders();
    library->autorelease();
    return library;
}

NodeLoaderLibrary* NodeLoaderLibrary::getInstance() {
    if (!sharedLibrary) {
        // Not autoreleased: this pointer owns the reference until destroyInstance() releases it.
        sharedLibrary = new (std::nothrow) NodeLoaderLibrary();
        if (sharedLibrary) sharedLibrary->registerDefaultNodeLoaders();
    }
    return sharedLibrary;
}

void NodeLoaderLibrary::destroyInstance() {
    safeRelease(sharedLibrary);
}

NodeLoaderLibrary::~NodeLoaderLibrary() {
    purge();
}

void NodeLoaderLibrary::registerDefaultNodeLoaders() {
    registerNodeLoader(classname::Node, NodeLoader::create());
    registerNodeLoader(classname::Layer, LayerLoader::create());
    registerNodeLoader(classname::LayerColor, LayerColorLoader::create());
    registerNodeLoader(classname::LayerGradient, LayerGradientLoader::create());
    registerNodeLoader(classname::Sprite, SpriteLoader::create());
    registerNodeLoader(classname::LabelBMFont, LabelBMFontLoader::create());
    registerNodeLoader(classname::LabelTTF, LabelTTFLoader::create());
    registerNodeLoader(classname::Scale9Sprite, Scale9SpriteLoader::create());
    registerNodeLoader(classname::ScrollView, ScrollViewLoader::create());
    registerNodeLoader(classname::SubFile, SubFileLoader::create());
    registerNodeLoader(classname::Menu, MenuLoader::create());
    registerNodeLoader(classname::MenuItemImage, MenuItemImageLoader::create());
    registerNodeLoader(classname::ControlButton, ControlButtonLoader::create());
    registerNodeLoader(classname::ParticleSystemQuad, ParticleSystemQuadLoader::create());
}

// The first registration of a name wins and a null loader is ignored. To replace a default loader,
// unregister its name first.
void NodeLoaderLibrary::registerNodeLoader(const std::string& className, NodeLoader* loader) {
    if (!loader || _loaders.count(className)) return;
    loader->retain();
    _loaders.emplace(className, loader);
}

void NodeLoaderLibrary::unregisterNodeLoader(const std::string& className) {
    auto it = _loaders.find(className);
    if (it == _loaders.end()) return;
    NodeLoader* loader = it->second;
    // The entry goes before the reference, so the map never holds a loader that release() has
    // destroyed.
    _loaders.erase(it);
    loader->release();
}

// The pointer is borrowed: retain it if it must outlive its registration.
NodeLoader* NodeLoaderLibrary::getNodeLoader(const std::string& className) const {
    auto it = _loaders.find(className);
    return it == _loaders.end() ? nullptr : it->second;
}

void NodeLoaderLibrary::purge() {
    std::map<std::string, NodeLoader*> old;
    // Emptying the map first means a lookup made during the releases finds nothing instead of a
    // dying loader.
    old.swap(_loaders);
    for (auto& entry : old)
        entry.second->release();
}

} // namespace ccb
} // namespace engine
