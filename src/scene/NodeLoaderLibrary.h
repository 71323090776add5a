#pragma once
// Class name of a scene-file node -> the loader that builds such nodes. The first loader
// registered under a name keeps it. One registry, made with the defaults and then given the
// game's screen loaders, serves every read of the process.

#include <map>
#include <string>

#include "engine/Ref.h"

class NodeLoader;

class NodeLoaderLibrary : public engine::Ref {
public:
    // Class names of the default loaders, in registration order.
    static constexpr const char* kNodeClassName = "CCNode";
    static constexpr const char* kLayerClassName = "CCLayer";
    static constexpr const char* kLayerColorClassName = "CCLayerColor";
    static constexpr const char* kLayerGradientClassName = "CCLayerGradient";
    static constexpr const char* kSpriteClassName = "CCSprite";
    static constexpr const char* kLabelBMFontClassName = "CCLabelBMFont";
    static constexpr const char* kLabelTTFClassName = "CCLabelTTF";
    static constexpr const char* kScale9SpriteClassName = "CCScale9Sprite";
    static constexpr const char* kScrollViewClassName = "CCScrollView";
    static constexpr const char* kQORFileClassName = "QORFile";
    static constexpr const char* kMenuClassName = "CCMenu";
    static constexpr const char* kMenuItemImageClassName = "CCMenuItemImage";
    static constexpr const char* kControlButtonClassName = "CCControlButton";
    static constexpr const char* kParticleSystemQuadClassName = "CCParticleSystemQuad";
    static constexpr const char* kSkeletonAnimationClassName = "SkeletonAnimation";
    static constexpr const char* kNfFrameActionSpriteClassName = "NfFrameActionSprite";
    static constexpr const char* kVktParticleSystemClassName = "VktParticleSystem";
    static constexpr const char* kQParticleSystemClassName = "QParticleSystem";
    static constexpr const char* kQORNodeButtonClassName = "QORNodeButton";
    static constexpr const char* kProgressTimerClassName = "CCProgressTimer";

    NodeLoaderLibrary();
    ~NodeLoaderLibrary() override;

    // A new registry with the defaults (autoreleased).
    static NodeLoaderLibrary* newDefaultNodeLoaderLibrary();
    // The shared registry, made with the defaults on the first call.
    static NodeLoaderLibrary* getInstance();
    static void destroyInstance();

    virtual void registerDefaultNodeLoaders();
    // Keeps the first loader of a name: a later one is not taken (and not retained).
    virtual void registerNodeLoader(const char* className, NodeLoader* nodeLoader);
    void unregisterNodeLoader(const char* className);
    NodeLoader* getNodeLoader(const char* className) const;
    void purge(bool releaseNodeLoaders);

private:
    std::map<std::string, NodeLoader*> _nodeLoaders; // retained
};
