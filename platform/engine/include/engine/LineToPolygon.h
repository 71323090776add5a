#pragma once
// Widens a polyline into a triangle strip: two vertices per point, the left one first (left of
// the direction of travel), so that the strip p0L p0R p1L p1R ... never twists.
//
// Rule, with h = width / 2 and left(v) = (-v.y, v.x):
// - every segment has a unit direction; a segment of zero length takes the direction of the
//   nearest longer segment before it, else after it, else (1, 0);
// - the first point is offset by left(first direction) × h, the last by left(last direction) × h;
// - an inner point is offset along the left normal of the sum of its two directions (the corner's
//   bisector), lengthened so that both sides of the corner keep distance h from the line (a miter),
//   but at most to 2h; a corner that turns straight back uses the incoming segment's normal.
// Nothing is written for fewer than 2 points.

#include "engine/Math.h"

namespace engine {

void lineToPolygon(const Vec2* points, int count, float width, Vec2* vertices);

} // namespace engine
