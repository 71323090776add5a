/*
 * Passes a key event to the pressed or the released callback, if one is set.
 */
#include "engine/EventListenerKeyboard.h"

#include <new>

namespace engine {

const EventListener::ListenerID EventListenerKeyboard::LISTENER_ID = "engine.keyboard";

EventListenerKeyboard::EventListenerKeyboard() : EventListener(Type::KEYBOARD, LISTENER_ID) {}

EventListenerKeyboard* EventListenerKeyboard::create() {
    auto* listener = new (std::nothrow) EventListenerKeyboard();
    if (listener) listener->autorelease();
    return listener;
}

void EventListenerKeyboard::onEvent(Event* event) {
    // The type isn't checked, so only EventKeyboard objects may be dispatched under this listener
    // ID.
    auto* key = static_cast<EventKeyboard*>(event);
    const KeyCallback& callback = key->isPressed() ? onKeyPressed : onKeyReleased;
    if (callback) callback(key->getKeyCode(), event);
}

} // namespace engine
