#pragma once
// Input for a headless battle, given the way a finger gives it: every touch goes to the
// engine's touch input, so listeners, swallowing overlays and controls answer as on the
// phone. Shared by the desktop host, the battle's test runner and the benchmarks; the game
// does not know it exists.
//
// Engine thread only.

#include <string>

#include "engine/Math.h"

namespace engine {
class Node;
}

namespace battleharness {

class BattleInput {
public:
    // The front-most visible control or menu item of the running scene that the scene reader
    // bound to that handler; with usable, only an enabled one. Null when there is none.
    static engine::Node* findBound(const std::string& handler, bool usable = true);
    // The same for several handlers in one walk of the tree: found[i] for handlers[i].
    static void findBound(const char* const* handlers, size_t count, bool usable, engine::Node** found);
    // Touch down and up inside at the centre of that control. False, with why set, when the
    // running scene has no visible enabled control bound to it.
    static bool press(const std::string& handler, std::string* why = nullptr);

    // One finger: down at a point of the design space, moves by steps, up where it is.
    static void touchDown(const engine::Vec2& at);
    static void touchMove(float dx, float dy);
    static void touchUp();
    static bool isTouching() { return touching(); }
    static const engine::Vec2& touchPoint();
    // A finger lifted and forgotten, as after a new process.
    static void reset();

    // The one finger's id (the host's Java side uses 0 too).
    static constexpr int kTouchId = 0;

private:
    static bool& touching();
};

} // namespace battleharness
