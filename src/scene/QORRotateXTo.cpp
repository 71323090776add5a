/*
 * Moves the node's rotation skew X linearly from the value found at start to the stored target
 * angle; update relies on the start and difference that startWithTarget leaves behind.
 */
#include "scene/QORRotateXTo.h"

#include "engine/Node.h"

QORRotateXTo* QORRotateXTo::create(float duration, float angle) {
    auto* action = new (std::nothrow) QORRotateXTo();
    return engine::autoreleaseIfInit(action, action && action->initWithDuration(duration, angle));
}

bool QORRotateXTo::initWithDuration(float duration, float angle) {
    _dstAngle = angle;
    return ActionInterval::initWithDuration(duration);
}

void QORRotateXTo::startWithTarget(engine::Node* target) {
    ActionInterval::startWithTarget(target);
    _startAngle = target ? target->getRotationSkewX() : 0.0f;
    _diffAngle = _dstAngle - _startAngle;
}

void QORRotateXTo::update(float t) {
    if (_target) _target->setRotationSkewX(_startAngle + _diffAngle * t);
}

QORRotateXTo* QORRotateXTo::clone() const {
    // Passes on the duration and target angle but not the captured start, so the copy measures its
    // own when started.
    return create(_duration, _dstAngle);
}

QORRotateXTo* QORRotateXTo::reverse() const {
    return nullptr;
}
