#pragma once
// The plain shapes the collision tests take, passed by copy. Battle coordinates; rotations in
// degrees, clockwise on screen.

#include "engine/Math.h"

struct Circle {
    float x = 0, y = 0; // centre
    float r = 0;
};

// A rectangle whose anchor point (fractions of its width and height) lies at (x, y), turned by
// the rotation about that point.
struct QX_Rect {
    float x = 0, y = 0;
    float anchorX = 0.5f, anchorY = 0.5f;
    float width = 0, height = 0;
    float rotation = 0;
};

// An oriented box: its centre, its two unit axes and its half sizes.
struct QX_OBB {
    float centerX = 0, centerY = 0;
    float axisXx = 1, axisXy = 0;
    float axisYx = 0, axisYy = 1;
    float halfWidth = 0, halfHeight = 0;

    // The box around a centre turned by a rotation: axis x (cos a, -sin a), axis y (sin a, cos a).
    static QX_OBB fromRotation(const engine::Vec2& center, float rotation, float halfWidth, float halfHeight);

    // Half the length of the box's shadow on the axis.
    float getProjectionRadius(const engine::Vec2& axis) const;
};
