#pragma once
// The "instant" easing of a timeline segment: the segment's end value at its first step, held
// until the segment's time is over.

#include "engine/ActionEase.h"

namespace engine {
namespace ccb {

class EaseInstant : public ActionEase {
public:
    static EaseInstant* create(ActionInterval* action);

    std::string getDescription() const override { return "EaseInstant"; }
    void update(float t) override;
    EaseInstant* clone() const override;
    EaseInstant* reverse() const override;
};

} // namespace ccb
} // namespace engine
