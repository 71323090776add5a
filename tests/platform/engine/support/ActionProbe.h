#pragma once
// An interval action that changes nothing and records what the action system does to it. The
// log is shared, so a probe freed after the test body (by the director's reset) still has it.

#include <memory>
#include <vector>

#include "engine/ActionInterval.h"

namespace enginetest {

struct ProbeLog {
    std::vector<float> updates; // every t it was updated with
    int starts = 0;
    int stops = 0;
    int alive = 0; // probes not yet freed
};

class ProbeAction : public engine::ActionInterval {
public:
    static ProbeAction* create(float duration, const std::shared_ptr<ProbeLog>& log) {
        auto* probe = new (std::nothrow) ProbeAction();
        probe->_log = log;
        ++log->alive;
        return engine::autoreleaseIfInit(probe, probe->initWithDuration(duration));
    }
    ~ProbeAction() override { --_log->alive; }

    void startWithTarget(engine::Node* target) override {
        ActionInterval::startWithTarget(target);
        ++_log->starts;
    }
    void stop() override {
        ++_log->stops;
        ActionInterval::stop();
    }
    void update(float t) override { _log->updates.push_back(t); }
    float lastT() const { return _log->updates.empty() ? -1.0f : _log->updates.back(); }

    ProbeAction* clone() const override { return create(_duration, _log); }
    ProbeAction* reverse() const override { return create(_duration, _log); }

private:
    std::shared_ptr<ProbeLog> _log;
};

} // namespace enginetest
