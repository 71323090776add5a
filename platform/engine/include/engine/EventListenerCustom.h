#pragma once
// A listener of the custom events of one name.

#include <functional>
#include <string>

#include "engine/EventListener.h"

namespace engine {

class EventCustom;

class EventListenerCustom : public EventListener {
public:
    using Callback = std::function<void(EventCustom*)>;

    // Null when the callback is empty.
    static EventListenerCustom* create(const std::string& eventName, const Callback& callback);

    bool checkAvailable() const override { return static_cast<bool>(_callback); }

protected:
    EventListenerCustom(const std::string& eventName, const Callback& callback);
    void onEvent(Event* event) override;

private:
    Callback _callback;
};

} // namespace engine
