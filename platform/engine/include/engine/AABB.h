#pragma once
// Axis-aligned box. Its empty form has the minimum at 99999 and the maximum at -99999 in
// every axis, so the first point or box it takes in becomes the whole box.

#include "engine/Math.h"

namespace engine {

struct AABB {
    static constexpr float kEmptyMin = 99999.0f;
    static constexpr float kEmptyMax = -99999.0f;

    Vec3 _min{kEmptyMin, kEmptyMin, kEmptyMin};
    Vec3 _max{kEmptyMax, kEmptyMax, kEmptyMax};

    AABB() = default;
    AABB(const Vec3& min, const Vec3& max) : _min(min), _max(max) {}

    void reset();
    bool isEmpty() const { return _min.x > _max.x || _min.y > _max.y || _min.z > _max.z; }
    Vec3 getCenter() const { return (_min + _max) * 0.5f; }
    // Corners 0 to 3 on the near face (max z), 4 to 7 on the far face (min z).
    void getCorners(Vec3* corners) const;
    void set(const Vec3& min, const Vec3& max) {
        _min = min;
        _max = max;
    }
    // Grows the box to contain the point or the n points.
    void extend(const Vec3& point);
    void updateMinMax(const Vec3* points, int n);
    void merge(const AABB& other);
    // The box around the eight transformed corners.
    void transform(const Mat4& mat);
};

} // namespace engine
