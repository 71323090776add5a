#include "battle/CollideShapes.h"

#include <cmath>

QX_OBB QX_OBB::fromRotation(const engine::Vec2& center, float rotation, float halfWidth, float halfHeight) {
    const float a = rotation * 0.017453292f;
    // Most boxes are not turned: sin and cos of a zero angle are that zero and 1.
    const float s = a == 0 ? a : std::sin(a);
    const float c = a == 0 ? 1.0f : std::cos(a);
    QX_OBB box;
    box.centerX = center.x;
    box.centerY = center.y;
    box.axisXx = c;
    box.axisXy = -s;
    box.axisYx = s;
    box.axisYy = c;
    box.halfWidth = halfWidth;
    box.halfHeight = halfHeight;
    return box;
}

float QX_OBB::getProjectionRadius(const engine::Vec2& axis) const {
    return std::fabs(axis.x * axisYx + axis.y * axisYy) * halfHeight +
           std::fabs(axis.x * axisXx + axis.y * axisXy) * halfWidth;
}
