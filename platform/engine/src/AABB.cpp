/*
 * Keeps an axis-aligned box as its lowest and highest corner and grows it by per-axis minima and
 * maxima; transform rebuilds it from its eight moved corners.
 */
#include "engine/AABB.h"

#include <algorithm>

namespace engine {

void AABB::reset() {
    _min = Vec3(kEmptyMin, kEmptyMin, kEmptyMin);
    _max = Vec3(kEmptyMax, kEmptyMax, kEmptyMax);
}

void AABB::getCorners(Vec3* corners) const {
    corners[0] = Vec3(_min.x, _max.y, _max.z);
    corners[1] = Vec3(_min.x, _min.y, _max.z);
    corners[2] = Vec3(_max.x, _min.y, _max.z);
    corners[3] = Vec3(_max.x, _max.y, _max.z);
    corners[4] = Vec3(_max.x, _max.y, _min.z);
    corners[5] = Vec3(_max.x, _min.y, _min.z);
    corners[6] = Vec3(_min.x, _min.y, _min.z);
    corners[7] = Vec3(_min.x, _max.y, _min.z);
}

void AABB::extend(const Vec3& p) {
    _min = Vec3(std::min(_min.x, p.x), std::min(_min.y, p.y), std::min(_min.z, p.z));
    _max = Vec3(std::max(_max.x, p.x), std::max(_max.y, p.y), std::max(_max.z, p.z));
}

void AABB::updateMinMax(const Vec3* points, int n) {
    for (int i = 0; i < n; ++i)
        extend(points[i]);
}

void AABB::merge(const AABB& other) {
    _min =
        Vec3(std::min(_min.x, other._min.x), std::min(_min.y, other._min.y), std::min(_min.z, other._min.z));
    _max =
        Vec3(std::max(_max.x, other._max.x), std::max(_max.y, other._max.y), std::max(_max.z, other._max.z));
}

// The result is the upright box round the moved one, so a rotation can enlarge it: a square from
// -1 to 1 turned 45 degrees about z then spans about -1.41 to 1.41 in x and y.
void AABB::transform(const Mat4& mat) {
    Vec3 corners[8];
    getCorners(corners);
    for (Vec3& c : corners)
        c = mat.transformPoint(c);
    // The corners are already copied out; without the reset the old extents would stay in the
    // result.
    reset();
    updateMinMax(corners, 8);
}

} // namespace engine
