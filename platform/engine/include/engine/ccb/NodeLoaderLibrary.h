#pragma once
// Maps the class names of scene files to the loaders that build such nodes. A new default
// registry comes with the loaders of the engine's node kinds; applications register their own
// classes on top. The first loader registered under a name wins.

#include <map>
#include <string>

#include "engine/Ref.h"

namespace engine {
namespace ccb {

class NodeLoader;

// Class names of the engine's node kinds in scene files. The default registry has loaders for
// all but the progress timer, whose loader applications bring.
namespace classname {
constexpr const char* Node = "Node";
constexpr const char* Layer = "Layer";
constexpr const char* SubFile = "SubFile";
constexpr const char* LayerColor = "LayerColor";
constexpr const char* LayerGradient = "LayerGradient";
constexpr const char* Sprite = "Sprite";
constexpr const char* Scale9Sprite = "Scale9Sprite";
constexpr const char* LabelTTF = "LabelTTF";
constexpr const char* LabelBMFont = "LabelBMFont";
constexpr const char* Menu = "Menu";
constexpr const char* MenuItemImage = "MenuItemImage";
constexpr const char* ControlButton = "ControlButton";
constexpr const char* ScrollView = "ScrollView";
constexpr const char* ProgressTimer = "ProgressTimer";
constexpr const char* ParticleSystemQuad = "ParticleSystemQuad";
} // namespace classname

class NodeLoaderLibrary : public Ref {
public:
    // A new registry with the defaults registered (autoreleased).
    static NodeLoaderLibrary* newDefaultNodeLoaderLibrary();
    // A shared registry with the defaults, created on first use.
    static NodeLoaderLibrary* getInstance();
    static void destroyInstance();

    NodeLoaderLibrary() = default;
    ~NodeLoaderLibrary() override;

    virtual void registerDefaultNodeLoaders();
    // Keeps the first loader of a name; a later one is ignored.
    void registerNodeLoader(const std::string& className, NodeLoader* loader);
    void unregisterNodeLoader(const std::string& className);
    NodeLoader* getNodeLoader(const std::string& className) const; // none when not registered
    void purge();

private:
    std::map<std::string, NodeLoader*> _loaders; // retained
};

} // namespace ccb
} // namespace engine
