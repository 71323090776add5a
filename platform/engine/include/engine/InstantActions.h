#pragma once
// The standard instant actions: visibility, removal, placement and function calls.

#include <functional>

#include "engine/ActionInstant.h"
#include "engine/Math.h"

namespace engine {

class Show : public ActionInstant {
public:
    static Show* create();
    void update(float t) override;
    Show* clone() const override;
    ActionInstant* reverse() const override; // a Hide
};

class Hide : public ActionInstant {
public:
    static Hide* create();
    void update(float t) override;
    Hide* clone() const override;
    ActionInstant* reverse() const override; // a Show
};

class ToggleVisibility : public ActionInstant {
public:
    static ToggleVisibility* create();
    void update(float t) override;
    ToggleVisibility* clone() const override;
    ToggleVisibility* reverse() const override;
};

// Removes the target from its parent (with cleanup by default, which also stops the target's
// actions, this one included).
class RemoveSelf : public ActionInstant {
public:
    static RemoveSelf* create(bool cleanup = true);
    bool init(bool cleanup);
    void update(float t) override;
    RemoveSelf* clone() const override;
    RemoveSelf* reverse() const override;

protected:
    bool _cleanup = true;
};

class Place : public ActionInstant {
public:
    static Place* create(const Vec2& position);
    bool init(const Vec2& position);
    void update(float t) override;
    Place* clone() const override;
    Place* reverse() const override;

protected:
    Vec2 _position;
};

// Calls a function. The function may stop or run actions on any node, its own target and
// this very action included.
class CallFunc : public ActionInstant {
public:
    static CallFunc* create(const std::function<void()>& function);
    bool init(const std::function<void()>& function);
    void update(float t) override;
    virtual void execute();
    CallFunc* clone() const override;
    CallFunc* reverse() const override;

protected:
    std::function<void()> _function;
};

// Calls a function with the node that runs the action.
class CallFuncN : public CallFunc {
public:
    static CallFuncN* create(const std::function<void(Node*)>& function);
    bool init(const std::function<void(Node*)>& function);
    void execute() override;
    CallFuncN* clone() const override;
    CallFuncN* reverse() const override;

protected:
    std::function<void(Node*)> _functionN;
};

} // namespace engine
