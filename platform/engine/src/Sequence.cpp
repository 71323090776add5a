#include "engine/Sequence.h"

#include <algorithm>

namespace engine {

Sequence* Sequence::create(const Vector<FiniteTimeAction*>& actions) {
    auto* sequence = new (std::nothrow) Sequence();
    return autoreleaseIfInit(sequence, sequence && sequence->init(actions));
}

Sequence* Sequence::create(std::initializer_list<FiniteTimeAction*> actions) {
    Vector<FiniteTimeAction*> list;
    list.reserve(actions.size()); // timelines make sequences by the hundred a second
    for (FiniteTimeAction* action : actions)
        list.pushBack(action);
    return create(list);
}

bool Sequence::init(const Vector<FiniteTimeAction*>& actions) {
    _actions.clear();
    _starts.clear();
    _actions.reserve(actions.size());
    _starts.reserve(actions.size());
    double total = 0;
    for (FiniteTimeAction* action : actions) {
        if (!action) continue;
        _actions.pushBack(action);
        _starts.push_back(total);
        total += std::max(0.0f, action->getDuration());
    }
    _states.assign(_actions.size(), ChildState::Idle);
    return initWithDuration(static_cast<float>(total));
}

void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    std::fill(_states.begin(), _states.end(), ChildState::Idle);
    _current = 0;
}

void Sequence::stop() {
    // Stopped children are Finished; only a child still running needs its stop.
    for (size_t i = 0; i < _actions.size(); ++i) {
        if (_states[i] == ChildState::Started) {
            _states[i] = ChildState::Finished;
            _actions.at(i)->stop();
        }
    }
    ActionInterval::stop();
}

void Sequence::startChild(size_t index) {
    if (_states[index] != ChildState::Idle) return;
    _states[index] = ChildState::Started;
    _actions.at(index)->startWithTarget(_target);
}

void Sequence::finishChild(size_t index) {
    _states[index] = ChildState::Finished;
    FiniteTimeAction* child = _actions.at(index);
    child->update(1);
    child->stop();
}

void Sequence::update(float t) {
    const size_t count = _actions.size();
    if (count == 0 || !_target) return;
    const unsigned int serial = _runSerial;
    const double duration = _duration;
    const double time = static_cast<double>(t) * duration;
    const double epsilon = reachEpsilon(duration);

    // The child the time is in: the last one whose start has been reached.
    size_t found = 0;
    for (size_t i = 1; i < count && time + epsilon >= _starts[i]; ++i)
        found = i;

    if (found < _current) {
        // Turned back: undo the children after the new position, latest first. A finished
        // child gets its target back rather than a new start, so it keeps the start values it
        // read when the time first reached it.
        for (size_t i = _current; i > found; --i) {
            if (_states[i] == ChildState::Idle) continue;
            FiniteTimeAction* child = _actions.at(i);
            if (_states[i] == ChildState::Finished) child->setTarget(_target);
            _states[i] = ChildState::Idle;
            if (child->getDuration() > 0) child->update(0);
            if (serial != _runSerial) return;
            child->stop();
        }
        if (_states[found] == ChildState::Finished && _actions.at(found)->getDuration() > 0) {
            _actions.at(found)->setTarget(_target);
            _states[found] = ChildState::Started;
        }
    }
    _current = found;

    // Children the time has passed (several when one step jumps over them).
    for (size_t i = 0; i < found; ++i) {
        if (_states[i] == ChildState::Finished) continue;
        startChild(i);
        if (serial != _runSerial) return;
        finishChild(i);
        if (serial != _runSerial) return;
    }

    FiniteTimeAction* child = _actions.at(found);
    const double childDuration = std::max(0.0f, child->getDuration());
    if (childDuration <= 0) {
        // An instant (or zero-length) child fires once.
        if (_states[found] == ChildState::Finished) return;
        startChild(found);
        if (serial != _runSerial) return;
        finishChild(found);
        return;
    }
    double local = (time - _starts[found]) / childDuration;
    if (time + epsilon >= _starts[found] + childDuration) local = std::max(local, 1.0);
    if (found > 0) local = std::max(local, 0.0);
    if (found + 1 < count) local = std::min(local, 1.0);
    startChild(found);
    if (serial != _runSerial) return;
    child->update(static_cast<float>(local));
}

Sequence* Sequence::clone() const {
    Vector<FiniteTimeAction*> copies;
    for (FiniteTimeAction* action : _actions)
        copies.pushBack(action->clone());
    return Sequence::create(copies);
}

Sequence* Sequence::reverse() const {
    Vector<FiniteTimeAction*> reversed;
    for (auto it = _actions.data().rbegin(); it != _actions.data().rend(); ++it)
        reversed.pushBack((*it)->reverse());
    return Sequence::create(reversed);
}

} // namespace engine
