#pragma once
// The base of every screen, popup and scene-file widget. A scene file read with the layer as
// its owner binds into it: named nodes (first offer under a name wins), custom properties, the
// button handlers it names and the file's timeline player (the root's user object).
//
// On top of the binding: typed access to the named nodes, a property store, timelines played
// by name with one-shot completion callbacks, and two handlers a scene file may name:
// "OnClickCCBButton" (the whole layer is one button with "down" and "up" timelines and a click
// 0.05 s after release, at most once per layer) and "OnClickButton" (forwards the control event
// to the callbacks set by code).
//
// Engine thread only.

#include <functional>
#include <map>
#include <string>

#include "engine/Scene.h"
#include "engine/Value.h"
#include "scene/LayerLoader.h"
#include "scene/NodeLoaderListener.h"
#include "scene/QORAnimationManagerDelegate.h"
#include "scene/QORMemberVariableAssigner.h"
#include "scene/QORSelectorResolver.h"
#include "scene/RefPtr.h"

namespace engine {
class Animation;
class Label;
class ParticleSystemQuad;
class Scale9Sprite;
class Sprite;
} // namespace engine

class QORAnimationManager;

class WqCoreLayer : public engine::Layer,
                    public QORSelectorResolver,
                    public QORMemberVariableAssigner,
                    public NodeLoaderListener,
                    public QORAnimationManagerDelegate {
public:
    // The press machine's last event: none yet, down, released inside, released otherwise.
    static constexpr int kPressNone = 0;
    static constexpr int kPressDown = 1;
    static constexpr int kPressUpInside = 32;
    static constexpr int kPressReleased = 128;
    // Seconds between an accepted release and the click.
    static constexpr float kClickDelay = 0.05f;

    static WqCoreLayer* create();
    // Reads a scene file with no owner and returns its root (none when it cannot be read).
    static engine::Node* loadCCB(const std::string& fileName);

    WqCoreLayer();
    ~WqCoreLayer() override;
    std::string getDescription() const override { return "WqCoreLayer"; }

    void setUserObject(engine::Ref* object) override;
    void onEnter() override;
    void onExit() override;

    virtual void OnClickCCBButton(engine::Ref* sender, int controlEvent);
    virtual void OnClickButton(engine::Ref* sender, int controlEvent);
    virtual void clickBtnSechel(float dt);

    QORMenuHandler onResolveQORCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;
    QORControlHandler onResolveQORCCControlSelector(engine::Ref* target, const char* selectorName) override;
    bool onAssignQORMemberVariable(engine::Ref* target, const char* memberVariableName,
                                   engine::Node* node) override;
    bool onAssignQORCustomProperty(engine::Ref* target, const char* memberVariableName,
                                   const engine::Value& value) override;
    void onNodeLoaded(engine::Node* node, NodeLoader* nodeLoader) override;
    void completedAnimationSequenceNamed(const char* name) override;

    // Runs the sequence and answers its duration; 0 and nothing played for an unknown name or
    // without a timeline.
    virtual float playAnimation(const std::string& name);
    // The callback runs once when the sequence ends while the layer is in the running scene.
    // A callback already waiting under the name stays and the new one is dropped.
    virtual void playAniCallBack(const std::string& name, const std::function<void()>& callback,
                                 bool flag = false);
    virtual float getAnimationTime(const std::string& name);

    // Named members; the typed getters answer none for a member of another kind.
    virtual engine::Node* getNode(const std::string& name, bool flag = false);
    virtual engine::Sprite* getSprite(const std::string& name, bool flag = false);
    virtual engine::Label* getLabel(const std::string& name, bool flag = false);
    virtual engine::ParticleSystemQuad* getParticleSystemQuad(const std::string& name, bool flag = false);
    virtual WqCoreLayer* getWqCoreLayer(const std::string& name, bool flag = false);
    virtual engine::Scale9Sprite* getScale9Sprite(const std::string& name, bool flag = false);

    // A copy of the stored value; the null value when absent.
    virtual engine::Value getWqProperty(const std::string& name);
    virtual void setWqProperty(const std::string& name, const engine::Value& value);
    virtual void setWqSpriteFrame(const std::string& name, const std::string& frameName);
    virtual void setWqNodeVisible(const std::string& name, bool visible);
    virtual void setWqLableStr(const std::string& name, const std::string& text);

    QORAnimationManager* getAnimationManager() const { return animationManager; }
    const std::map<std::string, lumivex::RefPtr<engine::Node>>& getMemberNodes() const { return memberNodes; }
    int getPressState() const { return pressState; }
    bool getIsPressed() const { return isPressed; }
    bool getIsClickable() const { return isClickable; }

    // Assigned by the code that owns the screen.
    std::function<void(WqCoreLayer* layer, int tag)> clickCallback;
    std::function<void(WqCoreLayer* layer, engine::Ref* sender, int controlEvent)> layerEventCallback;
    std::function<void(engine::Ref* sender, int controlEvent)> eventCallback;

protected:
    // Handlers bound to a member function of this layer, for the resolvers of derived screens.
    template <class T> QORControlHandler controlHandler(void (T::*method)(engine::Ref*, int)) {
        T* self = static_cast<T*>(this);
        return
            [self, method](engine::Ref* sender, int controlEvent) { (self->*method)(sender, controlEvent); };
    }

    bool isClickable = true;
    QORAnimationManager* animationManager = nullptr; // the user object holds it
    // Retained: a member taken out of the tree by the screen's own code stays valid until the
    // layer goes; released with the layer.
    std::map<std::string, lumivex::RefPtr<engine::Node>> memberNodes;
    std::map<std::string, engine::Value> customProperties;
    int pressState = kPressNone;
    bool isPressed = false;
    std::map<std::string, std::function<void()>> sequenceCallbacks;

private:
    void releasePress();
};

class WqCoreLayerLoader : public LayerLoader {
public:
    static WqCoreLayerLoader* loader();
    ~WqCoreLayerLoader() override;

protected:
    engine::Node* createNode(engine::Node* parent, QORReader* reader) override;
};

// Kept from the game's shared helpers; nothing calls them.
void cacheAllBombEfxs();
// The explosion animation "bomb<kind>_<n>" of the engine's animation cache, n drawn from 1 to 10;
// null when the cache has none of that name.
engine::Animation* getBombEfx(int kind);
engine::Vec2 atCenter(engine::Node* node);
