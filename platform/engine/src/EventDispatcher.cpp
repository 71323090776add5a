/*
 * Keeps the registered event listeners and brings touches, keys and custom events to them.
 * Listeners are stored by listener ID, and those tied to a node a second time by node; the
 * dispatcher holds one reference to each from addListener to unregister. Host touches enter
 * through handleTouchInput, which keeps one Touch per finger and passes batches to
 * dispatchTouchEvent; keys and custom events go through dispatchEvent. Both paths meet in
 * dispatchToListeners, which walks a freshly sorted snapshot, so callbacks may add or remove
 * listeners during a delivery.
 */
#include "engine/EventDispatcher.h"

#include <algorithm>
#include <utility>

#include "engine/Director.h"
#include "engine/EventCustom.h"
#include "engine/EventKeyboard.h"
#include "engine/EventListenerCustom.h"
#include "engine/EventListenerKeyboard.h"
#include "engine/EventListenerTouchOneByOne.h"
#include "engine/EventTouch.h"
#include "engine/KeyInput.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/Touch.h"
#include "engine/Vector.h"

namespace engine {

namespace {

// Visit order of the running scene as the renderer walks it: children below z 0 first, then
// the node, then the rest, children in local z order and then order of arrival.
void collectVisitOrder(Node* node, std::unordered_map<const Node*, size_t>& order) {
    // A copy is sorted, so the node's own child list keeps its order.
    std::vector<Node*> children(node->getChildren().begin(), node->getChildren().end());
    std::stable_sort(children.begin(), children.end(), [](const Node* a, const Node* b) {
        return a->getLocalZOrder() != b->getLocalZOrder() ? a->getLocalZOrder() < b->getLocalZOrder()
                                                          : a->getOrderOfArrival() < b->getOrderOfArrival();
    });
    size_t i = 0;
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i)
        collectVisitOrder(children[i], order);
    // The rank is the number of nodes placed so far. A parent with children at z -1 and z 0 gets
    // rank 1, between their 0 and 2.
    order.emplace(node, order.size());
    for (; i < children.size(); ++i)
        collectVisitOrder(children[i], order);
}

void forTargets(Node* target, bool recursive, const std::function<void(Node*)>& fn) {
    fn(target);
    if (!recursive) return;
    // Walks a copy, so fn may change the child list without upsetting the loop.
    Vector<Node*> children = target->getChildren();
    for (Node* child : children)
        forTargets(child, true, fn);
}

// A hidden ancestor hides the node, so the whole chain of parents is checked.
bool visibleInTree(const Node* node) {
    for (const Node* n = node; n; n = n->getParent())
        if (!n->isVisible()) return false;
    return true;
}

} // namespace

EventDispatcher::EventDispatcher() = default;

EventDispatcher::~EventDispatcher() {
    removeAllEventListeners();
    forgetTouches();
}

// Callers set the node or fixed priority first, as the node decides whether the listener is also
// filed in _nodeListeners. The node itself isn't retained, though sorting reads it through the
// listener, so its listeners must be removed before it is destroyed.
void EventDispatcher::addListener(EventListener* listener) {
    listener->retain();
    listener->_isRegistered = true;
    listener->_orderOfArrival = _nextOrderOfArrival++;
    _listeners[listener->getListenerID()].push_back(listener);
    if (listener->_node) _nodeListeners[listener->_node].push_back(listener);
}

void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node) {
    if (!listener || !node) {
        log("EventDispatcher: a scene-graph listener needs a listener and a node");
        return;
    }
    if (listener->isRegistered() || !listener->checkAvailable()) {
        log("EventDispatcher: listener already registered or without callbacks");
        return;
    }
    listener->_node = node;
    listener->_fixedPriority = 0;
    // A node that isn't running yet gets a paused listener; resumeEventListenersForTarget wakes
    // it.
    listener->_paused = !node->isRunning();
    addListener(listener);
}

