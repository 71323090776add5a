/*
 * Keeps the clock of a timed action: step adds dt to the elapsed time and passes update the share
 * of the duration gone, from 0 to 1.
 */
#include "engine/ActionInterval.h"

#include <algorithm>

namespace engine {

bool ActionInterval::initWithDuration(float duration) {
    _duration = std::max(0.0f, duration);
    _elapsed = 0;
    _firstTick = true;
    return true;
}

bool ActionInterval::isDone() const {
    return !_firstTick && _elapsed + kTimeEpsilon >= _duration;
}

void ActionInterval::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    _elapsed = 0;
    _firstTick = true;
}

void ActionInterval::step(float dt) {
    if (_firstTick) {
        _firstTick = false;
        _elapsed = 0;
    }
    _elapsed += dt;
    update(progress());
}

float ActionInterval::progress() const {
    // A zero duration counts as complete at once, which also keeps the division below from
    // dividing by zero.
    if (_duration <= 0 || _elapsed + kTimeEpsilon >= _duration) return 1.0f;
    return static_cast<float>(std::max(0.0, _elapsed / _duration));
}

} // namespace engine
