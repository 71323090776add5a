#pragma once
// A touch listener that sees each finger on its own. A listener claims a touch by answering
// true from onTouchBegan; only a claimed touch reaches its onTouchMoved, onTouchEnded and
// onTouchCancelled. A listener that swallows touches (decided when it claims the touch) keeps
// the touch from every listener after it, for the touch's whole life.

#include <functional>

#include "engine/EventListener.h"
#include "engine/Vector.h"

namespace engine {

class Event;
class Touch;

class EventListenerTouchOneByOne : public EventListener {
public:
    static const ListenerID LISTENER_ID;

    using BeganCallback = std::function<bool(Touch*, Event*)>;
    using TouchCallback = std::function<void(Touch*, Event*)>;

    static EventListenerTouchOneByOne* create();

    void setSwallowTouches(bool swallow) { _swallowTouches = swallow; }
    bool isSwallowTouches() const { return _swallowTouches; }

    // A listener needs onTouchBegan to be registered.
    bool checkAvailable() const override { return static_cast<bool>(onTouchBegan); }

    BeganCallback onTouchBegan;
    TouchCallback onTouchMoved;
    TouchCallback onTouchEnded;
    TouchCallback onTouchCancelled;

    bool hasClaimed(const Touch* touch) const;
    // Whether the claim of the touch swallows it (as decided when it was claimed).
    bool claimSwallows(const Touch* touch) const;

protected:
    EventListenerTouchOneByOne();
    // Touches reach this listener through the dispatcher's touch delivery, not onEvent.
    void onEvent(Event*) override {}

private:
    friend class EventDispatcher;
    void claim(Touch* touch);
    void unclaim(const Touch* touch);
    void unclaimAll();

    bool _swallowTouches = false;
    Vector<Touch*> _claimedTouches;
    std::vector<bool> _claimSwallows; // one per claimed touch
};

} // namespace engine
