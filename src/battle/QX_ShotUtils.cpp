/*
 * Stateless helpers for angles, screen bounds and interpolation. The direction functions end in
 * GetNormalizedAngle(), while the fan and turning helpers return raw sums that their callers may
 * have to wrap. The screen tests ask the director for the visible size on each call, so a changed
 * size counts at once.
 */
#include "battle/QX_ShotUtils.h"

#include <cmath>

#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Node.h"

namespace {

// Beyond this the stepwise wrap below would take millions of steps, or none at all once 360 is
// lost in the float's precision; the remainder is exact.
constexpr float kWrapByRemainder = 1.0e6f;

engine::Size visibleSize() {
    return engine::Director::getInstance()->getVisibleSize();
}

} // namespace

// Odd numbers go up and even ones down: base 90 and step 10 give 90, 100, 80, 110, 70.
float QX_ShotUtils::GetShiftedAngle(int i, float base, float step) {
    if (i % 2 != 0) return base + step * std::ceil(static_cast<float>(i) * 0.5f);
    return base - step * static_cast<float>(i) * 0.5f;
}

float QX_ShotUtils::GetNormalizedAngle(float angle) {
    if (std::isinf(angle)) { // would never wrap
        engine::log("QX_ShotUtils: an infinite angle counts as 0");
        return 0;
    }
    // The remainder keeps its sign, so the loops still have to lift a negative one; -30 becomes
    // 330. NaN fails every comparison and comes back unchanged.
    if (std::fabs(angle) >= kWrapByRemainder) angle = std::fmod(angle, 360.0f);
    while (angle < 0)
        angle += 360;
    while (angle > 360)
        angle -= 360;
    return angle;
}

float QX_ShotUtils::GetAngleFromTwoPosition(const engine::Vec2& from, const engine::Vec2& to) {
    const float dy = to.y - from.y;
    const float dx = to.x - from.x;
    // The arctangent of dx over dy measures from the vertical but cannot tell up from down, so
    // targets below are moved by half a turn. An offset of (1, -1) gives -45, then 135; (-1, -1)
    // gives 45, then -135, normalised to 225. On level height the division gives an infinity,
    // hence 90 or 270.
    float g = static_cast<float>(std::atan(dx / dy) * 180.0f / 3.141592653589793);
    if (g > -90 && g < 0 && dy < 0) g += 180;
    if (g >= 0 && g < 90 && dy < 0) g -= 180;
    return GetNormalizedAngle(g);
}

float QX_ShotUtils::GetAngleFromTwoPosition(engine::Node* from, engine::Node* to) {
    if (!from || !to || !from->getParent() || !to->getParent()) return 0;
    // Positions are relative to the parent, so both go to world space before nodes of different
    // parents can be compared.
    const engine::Vec2 a = from->getParent()->convertToWorldSpaceAR(from->getPosition());
    const engine::Vec2 b = to->getParent()->convertToWorldSpaceAR(to->getPosition());
    return GetAngleFromTwoPosition(a, b);
}

float QX_ShotUtils::MoveTowardsAngle(float current, float target, float step) {
    if (current == target || std::fabs(target - current) < step) return target;
    // Expects both angles in one turn. From 350 to 10 in steps of 5 the gap is 340, so it goes up
    // to 355; once past 360 the result must be wrapped before it is passed back, or the target is
    // never met.
    if (target > current) return target - current < 180 ? current + step : current - step;
    return current - target >= 180 ? current + step : current - step;
}

bool QX_ShotUtils::inScreen(engine::Node* node) {
    if (!node || !node->getParent()) return false;
    const engine::Vec2 p = node->getParent()->convertToWorldSpace(node->getPosition());
    const engine::Size size = visibleSize();
    return p.x < size.width + 50 && p.x > -50 && p.y < size.height + 100 && p.y > -100;
}

bool QX_ShotUtils::inScreen(const engine::Vec2& point) {
    const engine::Size size = visibleSize();
    // The origin is the centre, so half the size bounds each side: 720 by 1280 allows x within 410
    // and y within 740.
    const float w = size.width / 2;
    const float h = size.height / 2;
    return point.x < w + 50 && point.x > -w - 50 && point.y < h + 100 && point.y > -h - 100;
}

bool QX_ShotUtils::inScreen_enemy(const engine::Vec2& point) {
    const engine::Size size = visibleSize();
    const float w = size.width / 2;
    const float h = size.height / 2;
    // The cut at the top scales with the height, 200 at 1280 and 100 at 640, while the bottom
    // still reaches 100 below the screen.
    return point.x < w - 50 && point.x > 50 - w && point.y < h - size.height / 1280 * 200 &&
           point.y > -100 - h;
}

engine::Vec2 QX_ShotUtils::Lerp(const engine::Vec2& a, const engine::Vec2& b, float t) {
    if (t <= 0) return a;
    if (t >= 1) return b;
    return engine::Vec2((1 - t) * a.x + t * b.x, (1 - t) * a.y + t * b.y);
}
