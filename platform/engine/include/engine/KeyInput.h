#pragma once
// Where the Java side's keys enter the engine: the back and menu keys of the phone. The
// engine's keyboard dispatcher installs the one handler; it tells whether it used the key.

#include <functional>

namespace engine {

enum class KeyCode { Back, Menu };

class KeyInput {
public:
    using Handler = std::function<bool(KeyCode, bool pressed)>;

    static Handler setHandler(Handler handler);     // returns the previous handler
    static bool deliver(KeyCode key, bool pressed); // false without a handler
};

} // namespace engine
