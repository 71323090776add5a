#pragma once
// Waits: an interval action that changes nothing.

#include "engine/ActionInterval.h"

namespace engine {

class DelayTime : public ActionInterval {
public:
    static DelayTime* create(float duration);
    std::string getDescription() const override { return "DelayTime"; }
    void update(float) override {}
    DelayTime* clone() const override;
    DelayTime* reverse() const override;
};

} // namespace engine
