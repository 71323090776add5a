#pragma once
// The event dispatcher: listeners by listener id, delivered synchronously.
//
// Order of delivery for one id: fixed priorities below 0 (lowest first), then the scene-graph
// listeners, front-most node first (higher global z first, then later in the running scene's
// visit order first), then fixed priorities above 0 (lowest first); equal priorities keep the
// order in which they were added. Priority 0 is the scene graph's and cannot be fixed.
//
// A scene-graph listener is paused while its node is not running (it resumes with the node's
// onEnter and pauses with its onExit), and it is removed when the node is freed.
//
// Changes during a delivery: a listener removed (or paused, or disabled) during a delivery is
// not called again by it; a listener added during a delivery is first called by the next one.
//
// Kinds with delivery rules of their own build on dispatchToListeners, which walks the live
// listeners of an id in the order above.
//
// Touches (one-by-one listeners): each finger is delivered on its own. At touch-began the
// listeners are asked in the order above, skipping scene-graph listeners whose node or any
// ancestor is invisible; a listener that answers true claims the touch, and when it swallows
// touches at that moment no later listener is asked. Moves, ends and cancels go, in the same
// order, only to the listeners that claimed the touch, and stop after a swallowing claim.
// The host's touches (TouchInput) arrive here: the dispatcher keeps the fingers that are down
// as Touch objects, so each one carries its start and previous location.

#include <functional>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/EventListener.h"
#include "engine/Ref.h"
#include "engine/TouchInput.h"

namespace engine {

class Event;
class EventCustom;
class EventListenerCustom;
class EventTouch;
class Node;
class Touch;

class EventDispatcher : public Ref {
public:
    EventDispatcher();
    ~EventDispatcher() override;
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;

    // Registration retains the listener; a listener can be registered once.
    void addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node);
    void addEventListenerWithFixedPriority(EventListener* listener, int fixedPriority);
    // A custom listener for one event name, with fixed priority 1.
    EventListenerCustom* addCustomEventListener(const std::string& eventName,
                                                const std::function<void(EventCustom*)>& callback);

    void removeEventListener(EventListener* listener);
    void removeEventListenersForType(EventListener::Type type);
    void removeEventListenersForTarget(Node* target, bool recursive = false);
    void removeCustomEventListeners(const std::string& customEventName);
    void removeAllEventListeners();

    void pauseEventListenersForTarget(Node* target, bool recursive = false);
    void resumeEventListenersForTarget(Node* target, bool recursive = false);

    // Changes the fixed priority of a registered fixed-priority listener.
    void setPriority(EventListener* listener, int fixedPriority);

    // A disabled dispatcher delivers nothing.
    void setEnabled(bool enabled) { _isEnabled = enabled; }
    bool isEnabled() const { return _isEnabled; }

    bool hasEventListener(const EventListener::ListenerID& listenerID) const;
    size_t getListenerCount(const EventListener::ListenerID& listenerID) const;

    // Delivers to every live listener of the id (a custom event goes to the listeners of its name).
    void dispatchEvent(Event* event, const EventListener::ListenerID& listenerID);
    void dispatchEvent(EventCustom* event);
    void dispatchCustomEvent(const std::string& eventName, void* optionalUserData = nullptr);
    void dispatchTouchEvent(EventTouch* event);

    // Fingers from the host, in design space: new ones become Touch objects, known ones move,
    // end or cancel. A begin for a finger that is still down cancels the old touch first;
    // moves and ends of unknown fingers are ignored.
    void handleTouchInput(TouchPhase phase, const std::vector<TouchPoint>& points);
    // Forgets the fingers that are down without telling anyone (a new process, for tests).
    void forgetTouches();
    size_t getActiveTouchCount() const { return _activeTouches.size(); }
    // Makes the host's touch hook deliver to the director's dispatcher.
    static void connectTouchInput();
    // Makes the phone's key hook deliver keyboard events to the director's dispatcher; a key
    // counts as used when a listener stopped it.
    static void connectKeyInput();

    // Calls visit for every live (registered, resumed, enabled) listener of the id, in delivery
    // order, with the event's current target set to the listener's node; stops when visit
    // returns true or the event is stopped.
    void dispatchToListeners(const EventListener::ListenerID& listenerID, Event* event,
                             const std::function<bool(EventListener*)>& visit);

protected:
    // Hands an event to one listener (the kinds' own delivery may call it from visit).
    static void deliver(EventListener* listener, Event* event);

private:
    void addListener(EventListener* listener);
    void unregister(EventListener* listener);
    std::vector<EventListener*> orderedListeners(const EventListener::ListenerID& listenerID) const;
    template <class Pred> void removeIf(Pred pred);
    void setPausedForTarget(Node* target, bool recursive, bool paused);

    std::unordered_map<EventListener::ListenerID, std::vector<EventListener*>> _listeners;
    std::unordered_map<const Node*, std::vector<EventListener*>> _nodeListeners;
    std::map<int, Touch*> _activeTouches; // retained, by finger id
    unsigned long long _nextOrderOfArrival = 1;
    bool _isEnabled = true;
};

} // namespace engine
