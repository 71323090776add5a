/*
 * Moves a node along a smooth curve through a list of points. update passes its progress to
 * pointAt, which picks a segment and blends its two ends with tangents taken from the neighbouring
 * points.
 */
#include "engine/SplineActions.h"

#include <algorithm>
#include <cmath>

#include "engine/Node.h"

namespace engine {

CardinalSplineTo* CardinalSplineTo::create(float duration, const std::vector<Vec2>& points, float tension) {
    auto* action = new (std::nothrow) CardinalSplineTo();
    return autoreleaseIfInit(action, action && action->initWithDuration(duration, points, tension));
}

bool CardinalSplineTo::initWithDuration(float duration, const std::vector<Vec2>& points, float tension) {
    if (points.empty()) return false;
    _points = points;
    _tension = tension;
    return ActionInterval::initWithDuration(duration);
}

Vec2 CardinalSplineTo::pointAt(const std::vector<Vec2>& points, float tension, float t) {
    const size_t n = points.size();
    // A lone point has no segment, and n - 2 below would wrap around.
    if (n == 1) return points[0];
    t = std::min(std::max(t, 0.0f), 1.0f);
    if (t == 1) return points[n - 1];
    const float segments = static_cast<float>(n - 1);
    // Each segment gets an equal share of the time, whatever its length. With 5 points, t = 0.6
    // gives 2.4, so i = 2 and u = 0.4. The cap keeps i + 1 in range if rounding reaches the last
    // point.
    const size_t i = std::min(static_cast<size_t>(std::floor(t * segments)), n - 2);
    const float u = t * segments - static_cast<float>(i);
    // At either end the missing neighbour is replaced by the end point itself.
    const Vec2& p0 = points[i == 0 ? 0 : i - 1];
    const Vec2& p1 = points[i];
    const Vec2& p2 = points[i + 1];
    const Vec2& p3 = points[std::min(i + 2, n - 1)];
    // Tension 0 gives factor 0.5, the Catmull-Rom curve; tension 1 gives zero tangents, so the
    // path becomes straight lines.
    const float s = (1 - tension) / 2;
    const Vec2 m1 = (p2 - p0) * s;
    const Vec2 m2 = (p3 - p1) * s;
    // Cubic Hermite basis between p1 and p2.
    const float u2 = u * u;
    const float u3 = u2 * u;
    const float h00 = 2 * u3 - 3 * u2 + 1;
    const float h10 = u3 - 2 * u2 + u;
    const float h01 = -2 * u3 + 3 * u2;
    const float h11 = u3 - u2;
    return p1 * h00 + m1 * h10 + p2 * h01 + m2 * h11;
}

void CardinalSplineTo::update(float t) {
    if (!_target) return;
    _target->setPosition(pointAt(_points, _tension, t));
}

CardinalSplineTo* CardinalSplineTo::clone() const {
    return CardinalSplineTo::create(_duration, _points, _tension);
}

CardinalSplineTo* CardinalSplineTo::reverse() const {
    std::vector<Vec2> reversed(_points.rbegin(), _points.rend());
    return CardinalSplineTo::create(_duration, reversed, _tension);
}

} // namespace engine
