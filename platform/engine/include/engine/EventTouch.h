#pragma once
// A touch event: one phase for one or more fingers.

#include <vector>

#include "engine/Event.h"

namespace engine {

class Touch;

class EventTouch : public Event {
public:
    enum class EventCode { BEGAN, MOVED, ENDED, CANCELLED };

    EventTouch(EventCode code, const std::vector<Touch*>& touches)
        : Event(Type::TOUCH), _eventCode(code), _touches(touches) {}

    EventCode getEventCode() const { return _eventCode; }
    const std::vector<Touch*>& getTouches() const { return _touches; }

private:
    EventCode _eventCode;
    std::vector<Touch*> _touches; // kept alive by whoever dispatches the event
};

} // namespace engine