void EventDispatcher::addEventListenerWithFixedPriority(EventListener* listener, int fixedPriority) {
    if (!listener) return;
    // Priority 0 is what scene-graph listeners carry, so a fixed listener has to be either below
    // or above it.
    if (fixedPriority == 0) {
        log("EventDispatcher: fixed priority 0 is the scene graph's");
        return;
    }
    if (listener->isRegistered() || !listener->checkAvailable()) {
        log("EventDispatcher: listener already registered or without callbacks");
        return;
    }
    listener->_node = nullptr;
    listener->_fixedPriority = fixedPriority;
    listener->_paused = false;
    addListener(listener);
}

EventListenerCustom*
EventDispatcher::addCustomEventListener(const std::string& eventName,
                                        const std::function<void(EventCustom*)>& callback) {
    EventListenerCustom* listener = EventListenerCustom::create(eventName, callback);
    // Priority 1 puts it after the negative priorities and the scene graph. An empty callback
    // yields no listener, and the result is then null.
    if (listener) addEventListenerWithFixedPriority(listener, 1);
    return listener;
}

// Expects the listener to be out of _listeners already. The node entry is looked up before _node
// is cleared, and the release comes last because it may destroy the listener.
void EventDispatcher::unregister(EventListener* listener) {
    if (listener->_node) {
        auto it = _nodeListeners.find(listener->_node);
        if (it != _nodeListeners.end()) {
            auto& list = it->second;
            list.erase(std::remove(list.begin(), list.end(), listener), list.end());
            if (list.empty()) _nodeListeners.erase(it);
        }
    }
    listener->_isRegistered = false;
    listener->_node = nullptr;
    if (listener->getType() == EventListener::Type::TOUCH_ONE_BY_ONE)
        static_cast<EventListenerTouchOneByOne*>(listener)->unclaimAll();
    listener->release(); // a delivery in progress holds its own reference
}

template <class Pred> void EventDispatcher::removeIf(Pred pred) {
    std::vector<EventListener*> removed;
    for (auto it = _listeners.begin(); it != _listeners.end();) {
        auto& list = it->second;
        // A partition rather than std::remove, because the removed pointers are still needed
        // afterwards. It is stable, so the remaining listeners keep their order. Predicates may
        // read _node, which unregister clears, so that has to wait until the scan is over.
        auto keep =
            std::stable_partition(list.begin(), list.end(), [&](EventListener* l) { return !pred(l); });
        removed.insert(removed.end(), keep, list.end());
        list.erase(keep, list.end());
        it = list.empty() ? _listeners.erase(it) : std::next(it);
    }
    // Released after the containers are consistent: a listener's destructor may call back in.
    for (EventListener* listener : removed)
        unregister(listener);
}

void EventDispatcher::removeEventListener(EventListener* listener) {
    if (!listener || !listener->isRegistered()) return;
    removeIf([listener](EventListener* l) { return l == listener; });
}

void EventDispatcher::removeEventListenersForType(EventListener::Type type) {
    removeIf([type](EventListener* l) { return l->getType() == type; });
}

void EventDispatcher::removeEventListenersForTarget(Node* target, bool recursive) {
    if (!target) return;
    forTargets(target, recursive, [this](Node* node) {
        // removeIf scans every listener of every type, so nodes without listeners skip it.
        if (_nodeListeners.count(node)) removeIf([node](EventListener* l) { return l->_node == node; });
    });
}

void EventDispatcher::removeCustomEventListeners(const std::string& customEventName) {
    removeIf([&](EventListener* l) {
        // The type is checked as well, because touch and keyboard listeners are filed under string
        // IDs too and a custom event could carry the same name.
        return l->getType() == EventListener::Type::CUSTOM && l->getListenerID() == customEventName;
    });
}

void EventDispatcher::removeAllEventListeners() {
    removeIf([](EventListener*) { return true; });
}

void EventDispatcher::setPausedForTarget(Node* target, bool recursive, bool paused) {
    // Every node pauses and resumes on exit and enter: keep this cheap.
    if (!target || _nodeListeners.empty()) return;
    forTargets(target, recursive, [&](Node* node) {
        auto it = _nodeListeners.find(node);
        if (it == _nodeListeners.end()) return;
        for (EventListener* l : it->second)
            l->_paused = paused;
    });
}

