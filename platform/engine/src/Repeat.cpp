/*
 * Wraps one action so that it plays a set number of times or without end. The counted form spreads
 * its own progress over all the runs and drives the inner action through update, while the endless
 * form passes frame time to the inner action's step. Both retain the inner action. Both also
 * compare _runSerial around calls into it and return at once if it changed, because such a call
 * can stop or restart the wrapper.
 */
#include "engine/Repeat.h"

#include <algorithm>
#include <cmath>

namespace engine {

// --- Repeat ----------------------------------------------------------------------------------

Repeat* Repeat::create(FiniteTimeAction* action, unsigned int times) {
    auto* repeat = new (std::nothrow) Repeat();
    return autoreleaseIfInit(repeat, repeat && repeat->init(action, times));
}

bool Repeat::init(FiniteTimeAction* action, unsigned int times) {
    if (!action) return false;
    assignRetained(_inner, action);
    _times = times;
    // A 2 second action repeated 3 times lasts 6 seconds. A negative inner duration counts as
    // zero.
    return initWithDuration(std::max(0.0f, action->getDuration()) * static_cast<float>(times));
}

Repeat::~Repeat() {
    safeRelease(_inner);
}

void Repeat::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _completed = 0;
    _innerRunning = _times > 0;
    if (_innerRunning) _inner->startWithTarget(target);
}

// update may already have stopped the inner action after runs without length, so _innerRunning
// keeps it from being stopped twice.
void Repeat::stop() {
    if (_innerRunning) {
        _innerRunning = false;
        _inner->stop();
    }
    ActionInterval::stop();
}

void Repeat::update(float t) {
    if (!_target || _times == 0) return;
    const unsigned int serial = _runSerial;
    const double runDuration = std::max(0.0f, _inner->getDuration());

    if (runDuration <= 0) {
        // Runs that take no time all happen at once.
        while (_completed < _times) {
            if (!_innerRunning) {
                _innerRunning = true;
                _inner->startWithTarget(_target);
            }
            _inner->update(1);
            if (serial != _runSerial) return;
            _innerRunning = false;
            _inner->stop();
            ++_completed;
        }
        return;
    }

    // Time in runs: 2.5 means halfway through the third run.
    const double runs = static_cast<double>(t) * _times;
    // Divided by the run length because runs counts in runs, not seconds. A boundary missed by a
    // rounding error still counts as reached.
    const double epsilon = reachEpsilon(_duration) / runDuration;
    // Closes every finished run but the last, which stop() ends. With _times 3 and t 0.8, runs is
    // 2.4: two runs are closed and local below becomes 0.4.
    while (_completed + 1 < _times && runs + epsilon >= _completed + 1) {
        _inner->update(1);
        if (serial != _runSerial) return;
        _inner->stop();
        ++_completed;
        _inner->startWithTarget(_target);
        if (serial != _runSerial) return;
    }
    double local = runs - _completed;
    if (runs + epsilon >= _times) local = std::max(local, 1.0);
    // Runs before the last are capped at 1 and runs after the first are floored at 0. The outer
    // ends stay open, so a t beyond 0..1 still reaches the inner action as overshoot.
    if (_completed + 1 < _times) local = std::min(local, 1.0);
    if (_completed > 0) local = std::max(local, 0.0);
    _inner->update(static_cast<float>(local));
}

Repeat* Repeat::clone() const {
    FiniteTimeAction* copy = _inner->clone();
    return copy ? Repeat::create(copy, _times) : nullptr;
}

Repeat* Repeat::reverse() const {
    FiniteTimeAction* back = _inner->reverse();
    return back ? Repeat::create(back, _times) : nullptr;
}

// --- RepeatForever ---------------------------------------------------------------------------

RepeatForever* RepeatForever::create(ActionInterval* action) {
    auto* repeat = new (std::nothrow) RepeatForever();
    return autoreleaseIfInit(repeat, repeat && repeat->init(action));
}

bool RepeatForever::init(ActionInterval* action) {
    if (!action) return false;
    assignRetained(_inner, action);
    return initWithDuration(0);
}

RepeatForever::~RepeatForever() {
    safeRelease(_inner);
}

void RepeatForever::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _inner->startWithTarget(target);
}

void RepeatForever::stop() {
    _inner->stop();
    ActionInterval::stop();
}

void RepeatForever::step(float dt) {
    if (!_target) return;
    _firstTick = false;
    const unsigned int serial = _runSerial;
    _inner->step(dt);
    if (serial != _runSerial || !_inner->isDone()) return;

    const float runDuration = _inner->getDuration();
    float leftover = _inner->getElapsed() - runDuration;
    _inner->stop();
    _inner->startWithTarget(_target);
    if (serial != _runSerial || runDuration <= 0) return; // a run without length runs once a frame
    // After a long frame whole runs are skipped, not replayed: a leftover of 1.2 with a run of 0.5
    // becomes 0.2.
    if (leftover > runDuration) leftover = std::fmod(leftover, runDuration);
    if (leftover > 0) _inner->step(leftover);
}

RepeatForever* RepeatForever::clone() const {
    ActionInterval* copy = _inner->clone();
    return copy ? RepeatForever::create(copy) : nullptr;
}

RepeatForever* RepeatForever::reverse() const {
    ActionInterval* back = _inner->reverse();
    return back ? RepeatForever::create(back) : nullptr;
}

} // namespace engine
