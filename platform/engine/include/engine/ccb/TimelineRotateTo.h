#pragma once
// Rotation of a timeline segment: straight from the start angle to the end angle, without
// the engine's turn the short way round (a keyframe from 350 to 10 degrees turns back through
// 340 degrees, as the author drew it).

#include "engine/ActionInterval.h"

namespace engine {
namespace ccb {

class TimelineRotateTo : public ActionInterval {
public:
    enum class Axis { Both, SkewX, SkewY };

    static TimelineRotateTo* create(float duration, float angle, Axis axis = Axis::Both);
    bool init(float duration, float angle, Axis axis);

    std::string getDescription() const override { return "TimelineRotateTo"; }
    void startWithTarget(Node* target) override;
    void update(float t) override;
    TimelineRotateTo* clone() const override;
    TimelineRotateTo* reverse() const override; // none: a timeline segment has no way back

private:
    Axis _axis = Axis::Both;
    float _startAngle = 0;
    float _endAngle = 0;
};

} // namespace ccb
} // namespace engine
