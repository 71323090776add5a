#pragma once
// Decides the contacts of a battle. This part holds the shape tests every contact goes through.
//
// The tests compute their squared distances in double precision and compare them as floats.

#include "battle/BaseEnemy.h"
#include "battle/CollideShapes.h"
#include "battle/EnemyBullet.h"
#include "battle/Item.h"
#include "battle/PlayerBullet.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Vector.h"

class BasePlane;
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

    // The contacts of a battle step. Not built yet: they decide nothing.
    void onLevelStart(int stageLevelId);
    void doHitPlayerWithItem(BasePlane* plane, const engine::Vector<Item*>& items);
    void doHitPlayerWithCoinItem(BasePlane* plane, const engine::Vector<Item*>& coins);
    void doHitPlayerWithItem(BasePlane* plane, Item* item);
    void doHitPlayerBulletWithEnemy(const engine::Vector<PlayerBullet*>& bullets,
                                    const engine::Vector<BaseEnemy*>& enemies);
    void doHitBulletWithEnemy(PlayerBullet* bullet, BaseEnemy* enemy);
    void doHitPlayerBulletWithEnemyBullet(const engine::Vector<PlayerBullet*>& bullets,
                                          const engine::Vector<EnemyBullet*>& enemyBullets);
    void doHitPlayerBulletWithEnemyBullet(PlayerBullet* bullet, EnemyBullet* enemyBullet);
    void doHitPlayerWithEnemyBullet(BasePlane* plane, const engine::Vector<EnemyBullet*>& enemyBullets);
    void doHitPlayerWithEnemyBullet(BasePlane* plane, EnemyBullet* enemyBullet);
    void doHitPlayerWithEnemy(BasePlane* plane, const engine::Vector<BaseEnemy*>& enemies);
    void doHitPlayerWithEnemy(BasePlane* plane, BaseEnemy* enemy);

    // Targets of homing bullets, beams and bouncing shots; none when nothing qualifies.
    BaseEnemy* getNearistNode(const engine::Vec2& point, float radius, int excludedId);
    BaseEnemy* getCollideNode(const engine::Vec2& point);
    BaseEnemy* getEjectionNode(const engine::Vec2& point, float radius, int excludedId,
                               const engine::Vector<BaseEnemy*>& alreadyHit);
    BaseEnemy* getEnemyById(int id);
    void QX_DebugDraw(const engine::Rect& rect);

private:
    PlaneCollideEngine() = default;
};
