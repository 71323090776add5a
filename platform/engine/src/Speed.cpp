/*
 * Wraps an interval action and scales the time it is given; starting, stopping and the finished
 * test are passed on to the inner action, which keeps the progress.
 */
#include "engine/Speed.h"

namespace engine {

Speed* Speed::create(ActionInterval* action, float speed) {
    auto* wrapper = new (std::nothrow) Speed();
    return autoreleaseIfInit(wrapper, wrapper && wrapper->init(action, speed));
}

bool Speed::init(ActionInterval* action, float speed) {
    // Refusing null here and in setInnerAction is what lets the other methods use _inner without
    // checking it.
    if (!action) return false;
    assignRetained(_inner, action);
    _speed = speed;
    return true;
}

Speed::~Speed() {
    safeRelease(_inner);
}

void Speed::setInnerAction(ActionInterval* action) {
    if (!action || action == _inner) return;
    assignRetained(_inner, action);
}

bool Speed::isDone() const {
    return _inner->isDone();
}

void Speed::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    _inner->startWithTarget(target);
}

void Speed::stop() {
    _inner->stop();
    Action::stop();
}

void Speed::step(float dt) {
    // At speed 2 a step of 0.1 advances the inner action by 0.2. Without a target nothing
    // advances.
    if (_target) _inner->step(dt * _speed);
}

Speed* Speed::clone() const {
    ActionInterval* copy = _inner->clone();
    return copy ? Speed::create(copy, _speed) : nullptr;
}

Speed* Speed::reverse() const {
    ActionInterval* back = _inner->reverse();
    return back ? Speed::create(back, _speed) : nullptr;
}

} // namespace engine
