/*
 * Widens a polyline into pairs of vertices: every point gives one vertex on each side, half a
 * stroke away along the local normal, with mitred joints between segments.
 */
#include "engine/LineToPolygon.h"

#include <algorithm>

namespace engine {

namespace {
Vec2 normalOf(const Vec2& from, const Vec2& to) {
    const Vec2 d = (to - from).getNormalized();
    return Vec2(-d.y, d.x);
}
} // namespace

void vertexLineToPolygon(const Vec2* points, float stroke, Vec2* vertices, unsigned int offset,
                         unsigned int count) {
    if (!points || !vertices || count < 2) return;
    const float half = stroke / 2;
    for (unsigned int i = offset; i < count; ++i) {
        Vec2 normal;
        float scale = 1;
        if (i == 0) {
            normal = normalOf(points[0], points[1]);
        } else if (i == count - 1) {
            normal = normalOf(points[i - 1], points[i]);
        } else {
            const Vec2 in = normalOf(points[i - 1], points[i]);
            const Vec2 out = normalOf(points[i], points[i + 1]);
            const Vec2 sum = in + out;
            // Where the path doubles back the two normals cancel and their sum cannot be
            // normalized, so the outgoing one is used.
            if (sum.lengthSquared() < 1e-12f) {
                normal = out;
            } else {
                normal = sum.getNormalized();
                // At a right-angle bend the dot product is about 0.707, so the offset grows by
                // 1.414; the 0.25 floor limits sharp spikes to 4.
                scale = 1 / std::max(normal.dot(out), 0.25f);
            }
        }
        vertices[2 * i] = points[i] + normal * (half * scale);
        vertices[2 * i + 1] = points[i] - normal * (half * scale);
    }
}

} // namespace engine
