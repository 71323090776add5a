#pragma once
// A strip `stroke` wide along a polyline: two vertices per point, vertices[2i] on the left of the
// direction of travel and vertices[2i + 1] on the right, for the points from offset to count.
// End points use their segment's normal; inner points the bisector of their two segments'
// normals, lengthened so the strip keeps its width across the turn (at most 4 times, for sharp
// turns). A point that doubles back uses its outgoing segment's normal.

#include "engine/Math.h"

namespace engine {

void vertexLineToPolygon(const Vec2* points, float stroke, Vec2* vertices, unsigned int offset,
                         unsigned int count);

} // namespace engine
