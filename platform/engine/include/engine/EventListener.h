#pragma once
// The base of every event listener. A listener belongs to one listener id (the event name for
// custom events, a fixed id per kind for the others) and is registered with the dispatcher
// either with a fixed priority or with the scene-graph priority of a node. The registration
// fields are kept by the dispatcher.

#include <string>

#include "engine/Ref.h"

namespace engine {

class Event;
class EventDispatcher;
class Node;

class EventListener : public Ref {
public:
    enum class Type {
        UNKNOWN,
        TOUCH_ONE_BY_ONE,
        TOUCH_ALL_AT_ONCE,
        KEYBOARD,
        MOUSE,
        ACCELERATION,
        FOCUS,
        GAME_CONTROLLER,
        CUSTOM,
    };
    using ListenerID = std::string;

    Type getType() const { return _type; }
    const ListenerID& getListenerID() const { return _listenerID; }

    // A disabled listener stays registered but receives nothing.
    void setEnabled(bool enabled) { _isEnabled = enabled; }
    bool isEnabled() const { return _isEnabled; }

    // Whether the listener has what it needs to be registered (its callbacks).
    virtual bool checkAvailable() const = 0;

    bool isRegistered() const { return _isRegistered; }
    bool isPaused() const { return _paused; }
    int getFixedPriority() const { return _fixedPriority; }
    Node* getAssociatedNode() const { return _node; }

protected:
    EventListener(Type type, const ListenerID& listenerID) : _type(type), _listenerID(listenerID) {}

    // Called by the dispatcher for an event of this listener's id.
    virtual void onEvent(Event* event) = 0;

private:
    friend class EventDispatcher;

    Type _type;
    ListenerID _listenerID;
    bool _isEnabled = true;
    bool _isRegistered = false;
    bool _paused = false;
    int _fixedPriority = 0; // 0 for scene-graph listeners
    Node* _node = nullptr;  // the node of a scene-graph listener
    unsigned long long _orderOfArrival = 0;
};

} // namespace engine
