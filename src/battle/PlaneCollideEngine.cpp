#include "battle/PlaneCollideEngine.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "battle/QX_Object.h"

namespace {

constexpr float kDegreesToRadians = 0.017453292f;

double square(double v) {
    return v * v;
}

Circle circleOf(QX_Object* object) {
    const engine::Vec2 p = object->getCollidePos();
    return Circle{p.x, p.y, object->getCollideRadius()};
}

QX_Rect rectOf(QX_Object* object) {
    const engine::Vec2 p = object->getCollidePos();
    const engine::Vec2& anchor = object->getCollideAnchor();
    return QX_Rect{p.x,
                   p.y,
                   anchor.x,
                   anchor.y,
                   object->getCollideWidth(),
                   object->getCollideHeight(),
                   object->getObjRotation()};
}

QX_OBB boxOf(QX_Object* object) {
    return QX_OBB::fromRotation(object->getCenterPos(), object->getObjRotation(),
                                object->getCollideWidth() / 2, object->getCollideHeight() / 2);
}

} // namespace

PlaneCollideEngine* PlaneCollideEngine::getInstance() {
    static PlaneCollideEngine* instance = [] {
        auto* engine = new (std::nothrow) PlaneCollideEngine();
        if (engine) engine->init();
        return engine;
    }();
    return instance;
}

bool PlaneCollideEngine::init() {
    return true;
}

bool PlaneCollideEngine::isCollideCircleWithCircle(Circle a, Circle b) {
    const double distance2 = square(static_cast<double>(a.x) - b.x) + square(static_cast<double>(a.y) - b.y);
    const double reach2 = square(static_cast<double>(a.r) + b.r);
    return static_cast<float>(distance2) <= static_cast<float>(reach2);
}

bool PlaneCollideEngine::isCollideCircleWithRect(Circle circle, QX_Rect rect) {
    if (!isCollideCircleWithCircle(circle, Circle{rect.x, rect.y, rect.width})) return false;
    const float a = rect.rotation * kDegreesToRadians;
    const float c = std::cos(a);
    const float s = std::sin(a);
    const float qx = c * (circle.x - rect.x) - s * (circle.y - rect.y) + rect.x;
    const float qy = c * (circle.y - rect.y) + s * (circle.x - rect.x) + rect.y;
    const float cx =
        std::min(std::max(qx, rect.x - rect.width * rect.anchorX), rect.x + rect.width * (1 - rect.anchorX));
    const float cy = std::min(std::max(qy, rect.y - rect.height * rect.anchorY),
                              rect.y + rect.height * (1 - rect.anchorY));
    const double distance2 = square(static_cast<double>(qx) - cx) + square(static_cast<double>(qy) - cy);
    return static_cast<float>(distance2) < static_cast<float>(square(circle.r));
}

bool PlaneCollideEngine::isCollideRectWithRect(QX_OBB a, QX_OBB b) {
    const Circle reachA{a.centerX, a.centerY, std::max(a.halfWidth, a.halfHeight)};
    const Circle reachB{b.centerX, b.centerY, std::max(b.halfWidth, b.halfHeight)};
    if (!isCollideCircleWithCircle(reachA, reachB)) return false;
    const engine::Vec2 between(a.centerX - b.centerX, a.centerY - b.centerY);
    const engine::Vec2 axes[] = {
        {a.axisXx, a.axisXy}, {a.axisYx, a.axisYy}, {b.axisXx, b.axisXy}, {b.axisYx, b.axisYy}};
    for (const engine::Vec2& axis : axes) {
        const float gap = std::fabs(between.x * axis.x + between.y * axis.y);
        if (a.getProjectionRadius(axis) + b.getProjectionRadius(axis) <= gap) return false;
    }
    return true;
}

bool PlaneCollideEngine::isCollide(QX_Object* a, QX_Object* b) {
    if (!a || !b) return false;
    const CollideType ta = a->getCollideType();
    const CollideType tb = b->getCollideType();
    if (ta == CollideType::Circle && tb == CollideType::Circle)
        return isCollideCircleWithCircle(circleOf(a), circleOf(b));
    if (ta == CollideType::Circle && tb == CollideType::Rect)
        return isCollideCircleWithRect(circleOf(a), rectOf(b));
    if (ta == CollideType::Rect && tb == CollideType::Circle)
        return isCollideCircleWithRect(circleOf(b), rectOf(a));
    if (ta == CollideType::Rect && tb == CollideType::Rect) return isCollideRectWithRect(boxOf(a), boxOf(b));
    return false; // a compound shape on either side
}

float PlaneCollideEngine::getDis2(const engine::Vec2& a, const engine::Vec2& b) {
    return static_cast<float>(square(static_cast<double>(a.x) - b.x) +
                              square(static_cast<double>(a.y) - b.y));
}

void PlaneCollideEngine::onLevelStart(int) {}
void PlaneCollideEngine::doHitPlayerWithItem(BasePlane*, const engine::Vector<Item*>&) {}
void PlaneCollideEngine::doHitPlayerWithCoinItem(BasePlane*, const engine::Vector<Item*>&) {}
void PlaneCollideEngine::doHitPlayerWithItem(BasePlane*, Item*) {}
void PlaneCollideEngine::doHitPlayerBulletWithEnemy(const engine::Vector<PlayerBullet*>&,
                                                    const engine::Vector<BaseEnemy*>&) {}
void PlaneCollideEngine::doHitBulletWithEnemy(PlayerBullet*, BaseEnemy*) {}
void PlaneCollideEngine::doHitPlayerBulletWithEnemyBullet(const engine::Vector<PlayerBullet*>&,
                                                          const engine::Vector<EnemyBullet*>&) {}
void PlaneCollideEngine::doHitPlayerBulletWithEnemyBullet(PlayerBullet*, EnemyBullet*) {}
void PlaneCollideEngine::doHitPlayerWithEnemyBullet(BasePlane*, const engine::Vector<EnemyBullet*>&) {}
void PlaneCollideEngine::doHitPlayerWithEnemyBullet(BasePlane*, EnemyBullet*) {}
void PlaneCollideEngine::doHitPlayerWithEnemy(BasePlane*, const engine::Vector<BaseEnemy*>&) {}
void PlaneCollideEngine::doHitPlayerWithEnemy(BasePlane*, BaseEnemy*) {}

BaseEnemy* PlaneCollideEngine::getNearistNode(const engine::Vec2&, float, int) {
    return nullptr;
}
BaseEnemy* PlaneCollideEngine::getCollideNode(const engine::Vec2&) {
    return nullptr;
}
BaseEnemy* PlaneCollideEngine::getEjectionNode(const engine::Vec2&, float, int,
                                               const engine::Vector<BaseEnemy*>&) {
    return nullptr;
}
BaseEnemy* PlaneCollideEngine::getEnemyById(int) {
    return nullptr;
}
void PlaneCollideEngine::QX_DebugDraw(const engine::Rect&) {}
