/*
 * Moves a node along a line, a row of hops or a cubic Bezier curve. startWithTarget records the
 * target's position and has to run before update, which computes the position for progress t from
 * that record instead of stepping from the last frame. The By variants also shift _start by
 * whatever else moved the node since the last update, so several can run on one node at once.
 * BezierTo turns its absolute points into offsets at the start and reuses the update of BezierBy.
 */
#include "engine/MotionActions.h"

#include <cmath>

#include "engine/Node.h"

namespace engine {

// --- MoveBy ----------------------------------------------------------------------------------

MoveBy* MoveBy::create(float duration, const Vec2& delta) {
    // The nothrow new yields null when memory runs out; the && then skips initWithDuration and
    // passes false on to autoreleaseIfInit. The other create methods here follow the same pattern.
    auto* action = new (std::nothrow) MoveBy();
    return autoreleaseIfInit(action, action && action->initWithDuration(duration, delta));
}

bool MoveBy::initWithDuration(float duration, const Vec2& delta) {
    _delta = delta;
    return ActionInterval::initWithDuration(duration);
}

void MoveBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (target) _previous = _start = target->getPosition();
}

void MoveBy::update(float t) {
    if (!_target) return;
    // With _start.x 0 and _delta.x 100, t = 0.25 puts the node at 25; if something else moves it
    // to 35, the 10 goes into _start and t = 0.5 gives 10 + 50 = 60.
    _start += _target->getPosition() - _previous; // someone else moved it meanwhile
    const Vec2 position = _start + _delta * t;
    _target->setPosition(position);
    _previous = position;
}

MoveBy* MoveBy::clone() const {
    return MoveBy::create(_duration, _delta);
}
MoveBy* MoveBy::reverse() const {
    return MoveBy::create(_duration, -_delta);
}

// --- MoveTo ----------------------------------------------------------------------------------

MoveTo* MoveTo::create(float duration, const Vec2& position) {
    auto* action = new (std::nothrow) MoveTo();
    return autoreleaseIfInit(action, action && action->initWithDuration(duration, position));
}

bool MoveTo::initWithDuration(float duration, const Vec2& position) {
    _end = position;
    return ActionInterval::initWithDuration(duration);
}

void MoveTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (target) _start = target->getPosition();
}

void MoveTo::update(float t) {
    if (!_target) return;
    // At t = 1 the stored end is used as it is, since _start + (_end - _start) can miss it by a
    // rounding error. Moves made by others in the meantime are overwritten, unlike in MoveBy.
    _target->setPosition(t == 1 ? _end : _start + (_end - _start) * t);
}

MoveTo* MoveTo::clone() const {
    return MoveTo::create(_duration, _end);
}
// The way back depends on where the target stood at the start, which the settings do not hold, so
// callers get null and must check for it.
MoveTo* MoveTo::reverse() const {
    return nullptr;
}

// --- JumpBy ----------------------------------------------------------------------------------

JumpBy* JumpBy::create(float duration, const Vec2& delta, float height, int jumps) {
    auto* action = new (std::nothrow) JumpBy();
    return autoreleaseIfInit(action, action && action->initWithDuration(duration, delta, height, jumps));
}

bool JumpBy::initWithDuration(float duration, const Vec2& delta, float height, int jumps) {
    if (jumps < 1) return false;
    _delta = delta;
    _height = height;
    _jumps = jumps;
    return ActionInterval::initWithDuration(duration);
}

void JumpBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (target) _previous = _start = target->getPosition();
}

void JumpBy::update(float t) {
    if (!_target) return;
    // Each hop is the parabola 4·h·f·(1 - f) over its fraction f.
    const float hop = std::fmod(t * static_cast<float>(_jumps), 1.0f);
    // For a height of 100 and 2 jumps, t = 0.25 gives hop 0.5 and 100 * 4 * 0.5 * 0.5 = 100, the
    // top of the first hop. At t = 1 fmod returns 0, so the hop term vanishes and the node lands
    // on the delta.
    const float y = _height * 4 * hop * (1 - hop) + _delta.y * t;
    const float x = _delta.x * t;
    _start += _target->getPosition() - _previous;
    const Vec2 position = _start + Vec2(x, y);
    _target->setPosition(position);
    _previous = position;
}

JumpBy* JumpBy::clone() const {
    return JumpBy::create(_duration, _delta, _height, _jumps);
}
JumpBy* JumpBy::reverse() const {
    return JumpBy::create(_duration, -_delta, _height, _jumps);
}

// --- BezierBy, BezierTo ----------------------------------------------------------------------

float BezierBy::bezierAt(float a, float b, float c, float d, float t) {
    const float u = 1 - t;
    return u * u * u * a + 3 * t * u * u * b + 3 * t * t * u * c + t * t * t * d;
}

BezierBy* BezierBy::create(float duration, const BezierConfig& config) {
    auto* action = new (std::nothrow) BezierBy();
    return autoreleaseIfInit(action, action && action->initWithDuration(duration, config));
}

bool BezierBy::initWithDuration(float duration, const BezierConfig& config) {
    _config = config;
    return ActionInterval::initWithDuration(duration);
}

void BezierBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (target) _previous = _start = target->getPosition();
}

void BezierBy::update(float t) {
    if (!_target) return;
    const float x = bezierAt(0, _config.controlPoint1.x, _config.controlPoint2.x, _config.endPosition.x, t);
    const float y = bezierAt(0, _config.controlPoint1.y, _config.controlPoint2.y, _config.endPosition.y, t);
    _start += _target->getPosition() - _previous;
    const Vec2 position = _start + Vec2(x, y);
    _target->setPosition(position);
    _previous = position;
}

BezierBy* BezierBy::clone() const {
    return BezierBy::create(_duration, _config);
}

BezierBy* BezierBy::reverse() const {
    // The same path walked from its end: control points swap and are seen from the end.
    BezierConfig back;
    // An end of (100, 0) with controls (20, 50) and (80, 50) becomes an end of (-100, 0) with
    // controls (-20, 50) and (-80, 50).
    back.endPosition = -_config.endPosition;
    back.controlPoint1 = _config.controlPoint2 - _config.endPosition;
    back.controlPoint2 = _config.controlPoint1 - _config.endPosition;
    return BezierBy::create(_duration, back);
}

BezierTo* BezierTo::create(float duration, const BezierConfig& config) {
    auto* action = new (std::nothrow) BezierTo();
    return autoreleaseIfInit(action, action && action->initWithDuration(duration, config));
}

bool BezierTo::initWithDuration(float duration, const BezierConfig& config) {
    _toConfig = config;
    return BezierBy::initWithDuration(duration, config);
}

void BezierTo::startWithTarget(Node* target) {
    // The base call comes first because it sets the _start that the absolute points are made
    // relative to. Reading them from _toConfig rather than _config lets the action start again
    // from another place.
    BezierBy::startWithTarget(target);
    _config.controlPoint1 = _toConfig.controlPoint1 - _start;
    _config.controlPoint2 = _toConfig.controlPoint2 - _start;
    _config.endPosition = _toConfig.endPosition - _start;
}

BezierTo* BezierTo::clone() const {
    // _config may already hold offsets from an earlier start, so the copy is made from the
    // absolute points.
    return BezierTo::create(_duration, _toConfig);
}
BezierTo* BezierTo::reverse() const {
    return nullptr;
}

} // namespace engine
