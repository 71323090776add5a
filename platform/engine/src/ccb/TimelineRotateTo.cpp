/*
 * Turns a node to an end angle over a duration, on both skew axes or on one. The start angle is
 * read when the action starts, so one action can begin from whatever angle the node then has.
 */
#include "engine/ccb/TimelineRotateTo.h"

#include "engine/Node.h"

namespace engine {
namespace ccb {

TimelineRotateTo* TimelineRotateTo::create(float duration, float angle, Axis axis) {
    auto* action = new (std::nothrow) TimelineRotateTo();
    // The null test comes first, so init is not called after a failed allocation.
    return autoreleaseIfInit(action, action && action->init(duration, angle, axis));
}

bool TimelineRotateTo::init(float duration, float angle, Axis axis) {
    _endAngle = angle;
    _axis = axis;
    return initWithDuration(duration);
}

void TimelineRotateTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // For Axis::Both the X skew stands for the whole rotation.
    _startAngle = _axis == Axis::SkewY ? target->getRotationSkewY() : target->getRotationSkewX();
}

void TimelineRotateTo::update(float t) {
    if (!_target) return;
    // Plain linear steps with no shortest-way logic: from 350 to 10, t = 0.5 gives 180.
    float angle = _startAngle + (_endAngle - _startAngle) * t;
    switch (_axis) {
    case Axis::Both:
        _target->setRotation(angle);
        break;
    case Axis::SkewX:
        _target->setRotationSkewX(angle);
        break;
    case Axis::SkewY:
        _target->setRotationSkewY(angle);
        break;
    }
}

TimelineRotateTo* TimelineRotateTo::clone() const {
    return create(_duration, _endAngle, _axis);
}

// There is no reverse action, so callers must expect null.
TimelineRotateTo* TimelineRotateTo::reverse() const {
    return nullptr;
}

} // namespace ccb
} // namespace engine
