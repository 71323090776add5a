/*
 * Drives the node's rotation skew Y from its value at start to a fixed angle, with startWithTarget
 * preparing the two numbers that update combines.
 */
#include "scene/QORRotateYTo.h"

#include "engine/Node.h"

QORRotateYTo* QORRotateYTo::create(float duration, float angle) {
    auto* action = new (std::nothrow) QORRotateYTo();
    return engine::autoreleaseIfInit(action, action && action->initWithDuration(duration, angle));
}

bool QORRotateYTo::initWithDuration(float duration, float angle) {
    _dstAngle = angle;
    return ActionInterval::initWithDuration(duration);
}

void QORRotateYTo::startWithTarget(engine::Node* target) {
    ActionInterval::startWithTarget(target);
    _startAngle = target ? target->getRotationSkewY() : 0.0f;
    _diffAngle = _dstAngle - _startAngle;
}

void QORRotateYTo::update(float t) {
    // Computed from the start value rather than added to the current one, so uneven frame steps
    // build up no error: start 20, target 80, t = 0.25 gives 35.
    if (_target) _target->setRotationSkewY(_startAngle + _diffAngle * t);
}

QORRotateYTo* QORRotateYTo::clone() const {
    return create(_duration, _dstAngle);
}

QORRotateYTo* QORRotateYTo::reverse() const {
    return nullptr;
}
