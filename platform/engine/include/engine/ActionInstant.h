#pragma once
// An action that happens at once: its first step calls update(1) and it is done. Inside a
// sequence it fires when the sequence's time reaches its place.

#include "engine/Action.h"

namespace engine {

class ActionInstant : public FiniteTimeAction {
public:
    bool isDone() const override { return _done; }
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    void update(float t) override;

    ActionInstant* clone() const override = 0;
    ActionInstant* reverse() const override = 0;

protected:
    ActionInstant() = default;

    bool _done = false;
};

} // namespace engine
