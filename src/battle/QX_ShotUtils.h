#pragma once
// Angles, screen bounds and interpolation shared by the shot patterns, the bullets, the pickups,
// the collision engine and the player's weapons.
//
// Angles are degrees clockwise from straight up (0 up, 90 right, 180 down, 270 left). Battle
// coordinates have their origin at the centre of the visible screen; world coordinates are the
// engine's, from the lower left of the visible area. The visible size is the director's.

#include "engine/Math.h"

namespace engine {
class Node;
}

class QX_ShotUtils {
public:
    // The i-th angle of a fan around base: base, base + step, base - step, base + 2 step, ...
    static float GetShiftedAngle(int i, float base, float step);
    // Into [0, 360]; 360 stays 360.
    static float GetNormalizedAngle(float angle);
    // The direction from one point to the other (straight below gives 180).
    static float GetAngleFromTwoPosition(const engine::Vec2& from, const engine::Vec2& to);
    // The same on the nodes' world positions; 0 when either is none or has no parent.
    static float GetAngleFromTwoPosition(engine::Node* from, engine::Node* to);
    // One step of at most `step` degrees the short way round; the result is not normalised.
    static float MoveTowardsAngle(float current, float target, float step);
    // The node's world position lies inside the visible area widened by 50 sideways and 100 at
    // the top and the bottom; false for none or a node without a parent.
    static bool inScreen(engine::Node* node);
    // The same area for a point in battle coordinates.
    static bool inScreen(const engine::Vec2& point);
    // The narrower area in which enemies count as reachable.
    static bool inScreen_enemy(const engine::Vec2& point);
    // a for t <= 0, b for t >= 1, the straight line between them otherwise.
    static engine::Vec2 Lerp(const engine::Vec2& a, const engine::Vec2& b, float t);
};
