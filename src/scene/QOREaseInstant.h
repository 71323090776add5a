#pragma once
// Easing type 0 of a timeline keyframe: the segment jumps to its end value at its first step and
// holds it until the segment's time is over.

#include "engine/ActionEase.h"

class QOREaseInstant : public engine::ActionEase {
public:
    static QOREaseInstant* create(engine::ActionInterval* action);

    std::string getDescription() const override { return "QOREaseInstant"; }
    void update(float t) override;
    QOREaseInstant* clone() const override;
    QOREaseInstant* reverse() const override;
};
