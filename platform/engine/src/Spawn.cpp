/*
 * Runs several actions side by side on one target, lasting as long as the longest. Starting the
 * spawn starts every child, update converts the overall progress into each child's own, and a
 * shorter child is finished and stopped as soon as its time is up. _running marks the children
 * that still need updates and a stop. Calls into children may end or restart the spawn itself, so
 * the loops compare _runSerial afterwards and leave if it changed.
 */
#include "engine/Spawn.h"

#include <algorithm>

#include "engine/DelayTime.h"
#include "engine/Sequence.h"

namespace engine {

Spawn* Spawn::create(const Vector<FiniteTimeAction*>& actions) {
    auto* spawn = new (std::nothrow) Spawn();
    return autoreleaseIfInit(spawn, spawn && spawn->init(actions));
}

Spawn* Spawn::create(std::initializer_list<FiniteTimeAction*> actions) {
    Vector<FiniteTimeAction*> list;
    for (FiniteTimeAction* action : actions)
        list.pushBack(action);
    return create(list);
}

bool Spawn::init(const Vector<FiniteTimeAction*>& actions) {
    _actions.clear();
    // Starting from zero means an empty list, or one with only negative lengths, gives a spawn of
    // length zero.
    float longest = 0;
    for (FiniteTimeAction* action : actions) {
        if (!action) continue;
        _actions.pushBack(action);
        longest = std::max(longest, action->getDuration());
    }
    _running.assign(_actions.size(), false);
    return initWithDuration(longest);
}

void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    const unsigned int serial = _runSerial;
    for (size_t i = 0; i < _actions.size(); ++i) {
        // Marked before the call, so that a stop made from inside the child's start still reaches
        // this child.
        _running[i] = true;
        _actions.at(i)->startWithTarget(target);
        if (serial != _runSerial) return;
    }
}

void Spawn::stop() {
    for (size_t i = 0; i < _actions.size(); ++i) {
        if (!_running[i]) continue;
        // Cleared before the call, so a nested stop can't stop the same child twice.
        _running[i] = false;
        _actions.at(i)->stop();
    }
    ActionInterval::stop();
}

void Spawn::update(float t) {
    if (!_target) return;
    const unsigned int serial = _runSerial;
    const double duration = _duration;
    const double time = static_cast<double>(t) * duration;
    const double epsilon = reachEpsilon(duration);
    for (size_t i = 0; i < _actions.size(); ++i) {
        if (!_running[i]) continue;
        FiniteTimeAction* child = _actions.at(i);
        const double childDuration = std::max(0.0f, child->getDuration());
        const bool longest = childDuration >= duration;
        // The longest children take t unchanged, including values beyond 0 to 1, and are not
        // finished here; stop() ends them.
        if (longest && childDuration > 0) {
            child->update(t);
        } else if (childDuration <= 0 || time + epsilon >= childDuration) {
            _running[i] = false;
            child->update(1);
            if (serial != _runSerial) return;
            child->stop();
        } else {
            // In a spawn of length 2, t = 0.1 is time 0.2, so a child of length 0.5 gets 0.4. From
            // t = 0.25 on it takes the branch above once and is then skipped.
            child->update(static_cast<float>(time / childDuration));
        }
        if (serial != _runSerial) return;
    }
}

Spawn* Spawn::clone() const {
    Vector<FiniteTimeAction*> copies;
    for (FiniteTimeAction* action : _actions)
        copies.pushBack(action->clone());
    return Spawn::create(copies);
}

Spawn* Spawn::reverse() const {
    // Played backwards, a child shorter than the spawn runs at the end: it waits first.
    Vector<FiniteTimeAction*> reversed;
    for (FiniteTimeAction* action : _actions) {
        FiniteTimeAction* back = action->reverse();
        if (!back) continue;
        // With lengths 2 and 0.5, the shorter child waits 1.5 and so ends together with the longer
        // one.
        const float wait = _duration - action->getDuration();
        if (wait > 0) back = Sequence::create(DelayTime::create(wait), back);
        reversed.pushBack(back);
    }
    return Spawn::create(reversed);
}

} // namespace engine
