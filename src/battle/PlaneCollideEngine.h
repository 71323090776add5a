#pragma once
// Decides the contacts of a battle. This part holds the shape tests every contact goes through.
//
// The tests compute their squared distances in double precision and compare them as floats.

#include "battle/CollideShapes.h"
#include "engine/Math.h"
#include "engine/Ref.h"

class QX_Object;

class PlaneCollideEngine : public engine::Ref {
public:
    // Created on the first call, never freed.
    static PlaneCollideEngine* getInstance();
    bool init();

    // Touching circles collide.
    bool isCollideCircleWithCircle(Circle a, Circle b);
    // A broad test first: the circle against a circle round the rectangle's point whose radius
    // is the rectangle's full width (so a circle inside a long thin rectangle can be missed).
    // Then the circle's centre turned into the rectangle's frame and clamped to it; touching
    // does not collide.
    bool isCollideCircleWithRect(Circle circle, QX_Rect rect);
    // Separating axes, after a broad test of the circles of each box's larger half size;
    // touching does not collide.
    bool isCollideRectWithRect(QX_OBB a, QX_OBB b);
    // The test the two collide types call for; nothing collides with a compound shape (the
    // engine tests those part by part).
    bool isCollide(QX_Object* a, QX_Object* b);
    // The squared distance of two points.
    float getDis2(const engine::Vec2& a, const engine::Vec2& b);

private:
    PlaneCollideEngine() = default;
};
