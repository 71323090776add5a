#pragma once
// A key of the phone pressed or released. Key codes are the engine's numbers: 6 the back key,
// 18 the menu key.

#include "engine/Event.h"

namespace engine {

class EventKeyboard : public Event {
public:
    enum class KeyCode { KEY_NONE = 0, KEY_BACK = 6, KEY_MENU = 18 };

    EventKeyboard(KeyCode keyCode, bool isPressed)
        : Event(Type::KEYBOARD), _keyCode(keyCode), _isPressed(isPressed) {}

    KeyCode getKeyCode() const { return _keyCode; }
    bool isPressed() const { return _isPressed; }

private:
    KeyCode _keyCode;
    bool _isPressed;
};

} // namespace engine
