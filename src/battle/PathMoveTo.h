#pragma once
// Builds the action that flies a normal enemy's path: a spline through the points (tension 0)
// or straight segments at one constant speed, one run lasting the duration, optionally repeated
// for ever, wrapped in a speed action. The action is returned, not run.

#include <functional>
#include <vector>

#include "engine/Math.h"

namespace engine {
class Action;
class Node;
} // namespace engine

class PathMoveTo {
public:
    using Callback = std::function<void()>;

    // None (logged) without points. A straight path of length 0 places the node at its first
    // point at once. perPoint runs after each straight segment; first is not used.
    static engine::Action* run(engine::Node* node, float duration, float speed,
                               const std::vector<engine::Vec2>& points, bool curve, bool loop,
                               const Callback& first, const Callback& perPoint);
};