void EventDispatcher::pauseEventListenersForTarget(Node* target, bool recursive) {
    setPausedForTarget(target, recursive, true);
}

void EventDispatcher::resumeEventListenersForTarget(Node* target, bool recursive) {
    setPausedForTarget(target, recursive, false);
}

void EventDispatcher::setPriority(EventListener* listener, int fixedPriority) {
    // Scene-graph listeners are left alone, since their place comes from the node.
    if (!listener || !listener->isRegistered() || listener->_node) return;
    if (fixedPriority == 0) {
        log("EventDispatcher: fixed priority 0 is the scene graph's");
        return;
    }
    // No sorting is needed here: the order is worked out anew for each dispatch.
    listener->_fixedPriority = fixedPriority;
}

bool EventDispatcher::hasEventListener(const EventListener::ListenerID& listenerID) const {
    return getListenerCount(listenerID) > 0;
}

// Paused and disabled listeners count too.
size_t EventDispatcher::getListenerCount(const EventListener::ListenerID& listenerID) const {
    auto it = _listeners.find(listenerID);
    return it == _listeners.end() ? 0 : it->second.size();
}

// Gives negative priorities first, then scene-graph listeners, then positive ones. Fixed listeners
// at -5, 1 and 3 with one node listener come out as -5, node, 1, 3. Paused and disabled listeners
// are included; dispatchToListeners skips them.
std::vector<EventListener*>
EventDispatcher::orderedListeners(const EventListener::ListenerID& listenerID) const {
    auto it = _listeners.find(listenerID);
    if (it == _listeners.end()) return {};
    std::vector<EventListener*> fixedBelow, sceneGraph, fixedAbove;
    for (EventListener* l : it->second) {
        if (l->_node)
            sceneGraph.push_back(l);
        else
            (l->_fixedPriority < 0 ? fixedBelow : fixedAbove).push_back(l);
    }
    // Arrival breaks ties, so equal priorities keep their order of registration even though
    // std::sort isn't stable.
    auto byPriority = [](const EventListener* a, const EventListener* b) {
        return a->_fixedPriority != b->_fixedPriority ? a->_fixedPriority < b->_fixedPriority
                                                      : a->_orderOfArrival < b->_orderOfArrival;
    };
    std::sort(fixedBelow.begin(), fixedBelow.end(), byPriority);
    std::sort(fixedAbove.begin(), fixedAbove.end(), byPriority);
    // Walking the whole scene is the costly part, so it is done only when a node listener is
    // present.
    if (!sceneGraph.empty()) {
        std::unordered_map<const Node*, size_t> visitOrder;
        if (Scene* scene = Director::getInstance()->getRunningScene()) collectVisitOrder(scene, visitOrder);
        auto rank = [&](const Node* n) {
            auto found = visitOrder.find(n);
            // Nodes outside the running scene come last.
            return found == visitOrder.end() ? -1.0 : static_cast<double>(found->second);
        };
        // Higher global z comes first, then the node visited later, so what is drawn on top hears
        // the event before what lies under it. Of two nodes ranked 2 and 1, rank 2 goes first.
        // Listeners on the same node go by arrival.
        std::sort(sceneGraph.begin(), sceneGraph.end(), [&](const EventListener* a, const EventListener* b) {
            if (a->_node != b->_node) {
                float za = a->_node->getGlobalZOrder(), zb = b->_node->getGlobalZOrder();
                if (za != zb) return za > zb;
                double ra = rank(a->_node), rb = rank(b->_node);
                if (ra != rb) return ra > rb;
            }
            return a->_orderOfArrival < b->_orderOfArrival;
        });
    }
    std::vector<EventListener*> ordered;
    ordered.reserve(fixedBelow.size() + sceneGraph.size() + fixedAbove.size());
    for (auto* group : {&fixedBelow, &sceneGraph, &fixedAbove})
        ordered.insert(ordered.end(), group->begin(), group->end());
    return ordered;
}

