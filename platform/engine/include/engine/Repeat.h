#pragma once
// Repetition: Repeat runs its action a number of times (its duration is the sum), restarting
// it with startWithTarget after each run; RepeatForever never ends and carries the time left
// over at the end of a run into the next one.

#include "engine/ActionInterval.h"

namespace engine {

class Repeat : public ActionInterval {
public:
    static Repeat* create(FiniteTimeAction* action, unsigned int times);
    bool init(FiniteTimeAction* action, unsigned int times);
    ~Repeat() override;

    FiniteTimeAction* getInnerAction() const { return _inner; }
    unsigned int getTimes() const { return _times; }

    std::string getDescription() const override { return "Repeat"; }
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    Repeat* clone() const override;
    Repeat* reverse() const override;

protected:
    FiniteTimeAction* _inner = nullptr;
    unsigned int _times = 0;
    unsigned int _completed = 0; // runs finished since the start
    bool _innerRunning = false;
};

class RepeatForever : public ActionInterval {
public:
    static RepeatForever* create(ActionInterval* action);
    bool init(ActionInterval* action);
    ~RepeatForever() override;

    ActionInterval* getInnerAction() const { return _inner; }
    void setInnerAction(ActionInterval* action) { assignRetained(_inner, action); }

    std::string getDescription() const override { return "RepeatForever"; }
    bool isDone() const override { return false; }
    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    void update(float) override {}
    RepeatForever* clone() const override;
    RepeatForever* reverse() const override;

protected:
    ActionInterval* _inner = nullptr;
};

} // namespace engine
