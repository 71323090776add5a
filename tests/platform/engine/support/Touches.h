#pragma once
// Touches injected the way the host delivers them: through the engine's touch hook, in
// design space.

#include <vector>

#include "engine/TouchInput.h"

namespace enginetest {

inline void touch(engine::TouchPhase phase, const engine::Vec2& at, int id = 1) {
    engine::TouchInput::deliver(phase, {engine::TouchPoint{id, at}});
}
inline void touchDown(const engine::Vec2& at, int id = 1) {
    touch(engine::TouchPhase::Began, at, id);
}
inline void touchMove(const engine::Vec2& at, int id = 1) {
    touch(engine::TouchPhase::Moved, at, id);
}
inline void touchUp(const engine::Vec2& at, int id = 1) {
    touch(engine::TouchPhase::Ended, at, id);
}
inline void touchCancel(const engine::Vec2& at, int id = 1) {
    touch(engine::TouchPhase::Cancelled, at, id);
}
inline void tap(const engine::Vec2& at, int id = 1) {
    touchDown(at, id);
    touchUp(at, id);
}

} // namespace enginetest
