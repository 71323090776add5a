/*
 * Captures the node's rotation when the action starts, then writes that start plus a share of the
 * difference on each update, so startWithTarget must run before update.
 */
#include "scene/QORRotateTo.h"

#include "engine/Node.h"

QORRotateTo* QORRotateTo::create(float duration, float angle) {
    auto* action = new (std::nothrow) QORRotateTo();
    return engine::autoreleaseIfInit(action, action && action->initWithDuration(duration, angle));
}

bool QORRotateTo::initWithDuration(float duration, float angle) {
    _dstAngle = angle;
    return ActionInterval::initWithDuration(duration);
}

void QORRotateTo::startWithTarget(engine::Node* target) {
    ActionInterval::startWithTarget(target);
    _startAngle = target ? target->getRotation() : 0.0f;
    // From 350 to 10 the difference is -340, so t = 0.5 sets 180.
    _diffAngle = _dstAngle - _startAngle;
}

void QORRotateTo::update(float t) {
    if (_target) _target->setRotation(_startAngle + _diffAngle * t);
}

QORRotateTo* QORRotateTo::clone() const {
    return create(_duration, _dstAngle);
}

QORRotateTo* QORRotateTo::reverse() const {
    return nullptr;
}
