/*
 * Gives scene-file screens and widgets their common behaviour: child nodes and properties
 * collected by name while a file is read, timelines played by name, and press handling. The
 * animation manager arrives through setUserObject and reports finished timelines to this layer
 * only while the layer is on stage, which is how callbacks from playAniCallBack get run. A touch
 * goes through OnClickCCBButton, which tracks the press and schedules clickBtnSechel, and that
 * calls clickCallback. The name-based getters and setters tolerate names that were never bound.
 */
#include "ui/WqCoreLayer.h"

#include <cstdio>
#include <cstring>
#include <utility>

#include "ui/WqClassLoader.h"
#include "engine/Animation.h"
#include "engine/Label.h"
#include "engine/ParticleSystemQuad.h"
#include "engine/Scale9Sprite.h"
#include "engine/Random.h"
#include "engine/Sprite.h"
#include "scene/QORAnimationManager.h"

namespace {
constexpr const char* kClickKey = "clickBtnSechel";
} // namespace

WqCoreLayer* WqCoreLayer::create() {
    return engine::createWithInit<WqCoreLayer>();
}

engine::Node* WqCoreLayer::loadCCB(const std::string& fileName) {
    return loadFromCCB(fileName.c_str(), nullptr);
}

WqCoreLayer::WqCoreLayer() = default;

WqCoreLayer::~WqCoreLayer() = default;

void WqCoreLayer::setUserObject(engine::Ref* object) {
    // An object of another type gives null here, which still detaches the old manager below.
    auto* manager = dynamic_cast<QORAnimationManager*>(object);
    // The user object is what keeps the timeline alive: once replaced, the old one is let go.
    if (animationManager && animationManager != manager) {
        // Must happen before the base call, which may release the last reference to the old
        // manager. The delegate is cleared only if it is still this layer, so one set by someone
        // else stays.
        if (animationManager->getDelegate() == this) animationManager->setDelegate(nullptr);
        animationManager = nullptr;
    }
    engine::Layer::setUserObject(object);
    if (manager) {
        animationManager = manager;
        // A layer not yet on stage leaves this to onEnter.
        if (isRunning()) manager->setDelegate(this);
    }
}

void WqCoreLayer::onEnter() {
    if (animationManager) animationManager->setDelegate(this);
    engine::Layer::onEnter();
}

void WqCoreLayer::onExit() {
    // Detached so that a manager that outlives the layer's time on stage no longer calls back into
    // it.
    if (animationManager) animationManager->setDelegate(nullptr);
    engine::Layer::onExit();
}

// --- binding ------------------------------------------------------------------------------------

QORMenuHandler WqCoreLayer::onResolveQORCCMenuItemSelector(engine::Ref*, const char*) {
    return nullptr;
}

// Subclasses that override this without calling it, as PrivacyPolicy and QXButton do, lose these
// two names.
QORControlHandler WqCoreLayer::onResolveQORCCControlSelector(engine::Ref* target, const char* selectorName) {
    if (target != this || !selectorName) return nullptr;
    if (std::strcmp(selectorName, "OnClickCCBButton") == 0)
        return controlHandler(&WqCoreLayer::OnClickCCBButton);
    if (std::strcmp(selectorName, "OnClickButton") == 0) return controlHandler(&WqCoreLayer::OnClickButton);
    return nullptr;
}

bool WqCoreLayer::onAssignQORMemberVariable(engine::Ref* target, const char* memberVariableName,
                                            engine::Node* node) {
    // Refuses targets other than this layer, the layer itself as its own member, and missing or
    // empty names; false tells the reader the node was not taken.
    if (target != this || node == this || !memberVariableName || !*memberVariableName) return false;
    memberNodes.emplace(memberVariableName, node);
    return true;
}

bool WqCoreLayer::onAssignQORCustomProperty(engine::Ref* target, const char* memberVariableName,
                                            const engine::Value& value) {
    // Answers false even when stored, so the reader's fall-back assigner hears of it too.
    if (target == this && memberVariableName) customProperties.emplace(memberVariableName, value);
    return false;
}

void WqCoreLayer::onNodeLoaded(engine::Node*, NodeLoader*) {}

// --- timelines ----------------------------------------------------------------------------------

void WqCoreLayer::completedAnimationSequenceNamed(const char* name) {
    if (!name) return;
    auto it = sequenceCallbacks.find(name);
    if (it == sequenceCallbacks.end()) return;
    // Taken out before the call: a callback that closes the screen may free this layer.
    std::function<void()> callback = std::move(it->second);
    // Each stored callback serves one completion. Since its entry is gone before the call, the
    // callback may register the same timeline name again.
    sequenceCallbacks.erase(it);
    if (callback) callback();
}

// Returns the timeline's length, or 0 when there is no manager or no timeline of that name, so a
// caller can use the result directly as a waiting time.
float WqCoreLayer::playAnimation(const std::string& name) {
    if (!animationManager || animationManager->getSequenceId(name.c_str()) < 0) return 0;
    animationManager->runAnimationsForSequenceNamed(name.c_str());
    return animationManager->getSequenceDuration(name.c_str());
}

void WqCoreLayer::playAniCallBack(const std::string& name, const std::function<void()>& callback, bool) {
    // Stored before the timeline starts, so even a completion reported during the start finds it.
    if (animationManager) sequenceCallbacks.emplace(name, callback);
    playAnimation(name);
}

float WqCoreLayer::getAnimationTime(const std::string& name) {
    if (!animationManager || animationManager->getSequenceId(name.c_str()) < 0) return 0;
    return animationManager->getSequenceDuration(name.c_str());
}

// --- the two ready-made handlers ----------------------------------------------------------------

