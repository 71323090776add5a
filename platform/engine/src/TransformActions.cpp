/*
 * Animates a node's scale, rotation and skew over time. Each action stores its goal at creation,
 * reads the node's current values in startWithTarget, and sets interpolated values in update for a
 * progress t. The To actions aim at absolute values, and the By actions at changes relative to the
 * start. Since starting values are read on each start, an action must be started before it is
 * updated.
 */
#include "engine/TransformActions.h"

#include <cmath>

#include "engine/Node.h"

namespace engine {

namespace {
// Interpolation that lands exactly on the end at t = 1.
float towards(float start, float end, float t) {
    // In floating point, start + (end - start) need not equal end, so t = 1 is answered directly.
    return t == 1 ? end : start + (end - start) * t;
}

// Where a short-way turn ends: the end angle itself unless the turn wrapped round.
float turnEnd(float start, float delta, float end) {
    // From 10 to 90 this gives 90, the end itself. From 350 to 10 the delta is 20 and 370 is kept,
    // since ending on 10 would jump back at the last step.
    const float reached = start + delta;
    return std::fabs(reached - end) < 1e-3f ? end : reached;
}
} // namespace

// --- ScaleTo, ScaleBy ------------------------------------------------------------------------

ScaleTo* ScaleTo::create(float duration, float scale) {
    return create(duration, scale, scale);
}

ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY) {
    auto* action = new (std::nothrow) ScaleTo();
    // The null check keeps a failed allocation from being initialised.
    return autoreleaseIfInit(action, action && action->initWithDuration(duration, scaleX, scaleY));
}

bool ScaleTo::initWithDuration(float duration, float scaleX, float scaleY) {
    _endX = scaleX;
    _endY = scaleY;
    return ActionInterval::initWithDuration(duration);
}

void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (!target) return;
    _startX = target->getScaleX();
    _startY = target->getScaleY();
}

void ScaleTo::update(float t) {
    if (!_target) return;
    _target->setScaleX(towards(_startX, _endX, t));
    _target->setScaleY(towards(_startY, _endY, t));
}

ScaleTo* ScaleTo::clone() const {
    return ScaleTo::create(_duration, _endX, _endY);
}
// The starting scale is not known until the action runs, so there is nothing to build a reverse
// from and callers get nullptr.
ScaleTo* ScaleTo::reverse() const {
    return nullptr;
}

ScaleBy* ScaleBy::create(float duration, float factor) {
    return create(duration, factor, factor);
}

ScaleBy* ScaleBy::create(float duration, float factorX, float factorY) {
    auto* action = new (std::nothrow) ScaleBy();
    if (action) {
        // The factors need fields of their own, because startWithTarget overwrites the end values
        // that initWithDuration sets.
        action->_factorX = factorX;
        action->_factorY = factorY;
    }
    return autoreleaseIfInit(action, action && action->initWithDuration(duration, factorX, factorY));
}

void ScaleBy::startWithTarget(Node* target) {
    // Has to run first, as it reads the starting scale used below. A node at scale 2 with factor 3
    // then ends at 6.
    ScaleTo::startWithTarget(target);
    _endX = _startX * _factorX;
    _endY = _startY * _factorY;
}

ScaleBy* ScaleBy::clone() const {
    // Passes the factors, not _endX and _endY, which hold absolute scales once the action has
    // started.
    return ScaleBy::create(_duration, _factorX, _factorY);
}

ScaleBy* ScaleBy::reverse() const {
    if (_factorX == 0 || _factorY == 0) return nullptr; // a scale to nothing cannot be undone
    // The inverse factors undo the change: 2 is reversed by 0.5.
    return ScaleBy::create(_duration, 1 / _factorX, 1 / _factorY);
}

// --- RotateTo, RotateBy ----------------------------------------------------------------------

float RotateTo::shortestTurn(float from, float to) {
    float delta = std::fmod(to - from, 360.0f);
    if (delta > 180) delta -= 360;
    if (delta < -180) delta += 360;
    return delta;
}

RotateTo* RotateTo::create(float duration, float angle) {
    return create(duration, angle, angle);
}

