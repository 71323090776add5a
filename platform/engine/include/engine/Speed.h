#pragma once
// Runs an interval action at a rate: each step hands the inner action dt · speed, so at speed
// r it ends r times sooner. The rate may change while it runs (0 holds the action).

#include "engine/ActionInterval.h"

namespace engine {

class Speed : public Action {
public:
    static Speed* create(ActionInterval* action, float speed);
    bool init(ActionInterval* action, float speed);
    ~Speed() override;

    float getSpeed() const { return _speed; }
    void setSpeed(float speed) { _speed = speed; }
    ActionInterval* getInnerAction() const { return _inner; }
    void setInnerAction(ActionInterval* action);

    std::string getDescription() const override { return "Speed"; }
    bool isDone() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    Speed* clone() const override;
    Speed* reverse() const override;

protected:
    ActionInterval* _inner = nullptr;
    float _speed = 1;
};

} // namespace engine
