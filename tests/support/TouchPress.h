#pragma once
// A player's press of one control of a screen, through the engine's touch input: the finger
// goes down and up at the control's centre, so the control's own press machine, its
// visibility, its enabled state and whatever lies in front of it decide what happens, as on
// the phone. A test that called the handler itself would pass over a dead button.

#include <string>

#include "engine/Math.h"

namespace engine {
class Node;
}

namespace apptest {

// The finger a press uses: other than the ones the suites hold down to steer or drag.
constexpr int kPressFinger = 5;

// Presses the front-most control inside the layer (the layer included) that the scene reader
// bound to that handler, or else the layer's member control of that name. The control must
// be in the running scene, shown (itself and every parent), enabled, on the screen and take
// the touch itself (nothing in front of it swallowing it). Otherwise a failed expectation
// that says which, and false; no touch is made when the control cannot be found or seen.
// A whole-layer button ("OnClickCCBButton") clicks a moment after the release: the frames
// for that are run. A failure names the line of the call.
bool press(engine::Node* layer, const std::string& handlerOrMember, const char* file = __builtin_FILE(),
           int line = __builtin_LINE());

// Two quick presses: the first as press makes it, the second a tap where the control was,
// whatever lies there by then (a popup the first one closed takes nothing more).
bool pressTwice(engine::Node* layer, const std::string& handlerOrMember, const char* file = __builtin_FILE(),
                int line = __builtin_LINE());

// Whether press would find the control shown, enabled and on the screen (what lies in front
// of it is not asked); no touch, no failure.
bool canPress(engine::Node* layer, const std::string& handlerOrMember);

// The control press would touch (the front-most shown one, else a hidden one); null when none.
engine::Node* boundControl(engine::Node* layer, const std::string& handlerOrMember);
// The centre of a node in the design space, where press touches it.
engine::Vec2 centreOf(const engine::Node* node);
// The press's finger down and up at a point of the design space, whatever is there.
void tapAt(const engine::Vec2& at);

} // namespace apptest
