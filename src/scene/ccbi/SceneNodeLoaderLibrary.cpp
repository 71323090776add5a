/*
 * Fills a loader registry with the engine's defaults and the game's own loaders. It is handed out
 * either as a fresh autoreleased object or as one shared instance; both paths call
 * registerDefaultNodeLoaders right after construction.
 */
#include "scene/ccbi/SceneNodeLoaderLibrary.h"

#include <string>

#include "scene/ccbi/EXControlButtonLoader.h"
#include "scene/ccbi/NfFrameActionSpriteLoader.h"
#include "scene/ccbi/ProgressTimerLoader.h"
#include "scene/ccbi/SceneParticleSystemQuadLoader.h"
#include "scene/ccbi/VktParticleSystemQuadLoader.h"

namespace ccbi {
namespace {
SceneNodeLoaderLibrary* sharedLibrary = nullptr;
}

SceneNodeLoaderLibrary* SceneNodeLoaderLibrary::newDefaultNodeLoaderLibrary() {
    auto* library = new (std::nothrow) SceneNodeLoaderLibrary();
    if (!library) return nullptr;
    library->registerDefaultNodeLoaders();
    // The caller must retain the registry to keep it beyond the current autorelease pool.
    library->autorelease();
    return library;
}

SceneNodeLoaderLibrary* SceneNodeLoaderLibrary::getInstance() {
    if (!sharedLibrary) {
        // Not autoreleased: the static pointer holds the initial reference until destroyInstance
        // releases it. After a failed allocation the pointer stays null and the next call tries
        // again.
        sharedLibrary = new (std::nothrow) SceneNodeLoaderLibrary();
        if (sharedLibrary) sharedLibrary->registerDefaultNodeLoaders();
    }
    return sharedLibrary;
}

void SceneNodeLoaderLibrary::destroyInstance() {
    engine::safeRelease(sharedLibrary);
}

void SceneNodeLoaderLibrary::registerDefaultNodeLoaders() {
    namespace classname = engine::ccb::classname;
    NodeLoaderLibrary::registerDefaultNodeLoaders();
    // The engine's loader has to go first; as the earlier registration it would otherwise win over
    // the game's.
    unregisterNodeLoader(classname::ParticleSystemQuad);
    registerNodeLoader(classname::ParticleSystemQuad, SceneParticleSystemQuadLoader::create());

    registerNodeLoader(kFrameActionSprite, NfFrameActionSpriteLoader::create());
    // Progress timers are registered under two names, each with its own loader object.
    registerNodeLoader(std::string(classname::ProgressTimer) + "Loader", ProgressTimerLoader::create());
    registerNodeLoader(kForkedParticleSystem, VktParticleSystemQuadLoader::create());
    registerNodeLoader(classname::ProgressTimer, ProgressTimerLoader::create());
    registerNodeLoader(kControlButton, EXControlButtonLoader::create());
}

} // namespace ccbi
