#include "engine/LineToPolygon.h"

#include <algorithm>
#include <vector>

namespace engine {

namespace {

Vec2 left(const Vec2& v) {
    return Vec2(-v.y, v.x);
}

// The lengthening of a corner's offset is capped so sharp corners do not spike.
constexpr float kMinMiterCos = 0.5f;
constexpr float kStraightBack = 1e-6f;

std::vector<Vec2> segmentDirections(const Vec2* points, int count) {
    std::vector<Vec2> dirs(static_cast<size_t>(count - 1));
    std::vector<bool> known(dirs.size(), false);
    for (size_t j = 0; j < dirs.size(); ++j) {
        const Vec2 d = points[j + 1] - points[j];
        if (d.lengthSquared() > 0) {
            dirs[j] = d.getNormalized();
            known[j] = true;
        }
    }
    for (size_t j = 0; j < dirs.size(); ++j) {
        if (known[j]) continue;
        bool found = false;
        for (size_t k = j; k-- > 0;) {
            if (known[k]) {
                dirs[j] = dirs[k];
                found = true;
                break;
            }
        }
        for (size_t k = j + 1; !found && k < dirs.size(); ++k) {
            if (known[k]) {
                dirs[j] = dirs[k];
                found = true;
            }
        }
        if (!found) dirs[j] = Vec2(1, 0);
    }
    return dirs;
}

} // namespace

void lineToPolygon(const Vec2* points, int count, float width, Vec2* vertices) {
    if (!points || !vertices || count < 2) return;
    const float h = width * 0.5f;
    const std::vector<Vec2> dirs = segmentDirections(points, count);
    for (int i = 0; i < count; ++i) {
        Vec2 offset;
        if (i == 0) {
            offset = left(dirs.front()) * h;
        } else if (i == count - 1) {
            offset = left(dirs.back()) * h;
        } else {
            const Vec2 in = dirs[static_cast<size_t>(i - 1)];
            const Vec2 sum = in + dirs[static_cast<size_t>(i)];
            if (sum.length() < kStraightBack) {
                offset = left(in) * h;
            } else {
                const Vec2 normal = left(sum.getNormalized());
                const float cosHalf = std::max(normal.dot(left(in)), kMinMiterCos);
                offset = normal * (h / cosHalf);
            }
        }
        vertices[2 * i] = points[i] + offset;
        vertices[2 * i + 1] = points[i] - offset;
    }
}

} // namespace engine
