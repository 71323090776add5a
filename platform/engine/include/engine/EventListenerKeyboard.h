#pragma once
// Hears the phone's keys, in the dispatcher's order (the front-most node's listener first); a
// listener that stops the event keeps it from every listener after it.

#include <functional>

#include "engine/EventKeyboard.h"
#include "engine/EventListener.h"

namespace engine {

class EventListenerKeyboard : public EventListener {
public:
    static const ListenerID LISTENER_ID;
    using KeyCallback = std::function<void(EventKeyboard::KeyCode, Event*)>;

    static EventListenerKeyboard* create();

    bool checkAvailable() const override { return onKeyPressed || onKeyReleased; }

    KeyCallback onKeyPressed;
    KeyCallback onKeyReleased;

protected:
    EventListenerKeyboard();
    void onEvent(Event* event) override;
};

} // namespace engine
