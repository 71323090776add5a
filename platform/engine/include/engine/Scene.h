#pragma once

#include "engine/EventKeyboard.h"
#include "engine/Node.h"

namespace engine {

class EventListener;

// The root of a running tree; its content size is the design (window) size.
class Scene : public Node {
public:
    static Scene* create();
    bool init() override;
    std::string getDescription() const override { return "Scene"; }
};

// A full-window node, the base of the system's screens.
class Layer : public Node {
public:
    static Layer* create();
    ~Layer() override;
    bool init() override;
    std::string getDescription() const override { return "Layer"; }

    // Whether the layer takes touches and accelerometer events (scene files switch them).
    virtual void setTouchEnabled(bool enabled) { _touchEnabled = enabled; }
    bool isTouchEnabled() const { return _touchEnabled; }
    virtual void setAccelerometerEnabled(bool enabled) { _accelerometerEnabled = enabled; }
    bool isAccelerometerEnabled() const { return _accelerometerEnabled; }
    // While on, the phone's keys reach onKeyPressed and onKeyReleased (a keyboard listener of
    // the layer's scene-graph priority).
    virtual void setKeyboardEnabled(bool enabled);
    bool isKeyboardEnabled() const { return _keyboardListener != nullptr; }
    virtual void onKeyPressed(EventKeyboard::KeyCode, Event*) {}
    virtual void onKeyReleased(EventKeyboard::KeyCode, Event*) {}

protected:
    bool _touchEnabled = false;
    bool _accelerometerEnabled = false;
    EventListener* _keyboardListener = nullptr; // retained while keys are on
};

} // namespace engine