// Calls visit for each listener in order until it returns true or the event is stopped. Listeners
// added during the delivery aren't in the snapshot and wait for the next event.
void EventDispatcher::dispatchToListeners(const EventListener::ListenerID& listenerID, Event* event,
                                          const std::function<bool(EventListener*)>& visit) {
    if (!_isEnabled || !event) return;
    // The snapshot keeps every listener alive for the whole delivery.
    Vector<EventListener*> snapshot;
    for (EventListener* l : orderedListeners(listenerID))
        snapshot.pushBack(l);
    for (EventListener* l : snapshot) {
        // Checked just before each call, since an earlier callback may have removed, paused or
        // disabled this listener.
        if (!l->isRegistered() || l->isPaused() || !l->isEnabled()) continue;
        // Null for listeners with a fixed priority.
        event->setCurrentTarget(l->_node);
        bool done = visit(l);
        if (done || event->isStopped()) break;
    }
    event->setCurrentTarget(nullptr);
}

void EventDispatcher::deliver(EventListener* listener, Event* event) {
    listener->onEvent(event);
}

void EventDispatcher::dispatchEvent(Event* event, const EventListener::ListenerID& listenerID) {
    dispatchToListeners(listenerID, event, [event](EventListener* l) {
        deliver(l, event);
        // Listeners never consume these events by return value; only stopping the event ends the
        // delivery early.
        return false;
    });
}

void EventDispatcher::dispatchEvent(EventCustom* event) {
    if (event) dispatchEvent(event, event->getEventName());
}

void EventDispatcher::dispatchCustomEvent(const std::string& eventName, void* optionalUserData) {
    // The event lives on the stack, so listeners must not keep its pointer after the call.
    EventCustom event(eventName);
    event.setUserData(optionalUserData);
    dispatchEvent(&event, eventName);
}

// Runs one pass per touch. At BEGAN a listener claims the touch by returning true from
// onTouchBegan; later phases go only to listeners holding a claim.
void EventDispatcher::dispatchTouchEvent(EventTouch* event) {
    if (!_isEnabled || !event) return;
    using Code = EventTouch::EventCode;
    const Code code = event->getEventCode();
    const auto& id = EventListenerTouchOneByOne::LISTENER_ID;
    Vector<Touch*> touches; // alive for the whole delivery, whatever the listeners do
    for (Touch* touch : event->getTouches())
        if (touch) touches.pushBack(touch);

    for (Touch* touch : touches) {
        if (event->isStopped()) break;
        dispatchToListeners(id, event, [&](EventListener* l) {
            auto* listener = static_cast<EventListenerTouchOneByOne*>(l);
            if (code == Code::BEGAN) {
                Node* node = listener->getAssociatedNode();
                // Visibility matters only at the start: once claimed, a touch is still followed if
                // the node gets hidden.
                if (node && !visibleInTree(node)) return false;
                if (!listener->onTouchBegan(touch, event)) return false;
                // The listener may have been removed by its own callback: then it claims nothing.
                if (!listener->isRegistered()) return false;
                listener->claim(touch);
                // Swallowing ends the pass, so listeners further down never see this touch begin
                // and can't claim it.
                return listener->isSwallowTouches();
            }
            if (!listener->hasClaimed(touch)) return false;
            // Must be read before unclaim, which erases the flag along with the claim.
            const bool swallows = listener->claimSwallows(touch);
            const auto& callback = code == Code::MOVED   ? listener->onTouchMoved
                                   : code == Code::ENDED ? listener->onTouchEnded
                                                         : listener->onTouchCancelled;
            // The claim is dropped before the callback, so the listener no longer holds the touch
            // while its end or cancel handler runs.
            if (code != Code::MOVED) listener->unclaim(touch);
            if (callback) {
                auto call = callback; // the listener may drop its callbacks inside the call
                call(touch, event);
            }
            return swallows;
        });
        if (code == Code::ENDED || code == Code::CANCELLED) {
            // Listeners that were paused or disabled meanwhile must not keep the finger.
            auto it = _listeners.find(id);
            if (it != _listeners.end())
                for (EventListener* l : it->second)
                    static_cast<EventListenerTouchOneByOne*>(l)->unclaim(touch);
        }
    }
}