RotateTo* RotateTo::create(float duration, float angleX, float angleY) {
    auto* action = new (std::nothrow) RotateTo();
    return autoreleaseIfInit(action, action && action->initWithDuration(duration, angleX, angleY));
}

bool RotateTo::initWithDuration(float duration, float angleX, float angleY) {
    _endX = angleX;
    _endY = angleY;
    return ActionInterval::initWithDuration(duration);
}

void RotateTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (!target) return;
    _startX = target->getRotationSkewX();
    _startY = target->getRotationSkewY();
    _deltaX = shortestTurn(_startX, _endX);
    _deltaY = shortestTurn(_startY, _endY);
}

void RotateTo::update(float t) {
    if (!_target) return;
    const float x = towards(_startX, turnEnd(_startX, _deltaX, _endX), t);
    const float y = towards(_startY, turnEnd(_startY, _deltaY, _endY), t);
    // Both axes go through the same arithmetic, so equal starts and ends give exactly equal angles
    // here and the comparison needs no tolerance.
    if (x == y) {
        _target->setRotation(x);
    } else {
        _target->setRotationSkewX(x);
        _target->setRotationSkewY(y);
    }
}

RotateTo* RotateTo::clone() const {
    // Copies the requested end angles; the deltas depend on the node and are worked out again when
    // the clone starts.
    return RotateTo::create(_duration, _endX, _endY);
}
RotateTo* RotateTo::reverse() const {
    return nullptr;
}

RotateBy* RotateBy::create(float duration, float delta) {
    return create(duration, delta, delta);
}

RotateBy* RotateBy::create(float duration, float deltaX, float deltaY) {
    auto* action = new (std::nothrow) RotateBy();
    return autoreleaseIfInit(action, action && action->initWithDuration(duration, deltaX, deltaY));
}

bool RotateBy::initWithDuration(float duration, float deltaX, float deltaY) {
    _deltaX = deltaX;
    _deltaY = deltaY;
    return ActionInterval::initWithDuration(duration);
}

void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (!target) return;
    _startX = target->getRotationSkewX();
    _startY = target->getRotationSkewY();
}

void RotateBy::update(float t) {
    if (!_target) return;
    // The delta is used in full, without shortestTurn, so 720 makes two whole turns.
    const float x = _startX + _deltaX * t;
    const float y = _startY + _deltaY * t;
    if (x == y) {
        _target->setRotation(x);
    } else {
        _target->setRotationSkewX(x);
        _target->setRotationSkewY(y);
    }
}

RotateBy* RotateBy::clone() const {
    return RotateBy::create(_duration, _deltaX, _deltaY);
}
RotateBy* RotateBy::reverse() const {
    // Negated deltas need no knowledge of the start, so this works before the action has run.
    return RotateBy::create(_duration, -_deltaX, -_deltaY);
}

// --- SkewTo ----------------------------------------------------------------------------------

SkewTo* SkewTo::create(float duration, float skewX, float skewY) {
    auto* action = new (std::nothrow) SkewTo();
    return autoreleaseIfInit(action, action && action->initWithDuration(duration, skewX, skewY));
}

bool SkewTo::initWithDuration(float duration, float skewX, float skewY) {
    _endX = skewX;
    _endY = skewY;
    return ActionInterval::initWithDuration(duration);
}

void SkewTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (!target) return;
    _startX = target->getSkewX();
    _startY = target->getSkewY();
    // Skew angles take the short way round too, just as in RotateTo.
    _deltaX = RotateTo::shortestTurn(_startX, _endX);
    _deltaY = RotateTo::shortestTurn(_startY, _endY);
}

void SkewTo::update(float t) {
    if (!_target) return;
    _target->setSkewX(towards(_startX, turnEnd(_startX, _deltaX, _endX), t));
    _target->setSkewY(towards(_startY, turnEnd(_startY, _deltaY, _endY), t));
}

SkewTo* SkewTo::clone() const {
    return SkewTo::create(_duration, _endX, _endY);
}
SkewTo* SkewTo::reverse() const {
    return nullptr;
}

} // namespace engine