void WqCoreLayer::OnClickCCBButton(engine::Ref*, int controlEvent) {
    switch (controlEvent) {
    case 1: // touch down
        // A second touch down without a release in between ends the press instead of starting
        // another.
        if (pressState == kPressDown) {
            releasePress();
        } else {
            playAnimation("down");
            pressState = kPressDown;
            isPressed = true;
        }
        break;
    case 32: // touch up inside
        if (pressState == kPressUpInside) {
            releasePress();
        } else if (isPressed) {
            isPressed = false;
            playAnimation("up");
            pressState = kPressUpInside;
            // While isClickable is false a press still plays its timelines but schedules no click,
            // so quick repeated taps do not queue several.
            if (isClickable) {
                isClickable = false;
                // The click is delivered by the scheduler after kClickDelay and not inside the
                // touch event, so unscheduling the layer's callbacks before then cancels it.
                scheduleOnce([this](float dt) { clickBtnSechel(dt); }, kClickDelay, kClickKey);
            }
        }
        break;
    case 2:  // drag inside
    case 8:  // drag enter
    case 16: // drag exit
        break;
    default: // drag outside, up outside, cancel, value changed
        releasePress();
        break;
    }
}

void WqCoreLayer::releasePress() {
    // Outside drags can arrive many times during one touch; this check lets only the first of them
    // play "up".
    if (pressState == kPressReleased) return;
    playAnimation("up");
    pressState = kPressReleased;
    isPressed = false;
}

void WqCoreLayer::clickBtnSechel(float) {
    if (!clickCallback) return;
    // The callback may close the screen; the layer stays alive until it returns.
    retain();
    // Called through a copy, because the callback may assign a new clickCallback and so destroy
    // the function object while it runs.
    auto callback = clickCallback;
    callback(this, getTag());
    release();
}

// Passes each control event on unfiltered, without the press tracking or delay of
// OnClickCCBButton. The first callback also receives this layer.
void WqCoreLayer::OnClickButton(engine::Ref* sender, int controlEvent) {
    if (layerEventCallback) layerEventCallback(this, sender, controlEvent);
    if (eventCallback) eventCallback(sender, controlEvent);
}

// --- members and properties ---------------------------------------------------------------------

engine::Node* WqCoreLayer::getNode(const std::string& name, bool) {
    auto it = memberNodes.find(name);
    return it == memberNodes.end() ? nullptr : it->second.get();
}

engine::Sprite* WqCoreLayer::getSprite(const std::string& name, bool flag) {
    return dynamic_cast<engine::Sprite*>(getNode(name, flag));
}

engine::Label* WqCoreLayer::getLabel(const std::string& name, bool flag) {
    return dynamic_cast<engine::Label*>(getNode(name, flag));
}

engine::ParticleSystemQuad* WqCoreLayer::getParticleSystemQuad(const std::string& name, bool flag) {
    return dynamic_cast<engine::ParticleSystemQuad*>(getNode(name, flag));
}

WqCoreLayer* WqCoreLayer::getWqCoreLayer(const std::string& name, bool flag) {
    return dynamic_cast<WqCoreLayer*>(getNode(name, flag));
}

engine::Scale9Sprite* WqCoreLayer::getScale9Sprite(const std::string& name, bool flag) {
    return dynamic_cast<engine::Scale9Sprite*>(getNode(name, flag));
}

// An unknown name gives the null value and adds no entry.
engine::Value WqCoreLayer::getWqProperty(const std::string& name) {
    auto it = customProperties.find(name);
    return it == customProperties.end() ? engine::Value::Null : it->second;
}

void WqCoreLayer::setWqProperty(const std::string& name, const engine::Value& value) {
    customProperties[name] = value;
}

void WqCoreLayer::setWqSpriteFrame(const std::string& name, const std::string& frameName) {
    if (engine::Sprite* sprite = getSprite(name)) sprite->setSpriteFrame(frameName);
}

void WqCoreLayer::setWqNodeVisible(const std::string& name, bool visible) {
    if (engine::Node* node = getNode(name)) node->setVisible(visible);
}

// Ignores a name that is unbound or belongs to something other than a label, so callers can set
// optional texts without checking.
void WqCoreLayer::setWqLableStr(const std::string& name, const std::string& text) {
    if (engine::Label* label = getLabel(name)) label->setString(text);
}

// --- loader -------------------------------------------------------------------------------------

WqCoreLayerLoader* WqCoreLayerLoader::loader() {
    auto* loader = new (std::nothrow) WqCoreLayerLoader();
    if (loader) loader->autorelease();
    return loader;
}

WqCoreLayerLoader::~WqCoreLayerLoader() = default;

engine::Node* WqCoreLayerLoader::createNode(engine::Node*, QORReader*) {
    return WqCoreLayer::create();
}

// --- shared helpers -----------------------------------------------------------------------------

void cacheAllBombEfxs() {}

engine::Animation* getBombEfx(int kind) {
    char name[48];
    // Picks one of the numbered variants of a kind at random: kind 2 with a draw of 7 looks up
    // "bomb2_7". The animation has to be in the cache already, as nothing is loaded here.
    std::snprintf(name, sizeof name, "bomb%d_%d", kind, engine::random(1, 10));
    return engine::AnimationCache::getInstance()->getAnimation(name);
}

// Gives the middle in the node's own coordinates, ready for placing a child: a 100 by 40 node
// gives (50, 20). No node gives the origin.
engine::Vec2 atCenter(engine::Node* node) {
    if (!node) return engine::Vec2();
    const engine::Size& size = node->getContentSize();
    return engine::Vec2(size.width / 2, size.height / 2);
}
