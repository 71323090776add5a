#include "engine/Control.h"

#include <algorithm>

#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerTouchOneByOne.h"
#include "engine/Touch.h"

namespace engine {

namespace {
constexpr int kEventBits = 9; // TOUCH_DOWN .. VALUE_CHANGED
}

Control* Control::create() {
    return createWithInit<Control>();
}

bool Control::init() {
    if (!Layer::init()) return false;
    _state = State::NORMAL;
    setEnabled(true);
    setSelected(false);
    setHighlighted(false);

    auto* listener = EventListenerTouchOneByOne::create();
    if (!listener) return false;
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](Touch* t, Event* e) { return onTouchBegan(t, e); };
    listener->onTouchMoved = [this](Touch* t, Event* e) { onTouchMoved(t, e); };
    listener->onTouchEnded = [this](Touch* t, Event* e) { onTouchEnded(t, e); };
    listener->onTouchCancelled = [this](Touch* t, Event* e) { onTouchCancelled(t, e); };
    // Registered now, it waits paused until the control enters a running scene.
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    _touchListener = listener;
    return true;
}

void Control::setEnabled(bool enabled) {
    _enabled = enabled;
    _state = enabled ? State::NORMAL : State::DISABLED;
    needsLayout();
}

void Control::setSelected(bool selected) {
    _selected = selected;
    if (_enabled) _state = selected ? State::SELECTED : State::NORMAL;
    needsLayout();
}

void Control::setHighlighted(bool highlighted) {
    _highlighted = highlighted;
    needsLayout();
}

bool Control::hasVisibleParents() const {
    for (const Node* p = getParent(); p; p = p->getParent())
        if (!p->isVisible()) return false;
    return true;
}

void Control::sendActionsForControlEvents(EventType controlEvents) {
    retain(); // a handler may remove the control from its parent
    for (int bit = 0; bit < kEventBits; ++bit) {
        const int event = 1 << bit;
        if (!(static_cast<int>(controlEvents) & event)) continue;
        auto it = _dispatchTable.find(event);
        if (it == _dispatchTable.end()) continue;
        const std::vector<Invocation> invocations = it->second;
        for (const Invocation& inv : invocations) {
            if (inv.action)
                (inv.target->*inv.action)(this, static_cast<EventType>(event));
            else if (inv.callback)
                inv.callback(this, static_cast<EventType>(event));
        }
    }
    release();
}

void Control::addTargetWithActionForControlEvents(Ref* target, Handler action, EventType controlEvents) {
    if (!target || !action) return;
    for (int bit = 0; bit < kEventBits; ++bit) {
        const int event = 1 << bit;
        if (static_cast<int>(controlEvents) & event)
            _dispatchTable[event].push_back({target, action, nullptr});
    }
}

void Control::addTargetWithCallbackForControlEvents(Ref* target, const Callback& callback,
                                                    EventType controlEvents) {
    if (!callback) return;
    for (int bit = 0; bit < kEventBits; ++bit) {
        const int event = 1 << bit;
        if (static_cast<int>(controlEvents) & event)
            _dispatchTable[event].push_back({target, nullptr, callback});
    }
}

void Control::removeTargetWithActionForControlEvents(Ref* target, Handler action, EventType controlEvents) {
    for (int bit = 0; bit < kEventBits; ++bit) {
        const int event = 1 << bit;
        if (!(static_cast<int>(controlEvents) & event)) continue;
        auto it = _dispatchTable.find(event);
        if (it == _dispatchTable.end()) continue;
        auto& list = it->second;
        list.erase(std::remove_if(list.begin(), list.end(),
                                  [&](const Invocation& inv) {
                                      return (!target || inv.target == target) &&
                                             (!action || inv.action == action);
                                  }),
                   list.end());
        if (list.empty()) _dispatchTable.erase(it);
    }
}

size_t Control::getTargetCount(EventType controlEvent) const {
    auto it = _dispatchTable.find(static_cast<int>(controlEvent));
    return it == _dispatchTable.end() ? 0 : it->second.size();
}

Vec2 Control::getTouchLocation(Touch* touch) const {
    return convertToNodeSpace(touch->getLocation());
}

bool Control::isTouchInside(Touch* touch) const {
    if (!touch) return false;
    const Vec2 point =
        getParent() ? getParent()->convertToNodeSpace(touch->getLocation()) : touch->getLocation();
    return getBoundingBox().containsPoint(point);
}

void Control::setOpacityModifyRGB(bool modify) {
    _isOpacityModifyRGB = modify;
    for (Node* child : getChildren())
        child->setOpacityModifyRGB(modify);
}

} // namespace engine
