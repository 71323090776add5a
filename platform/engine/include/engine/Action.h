#pragma once
// The root of the action system: something that changes a node over time, stepped by the
// action manager (ActionManager.h) once per frame while it runs on its target.
//
// Life of an action run on a node: the manager calls startWithTarget(node) when the action is
// added, step(dt) on every frame that follows (not on the frame it was added if the manager was
// already stepping), and stop() when it is done or removed. After stop() the action has no
// target; containers check that to notice that something they ran stopped them meanwhile.
//
// FiniteTimeAction is in this header as well: it only adds the duration that every
// composable action (sequences, spawns, repeats, easings) works with.

#include <new>
#include <string>

#include "engine/Ref.h"

namespace engine {

class Node;

class Action : public Ref {
public:
    static constexpr int INVALID_TAG = -1;

    virtual std::string getDescription() const { return "Action"; }

    virtual Action* clone() const = 0;
    virtual Action* reverse() const = 0;

    virtual bool isDone() const { return true; }
    virtual void startWithTarget(Node* target);
    virtual void stop();
    // dt is the frame's time (seconds, already scaled by the scheduler's time scale).
    virtual void step(float dt);
    // t is the normalised time: 0 at the start, 1 at the end; easing may push it beyond.
    virtual void update(float t);

    Node* getTarget() const { return _target; }
    void setTarget(Node* target) { _target = target; }
    Node* getOriginalTarget() const { return _originalTarget; }
    void setOriginalTarget(Node* target) { _originalTarget = target; }

    int getTag() const { return _tag; }
    void setTag(int tag) { _tag = tag; }

protected:
    Action() = default;

    Node* _originalTarget = nullptr; // the node it was started on (kept after stop)
    Node* _target = nullptr;         // the node it acts on while it runs; none after stop
    int _tag = INVALID_TAG;
    // Changes with every start and stop, so a container that calls out (a call-function) can
    // tell afterwards whether it was stopped or restarted meanwhile.
    unsigned int _runSerial = 0;
};

class FiniteTimeAction : public Action {
public:
    float getDuration() const { return _duration; }
    void setDuration(float duration) { _duration = duration; }

    FiniteTimeAction* clone() const override = 0;
    FiniteTimeAction* reverse() const override = 0;

protected:
    FiniteTimeAction() = default;

    float _duration = 0;
};

// The tail of every create(): autoreleases the action when its initialiser succeeded, frees
// it otherwise. Usage: `auto* a = new (std::nothrow) X(); return autoreleaseIfInit(a, a && a->init(...));`
template <typename T> T* autoreleaseIfInit(T* action, bool initialised) {
    if (action && initialised) {
        action->autorelease();
        return action;
    }
    delete action;
    return nullptr;
}

} // namespace engine
