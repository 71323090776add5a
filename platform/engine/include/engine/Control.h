#pragma once
// The control node: a layer that is enabled or not, selected, highlighted, in one control
// state, and sends control events to the targets registered for them. Touches reach it
// through a swallowing one-by-one listener with the scene-graph priority of the control;
// the base answers no touch, the kinds of control decide what a touch means.

#include <functional>
#include <map>
#include <vector>

#include "engine/Math.h"
#include "engine/Scene.h"

namespace engine {

class Event;
class EventListenerTouchOneByOne;
class Touch;

class Control : public Layer {
public:
    // Bit values: a registration or a send may name several at once.
    enum class EventType : int {
        TOUCH_DOWN = 1,
        DRAG_INSIDE = 2,
        DRAG_OUTSIDE = 4,
        DRAG_ENTER = 8,
        DRAG_EXIT = 16,
        TOUCH_UP_INSIDE = 32,
        TOUCH_UP_OUTSIDE = 64,
        TOUCH_CANCEL = 128,
        VALUE_CHANGED = 256,
    };
    enum class State : int { NORMAL = 1, HIGH_LIGHTED = 2, DISABLED = 4, SELECTED = 8 };

    // A member function of the target, called with the control and the event.
    using Handler = void (Ref::*)(Ref*, EventType);
    template <class T> static Handler handler(void (T::*method)(Ref*, EventType)) {
        return static_cast<Handler>(method);
    }
    // Or any function of the control and the event, registered under a target.
    using Callback = std::function<void(Ref* sender, EventType event)>;

    Control() = default;
    static Control* create();
    bool init() override;
    std::string getDescription() const override { return "Control"; }

    // Disabling puts the control in the disabled state, enabling back in the normal one.
    virtual void setEnabled(bool enabled);
    bool isEnabled() const { return _enabled; }
    virtual void setSelected(bool selected);
    bool isSelected() const { return _selected; }
    virtual void setHighlighted(bool highlighted);
    bool isHighlighted() const { return _highlighted; }
    State getState() const { return _state; }

    // Whether every ancestor is visible (the control itself is not asked).
    bool hasVisibleParents() const;
    // The look follows the state; kinds of control rebuild it here.
    virtual void needsLayout() {}

    // Calls the targets of each event named in the mask, lowest bit first, each event's
    // targets in the order they were added. Registrations changed during the calls take
    // effect with the next send.
    virtual void sendActionsForControlEvents(EventType controlEvents);
    virtual void addTargetWithActionForControlEvents(Ref* target, Handler action, EventType controlEvents);
    virtual void addTargetWithCallbackForControlEvents(Ref* target, const Callback& callback,
                                                       EventType controlEvents);
    // A null target removes every registration of the events, a null action every one of
    // the target (callbacks included).
    virtual void removeTargetWithActionForControlEvents(Ref* target, Handler action, EventType controlEvents);
    size_t getTargetCount(EventType controlEvent) const;

    // The touch in this control's own space, and whether it falls on the control's box.
    virtual Vec2 getTouchLocation(Touch* touch) const;
    virtual bool isTouchInside(Touch* touch) const;

    virtual bool onTouchBegan(Touch*, Event*) { return false; }
    virtual void onTouchMoved(Touch*, Event*) {}
    virtual void onTouchEnded(Touch*, Event*) {}
    virtual void onTouchCancelled(Touch*, Event*) {}

    // Children follow the control's opacity-modifies-colour setting.
    void setOpacityModifyRGB(bool modify) override;
    bool isOpacityModifyRGB() const override { return _isOpacityModifyRGB; }

    EventListenerTouchOneByOne* getTouchListener() const { return _touchListener; }

protected:
    struct Invocation {
        Ref* target; // not retained: targets own their controls, not the other way round
        Handler action;
        Callback callback; // when there is no action
    };

    bool _enabled = false;
    bool _selected = false;
    bool _highlighted = false;
    bool _isOpacityModifyRGB = false;
    State _state = State::NORMAL;
    std::map<int, std::vector<Invocation>> _dispatchTable; // by event bit
    EventListenerTouchOneByOne* _touchListener = nullptr;  // held by the dispatcher
};

constexpr Control::EventType operator|(Control::EventType a, Control::EventType b) {
    return static_cast<Control::EventType>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr int operator&(Control::EventType a, Control::EventType b) {
    return static_cast<int>(a) & static_cast<int>(b);
}

} // namespace engine
