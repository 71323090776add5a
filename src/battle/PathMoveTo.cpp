/*
 * Turns a list of points into one action for a node. Curved paths go to the engine's spline
 * action; straight ones become a chain of moves whose times are shared out by segment length.
 * Building a straight path already moves the node to the first point, before the action is run.
 */
#include "battle/PathMoveTo.h"

#include "engine/InstantActions.h"
#include "engine/Log.h"
#include "engine/MotionActions.h"
#include "engine/Node.h"
#include "engine/Repeat.h"
#include "engine/Sequence.h"
#include "engine/Speed.h"
#include "engine/SplineActions.h"

namespace {

constexpr float kTension = 0;

engine::ActionInterval* straightPath(engine::Node* node, float duration,
                                     const std::vector<engine::Vec2>& points, bool loop,
                                     const PathMoveTo::Callback& perPoint) {
    float length = 0;
    for (size_t i = 1; i < points.size(); ++i)
        length += points[i - 1].distance(points[i]);
    if (node) node->setPosition(points[0]);
    if (length <= 0) {
        // No way to go: the node stays on its point instead of dividing by a length of 0.
        engine::log("【战斗】a straight path of length 0 (%zu points): the enemy is placed at once",
                    points.size());
        return engine::Sequence::create({engine::Place::create(points[0])});
    }
    const float speed = length / duration;
    engine::Vector<engine::FiniteTimeAction*> steps;
    for (size_t i = 1; i < points.size(); ++i) {
        // Points 100 and 300 apart with a duration of 4 give a speed of 100 and segments of 1 and
        // 3 seconds. A duration of 0 makes each move instant and leaves the speed unused.
        const float seconds = duration > 0 ? points[i - 1].distance(points[i]) / speed : 0;
        steps.pushBack(engine::MoveTo::create(seconds, points[i]));
        if (perPoint) steps.pushBack(engine::CallFunc::create(perPoint));
    }
    if (!loop) return engine::Sequence::create(steps);
    // The jump back to the first point takes no time, so a round still lasts the given duration.
    steps.pushBack(engine::Place::create(points[0]));
    return engine::RepeatForever::create(engine::Sequence::create(steps));
}

} // namespace

engine::Action* PathMoveTo::run(engine::Node* node, float duration, float speed,
                                const std::vector<engine::Vec2>& points, bool curve, bool loop,
                                const Callback&, const Callback& perPoint) {
    if (points.empty()) {
        engine::log("【战斗】a path without points: no path action");
        return nullptr;
    }
    engine::ActionInterval* path = nullptr;
    if (curve) {
        path = engine::CardinalSplineTo::create(duration, points, kTension);
        if (path && loop) path = engine::RepeatForever::create(path);
    } else {
        path = straightPath(node, duration, points, loop, perPoint);
    }
    return path ? engine::Speed::create(path, speed) : nullptr;
}
