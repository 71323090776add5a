#pragma once
// The loader registry of the game's ".ccbi" reader: the engine's defaults, with the game's
// particle-quad loader (SceneParticleSystemQuadLoader) in place of the engine's, followed by
// "NfFrameActionSprite", "ProgressTimerLoader", "VktParticleSystem", "ProgressTimer" and
// "EXControlButton". As in every registry, the first loader registered under a name wins.

#include "engine/ccb/NodeLoaderLibrary.h"

namespace ccbi {

class SceneNodeLoaderLibrary : public engine::ccb::NodeLoaderLibrary {
public:
    static constexpr const char* kFrameActionSprite = "NfFrameActionSprite";
    static constexpr const char* kForkedParticleSystem = "VktParticleSystem";
    static constexpr const char* kControlButton = "EXControlButton";

    // A new registry with the defaults registered (autoreleased).
    static SceneNodeLoaderLibrary* newDefaultNodeLoaderLibrary();
    // A shared registry with the defaults, created on first use.
    static SceneNodeLoaderLibrary* getInstance();
    static void destroyInstance();

    void registerDefaultNodeLoaders() override;
};

} // namespace ccbi
