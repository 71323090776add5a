#include "engine/EventListenerCustom.h"

#include <new>

#include "engine/EventCustom.h"

namespace engine {

EventListenerCustom::EventListenerCustom(const std::string& eventName, const Callback& callback)
    : EventListener(Type::CUSTOM, eventName), _callback(callback) {}

EventListenerCustom* EventListenerCustom::create(const std::string& eventName, const Callback& callback) {
    if (!callback) return nullptr;
    auto* listener = new (std::nothrow) EventListenerCustom(eventName, callback);
    if (listener) listener->autorelease();
    return listener;
}

void EventListenerCustom::onEvent(Event* event) {
    if (event->getType() != Event::Type::CUSTOM) return;
    // A copy, so that the listener may remove itself (and be freed) from inside the call.
    Callback callback = _callback;
    callback(static_cast<EventCustom*>(event));
}

} // namespace engine
