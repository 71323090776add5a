/*
 * Keeps one process-wide key handler behind a mutex; delivery copies it under the lock and calls
 * the copy after release, so a handler may itself call setHandler without deadlocking.
 */
#include "engine/KeyInput.h"

#include <mutex>
#include <utility>

namespace engine {

namespace {
std::mutex gMutex;
KeyInput::Handler& handler() {
    static KeyInput::Handler h;
    return h;
}
} // namespace

KeyInput::Handler KeyInput::setHandler(Handler next) {
    std::lock_guard<std::mutex> lock(gMutex);
    Handler previous = std::move(handler());
    handler() = std::move(next);
    return previous;
}

bool KeyInput::deliver(KeyCode key, bool pressed) {
    Handler h;
    {
        std::lock_guard<std::mutex> lock(gMutex);
        h = handler();
    }
    return h ? h(key, pressed) : false;
}

} // namespace engine
