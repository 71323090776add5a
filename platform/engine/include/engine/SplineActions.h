#pragma once
// A cardinal spline through a list of control points over a duration: each segment between two
// neighbouring points takes an equal share of the time, and its tangents are the chords of the
// points on either side, scaled by (1 - tension) / 2. Tension 0 gives the Catmull-Rom spline;
// the end points are repeated so that the curve starts and ends on them.
//
// A "To" action: it sets the node's position on the curve, whatever else moved it meanwhile,
// and lands exactly on the last point. One point holds the node there for the duration.

#include <vector>

#include "engine/ActionInterval.h"
#include "engine/Math.h"

namespace engine {

class CardinalSplineTo : public ActionInterval {
public:
    // None without points.
    static CardinalSplineTo* create(float duration, const std::vector<Vec2>& points, float tension);
    bool initWithDuration(float duration, const std::vector<Vec2>& points, float tension);
    std::string getDescription() const override { return "CardinalSplineTo"; }
    void update(float t) override;
    CardinalSplineTo* clone() const override;
    // The same curve run from its last point back to its first.
    CardinalSplineTo* reverse() const override;

    const std::vector<Vec2>& getPoints() const { return _points; }
    float getTension() const { return _tension; }

    // The curve's point at the normalised time t (clamped to 0..1); points must not be empty.
    static Vec2 pointAt(const std::vector<Vec2>& points, float tension, float t);

protected:
    std::vector<Vec2> _points;
    float _tension = 0;
};

} // namespace engine