void EventDispatcher::handleTouchInput(TouchPhase phase, const std::vector<TouchPoint>& points) {
    using Code = EventTouch::EventCode;
    Vector<Touch*> batch;
    auto deliverBatch = [this, &batch](Code code) {
        // A batch left empty, for example by moves of unknown fingers, sends no event.
        if (batch.empty()) return;
        EventTouch event(code, batch.data());
        dispatchTouchEvent(&event);
        batch.clear();
    };
    switch (phase) {
    case TouchPhase::Began:
        for (const TouchPoint& p : points) {
            auto it = _activeTouches.find(p.id);
            if (it != _activeTouches.end()) {
                // The end of the old touch was lost; nobody may keep waiting for it.
                Touch* old = it->second;
                _activeTouches.erase(it);
                batch.pushBack(old);
                old->release();
                deliverBatch(Code::CANCELLED);
            }
            Touch* touch = Touch::create(p.id, p.location);
            if (!touch) continue;
            // This reference belongs to _activeTouches. The same Touch object serves until the
            // finger lifts, which lets listeners recognise their claims by pointer.
            touch->retain();
            _activeTouches[p.id] = touch;
            batch.pushBack(touch);
        }
        deliverBatch(Code::BEGAN);
        break;
    case TouchPhase::Moved:
        for (const TouchPoint& p : points) {
            auto it = _activeTouches.find(p.id);
            if (it == _activeTouches.end()) continue;
            it->second->moveTo(p.location);
            batch.pushBack(it->second);
        }
        deliverBatch(Code::MOVED);
        break;
    case TouchPhase::Ended:
    case TouchPhase::Cancelled:
        for (const TouchPoint& p : points) {
            auto it = _activeTouches.find(p.id);
            if (it == _activeTouches.end()) continue;
            Touch* touch = it->second;
            // Out of the map before any listener runs, so the finger's ID is free again during the
            // callbacks. The final position is set first, so they see where the finger lifted.
            _activeTouches.erase(it);
            touch->moveTo(p.location);
            batch.pushBack(touch);
            touch->release(); // the batch holds it now
        }
        deliverBatch(phase == TouchPhase::Ended ? Code::ENDED : Code::CANCELLED);
        break;
    }
}

// Drops the fingers without telling listeners; no CANCELLED is sent. The map is emptied by the
// swap before the first release.
void EventDispatcher::forgetTouches() {
    std::map<int, Touch*> touches;
    touches.swap(_activeTouches);
    for (auto& entry : touches)
        entry.second->release();
}

void EventDispatcher::connectTouchInput() {
    // The dispatcher is looked up when a touch arrives, so one set later through the director is
    // used at once. Asking for it here would fail in the director's constructor, as getInstance is
    // still creating its object then.
    TouchInput::setHandler([](TouchPhase phase, const std::vector<TouchPoint>& points) {
        if (EventDispatcher* dispatcher = Director::getInstance()->getEventDispatcher())
            dispatcher->handleTouchInput(phase, points);
    });
}

void EventDispatcher::connectKeyInput() {
    // Any key other than Back is passed on as KEY_MENU. The result tells the host whether a
    // listener stopped the event.
    KeyInput::setHandler([](KeyCode key, bool pressed) {
        EventDispatcher* dispatcher = Director::getInstance()->getEventDispatcher();
        if (!dispatcher) return false;
        EventKeyboard event(key == KeyCode::Back ? EventKeyboard::KeyCode::KEY_BACK
                                                 : EventKeyboard::KeyCode::KEY_MENU,
                            pressed);
        dispatcher->dispatchEvent(&event, EventListenerKeyboard::LISTENER_ID);
        return event.isStopped();
    });
}

} // namespace engine
