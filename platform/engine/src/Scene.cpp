/*
 * Sets up scenes and layers that take the director's window size once, in init, and lets a layer
 * receive key events through a listener tied to its place in the scene graph. The layer keeps its
 * own reference to that listener until it is switched off or destroyed.
 */
#include "engine/Scene.h"

#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerKeyboard.h"

namespace engine {

Scene* Scene::create() {
    return createWithInit<Scene>();
}

bool Scene::init() {
    setContentSize(Director::getInstance()->getWinSize());
    return true;
}

Layer* Layer::create() {
    return createWithInit<Layer>();
}

bool Layer::init() {
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setContentSize(Director::getInstance()->getWinSize());
    return true;
}

void Layer::setKeyboardEnabled(bool enabled) {
    if (enabled == isKeyboardEnabled()) return;
    EventDispatcher* dispatcher = Director::getInstance()->getEventDispatcher();
    if (!enabled) {
        // The dispatcher may have dropped the listener already, so it is asked to remove it only
        // while it is registered. The layer's own reference keeps the pointer valid for this test.
        if (dispatcher && _keyboardListener->isRegistered())
            dispatcher->removeEventListener(_keyboardListener);
        _keyboardListener->release();
        _keyboardListener = nullptr;
        return;
    }
    auto* listener = EventListenerKeyboard::create();
    // Nothing has been stored yet, so after a failure here a later call can try again.
    if (!listener || !dispatcher) return;
    listener->onKeyPressed = [this](EventKeyboard::KeyCode key, Event* event) { onKeyPressed(key, event); };
    listener->onKeyReleased = [this](EventKeyboard::KeyCode key, Event* event) { onKeyReleased(key, event); };
    dispatcher->addEventListenerWithSceneGraphPriority(listener, this);
    listener->retain();
    _keyboardListener = listener;
}

Layer::~Layer() {
    // The dispatcher drops the node's listeners as the node goes.
    if (_keyboardListener) _keyboardListener->release();
}

} // namespace engine
