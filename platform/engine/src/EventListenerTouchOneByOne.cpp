/*
 * Remembers which touches a listener has claimed and whether each claim swallows. The two lists
 * run in parallel, so each change must touch both at the same index.
 */
#include "engine/EventListenerTouchOneByOne.h"

#include <new>

#include "engine/Touch.h"

namespace engine {

const EventListener::ListenerID EventListenerTouchOneByOne::LISTENER_ID = "engine.touch.oneByOne";

EventListenerTouchOneByOne::EventListenerTouchOneByOne()
    : EventListener(Type::TOUCH_ONE_BY_ONE, LISTENER_ID) {}

EventListenerTouchOneByOne* EventListenerTouchOneByOne::create() {
    auto* listener = new (std::nothrow) EventListenerTouchOneByOne();
    if (listener) listener->autorelease();
    return listener;
}

bool EventListenerTouchOneByOne::hasClaimed(const Touch* touch) const {
    return _claimedTouches.contains(const_cast<Touch*>(touch));
}

bool EventListenerTouchOneByOne::claimSwallows(const Touch* touch) const {
    ssize_t i = _claimedTouches.getIndex(const_cast<Touch*>(touch));
    return i >= 0 && _claimSwallows[static_cast<size_t>(i)];
}

void EventListenerTouchOneByOne::claim(Touch* touch) {
    if (hasClaimed(touch)) return;
    _claimedTouches.pushBack(touch);
    // The setting is copied when the claim is made, so changing it later affects new touches only.
    _claimSwallows.push_back(_swallowTouches);
}

void EventListenerTouchOneByOne::unclaim(const Touch* touch) {
    ssize_t i = _claimedTouches.getIndex(const_cast<Touch*>(touch));
    // A touch that was never claimed is ignored, so the dispatcher can call this for every
    // listener when a finger lifts.
    if (i < 0) return;
    _claimSwallows.erase(_claimSwallows.begin() + i);
    _claimedTouches.erase(static_cast<size_t>(i));
}

void EventListenerTouchOneByOne::unclaimAll() {
    _claimedTouches.clear();
    _claimSwallows.clear();
}

} // namespace engine
