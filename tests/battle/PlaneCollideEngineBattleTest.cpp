#include <gtest/gtest.h>

#include "battle/BasePlane.h"
#include "battle/EnemyBullet.h"
#include "battle/PlaneCollideEngine.h"
#include "support/FightingWaveTest.h"

using engine::Vec2;

namespace {

class PlaneCollideEngineBattleTest : public battletest::FightingWaveTest {
protected:
    // An enemy bullet lying on the plane.
    EnemyBullet* bulletOnThePlane() {
        EnemyBullet* b = EnemyBullet::create();
        BulletManager::getInstance()->addEnemyBullet(b);
        b->shot("enemy_bullet_1", director->getPlayerPlane()->getCollidePos(), 0, 0);
        return b;
    }
};

TEST_F(PlaneCollideEngineBattleTest, OnceTheLastWaveIsClearedEnemyBulletsNoLongerHurt) {
    BasePlane* plane = director->getPlayerPlane();
    ASSERT_NE(plane, nullptr);
    plane->stopAllActions();
    PlaneCollideEngine::attackNumMap = PlaneCollideEngine::attackNumMap_8;
    // The current wave is the last one; its enemy is destroyed.
    director->setWaveNum(director->getWaveIndex());
    BaseEnemy* last = enemy(Vec2(0, 300), 1);
    last->setDestroyed(true);
    EnemyBullet* flying = bulletOnThePlane();
    director->updateCollide();
    EXPECT_FALSE(flying->isDestroyed());
    EXPECT_EQ(plane->getHp(), plane->getMaxHp());

    // While one of its enemies lives the same bullet hits; so it does in a wave before the last.
    BaseEnemy* alive = enemy(Vec2(0, 300), 2);
    director->updateCollide();
    EXPECT_TRUE(flying->isDestroyed());
    EXPECT_EQ(plane->getHp(), plane->getMaxHp() - 60);
    alive->setDestroyed(true);
    director->setWaveNum(director->getWaveIndex() + 1);
    run(2); // the blink of the hit ends
    EnemyBullet* another = bulletOnThePlane();
    director->updateCollide();
    EXPECT_TRUE(another->isDestroyed());
}

} // namespace
