#include "battle/CollideShapes.h"

#include <cmath>

QX_OBB QX_OBB::fromRotation(const engine::Vec2& center, float rotation, float halfWidth, float halfHeight) {
    const float a = rotation * 0.017453292f;
    QX_OBB box;
    box.centerX = center.x;
    box.centerY = center.y;
    box.axisXx = std::cos(a);
    box.axisXy = -std::sin(a);
    box.axisYx = std::sin(a);
    box.axisYy = std::cos(a);
    box.halfWidth = halfWidth;
    box.halfHeight = halfHeight;
    return box;
}

float QX_OBB::getProjectionRadius(const engine::Vec2& axis) const {
    return std::fabs(axis.x * axisYx + axis.y * axisYy) * halfHeight +
           std::fabs(axis.x * axisXx + axis.y * axisXy) * halfWidth;
}
