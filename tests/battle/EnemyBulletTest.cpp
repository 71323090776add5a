/*
 * Drives enemy bullets through the BulletManager singleton and checks when they move, pause, get
 * destroyed and become reusable. A test fires a bullet with chosen release settings, advances it
 * by whole logic steps and then reads its position or destroyed flag. Time is counted in steps, so
 * the step numbers sit just on either side of a limit in seconds. The laser and elite stone tests
 * register their own bullet kinds with the same manager. Bullets live in that shared manager, so
 * it is emptied after each test.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "battle/BaseEnemy.h"
#include "battle/BulletManager.h"
#include "battle/EliteStoneBullet.h"
#include "battle/LazerEnemyBullet.h"
#include "battle/EnemyBullet.h"
#include "support/BattleTest.h"

namespace {

using battletest::BattleTest;

class EnemyBulletTest : public BattleTest {
protected:
    // The bullets go before the base fixture is torn down, because the manager is a singleton and
    // would otherwise carry them into the next test.
    void TearDown() override {
        BulletManager::getInstance()->removeAllBullets();
        BattleTest::TearDown();
    }
    // Defaults to no pause and no release. Each flag is passed to Shot beside its numbers, so a
    // test sets both the flag and the values it needs.
    struct Release {
        bool pause = false;
        float pauseStart = 0, pauseEnd = 0;
        bool time = false;
        float releaseTime = 0;
        bool distance = false;
        float releaseDistance = 0;
    };
    // A bullet flying down from the position at the speed.
    static EnemyBullet* fire(const engine::Vec2& position, float speed, const Release& r) {
        EnemyBullet* bullet = EnemyBullet::create();
        BulletManager::getInstance()->addEnemyBullet(bullet);
        bullet->Shot("enemy_bullet_1", position, speed, 180, 0, 0, 100, 0, false, 0, false, nullptr, 0, false,
                     0, 0, false, r.pause, r.pauseStart, r.pauseEnd, r.time, r.releaseTime, r.distance,
                     r.releaseDistance, false, 0, false, 0);
        return bullet;
    }
    // One step updates the data first and the display second. A test of n steps therefore covers n
    // times kStep seconds of bullet time.
    static void steps(int n) {
        for (int i = 0; i < n; ++i) {
            BulletManager::getInstance()->updateBulletsData(LevelManager::kStep);
            BulletManager::getInstance()->updateBulletsUI(LevelManager::kStep);
        }
    }
};

TEST_F(EnemyBulletTest, APauseHoldsTheBulletForItsSpan) {
    Release pause;
    pause.pause = true;
    pause.pauseStart = 1.0f;
    pause.pauseEnd = 2.0f;
    EnemyBullet* bullet = fire(engine::Vec2(0, 600), 100, pause);
    steps(67); // just past 1 s
    const float y = bullet->getLogicPos().y;
    // Step 67 is just inside the pause and step 127 is still short of 2 s, so y must be exactly
    // equal. The 10 steps after that cross the end of the pause and the bullet falls again.
    steps(60);
    EXPECT_EQ(bullet->getLogicPos().y, y);
    steps(10);
    EXPECT_LT(bullet->getLogicPos().y, y);

    // A pause that ends where it starts has no length. The bullet must keep flying past 1 s
    // instead of being held there.
    Release never = pause;
    never.pauseEnd = never.pauseStart;
    EnemyBullet* flying = fire(engine::Vec2(0, 600), 100, never);
    steps(67);
    const float before = flying->getLogicPos().y;
    steps(10);
    EXPECT_LT(flying->getLogicPos().y, before);
}

TEST_F(EnemyBulletTest, OffScreenABulletWithAReleaseLivesUntilIt) {
    Release timed;
    timed.time = true;
    timed.releaseTime = 0.5f;
    // At y 2000 and speed 0 the bullet starts off the screen and stays there, so only the pending
    // release keeps it alive. After 33 steps 0.5 s is not yet reached; the 34th step passes it.
    EnemyBullet* bullet = fire(engine::Vec2(0, 2000), 0, timed);
    steps(33);
    EXPECT_FALSE(bullet->isDestroyed());
    steps(1);
    EXPECT_TRUE(bullet->isDestroyed());
    // No release: gone at once.
    EnemyBullet* plain = fire(engine::Vec2(0, 2000), 0, {});
    steps(1);
    EXPECT_TRUE(plain->isDestroyed());
}

TEST_F(EnemyBulletTest, AReleaseThatNeverComesDoesNotKeepAnOffScreenBullet) {
    struct Case {
        const char* name;
        Release release;
    };
    Release time0;
    time0.time = true;
    Release distanceNegative;
    distanceNegative.distance = true;
    distanceNegative.releaseDistance = -5;
    // The flag is set in both cases, but a time of 0 or a distance of -5 counts as no release, so
    // the bullet goes on the first step.
    for (const Case& c : {Case{"time 0", time0}, Case{"distance -5", distanceNegative}}) {
        EnemyBullet* bullet = fire(engine::Vec2(0, 2000), 0, c.release);
        steps(1);
        EXPECT_TRUE(bullet->isDestroyed()) << c.name;
    }
}

TEST_F(EnemyBulletTest, ADestroyedBulletHidesOnTheNextFrameAndIsReusedByName) {
    EnemyBullet* bullet = fire(engine::Vec2(0, 600), 0, {});
    ASSERT_NE(bullet->getParent(), nullptr);
    EXPECT_EQ(bullet->getParent()->getName(), "enemybulletLayer");
    EXPECT_EQ(bullet->getParent()->getLocalZOrder(), 800);
    bullet->onHit();
    // The hit destroys the bullet, but a lookup by name finds nothing until a frame has passed.
    // After that the same object is returned, and reset() makes it live and visible again.
    EXPECT_EQ(BulletManager::getInstance()->getEnemyBullet("enemy_bullet_1"), nullptr);
    run(0.05f);
    EXPECT_EQ(BulletManager::getInstance()->getEnemyBullet("enemy_bullet_1"), bullet);
    bullet->reset();
    EXPECT_FALSE(bullet->isDestroyed());
    EXPECT_TRUE(bullet->isVisible());
}

TEST_F(EnemyBulletTest, AHorizontalEliteLaserIsMirroredWhenItsOwnerIsOnTheRight) {
    for (float ownerX : {100.0f, -100.0f}) {
        BaseEnemy* owner = BaseEnemy::create();
        BaseEnemy* partner = BaseEnemy::create();
        owner->setLogicPos(engine::Vec2(ownerX, 0));
        partner->setLogicPos(engine::Vec2(-ownerX, 0));
        LazerEnemyBullet* laser = LazerEnemyBullet::create("enemy_bullet_1");
        BulletManager::getInstance()->addEnemyBullet(laser);
        laser->setOwner(owner);
        laser->setPartner(partner);
        laser->setHorizontal(true);
        steps(1);
        // The owner and partner stand at x 100 and -100, so the beam spans 200. The scale is
        // 200/340, negative when the owner is on the right.
        EXPECT_NEAR(laser->getObjScaleX(), ownerX > 0 ? -200.0f / 340 : 200.0f / 340, 1e-5) << ownerX;
        // The laser depends on its partner: once that is destroyed, the next step ends the laser
        // too.
        partner->setDestroyed(true);
        steps(1);
        EXPECT_TRUE(laser->isDestroyed()) << ownerX;
    }
}

TEST_F(EnemyBulletTest, AnEliteStoneIsShakenNotDestroyedByAHit) {
    EliteStoneBullet* stone = EliteStoneBullet::create();
    BulletManager::getInstance()->addEnemyBullet(stone);
    EXPECT_TRUE(stone->isMarked());
    stone->startMove(engine::Vec2(0, 300), engine::Vec2(0, -100));
    stone->onHit();
    EXPECT_FALSE(stone->isDestroyed());
    EXPECT_EQ(std::count(sound->posts.begin(), sound->posts.end(), "enemy_hit"), 1);
    run(4.0f); // out, wait, then down off the screen
    steps(2);
    EXPECT_TRUE(stone->isDestroyed());
}

} // namespace
