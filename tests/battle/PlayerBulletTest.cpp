/*
 * Follows player bullets through the real managers as they are shot, moved, turned, spent on
 * enemies, hidden, reused and copied. A bullet is first put in a list of BulletManager and then
 * shot; after that the manager's data update followed by its UI update carries it one fixed step
 * at a time, and the checks read the bullet back after a known number of steps. Bullets and
 * weapons live in singletons shared by the tests, so both are emptied after each one. The pool
 * test drives a whole gun and therefore builds its own loop.
 */
#include <gtest/gtest.h>

#include "battle/BulletManager.h"
#include "battle/CommonWeapon.h"
#include "battle/PlayerBullet.h"
#include "battle/WeaponManager.h"
#include "base/VktParticleSystem.h"
#include "support/BattleTest.h"

namespace {

using battletest::BattleTest;

class PlayerBulletTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        // The shots below name bullet_1 and the trails bullet_trail_1, so both scenes have to be
        // in place before a test body runs.
        putContentScenes({"bullet_1", "bullet_trail_1"});
    }
    void TearDown() override {
        // Both managers outlive a test: bullets or weapons left in them would be updated again by
        // the next one.
        BulletManager::getInstance()->removeAllBullets();
        WeaponManager::getInstance()->clear();
        BattleTest::TearDown();
    }
    // A new bullet in the player list, fired up from the centre.
    static PlayerBullet* fire(float speed, float sizeStep, float life) {
        PlayerBullet* bullet = PlayerBullet::create();
        // Added before the shot, because the list gives out the id that Shot takes.
        const int id = BulletManager::getInstance()->addPlayerBullet(bullet);
        bullet->Shot(0, id, "bullet_1", engine::Vec2(), 0, speed, 0, 0, 1, 1, sizeStep, life, 0, 0);
        return bullet;
    }
    // The step (from 1) in which the bullet was destroyed; 0 when it lives through n steps.
    static int deathStep(PlayerBullet* bullet, int n) {
        for (int i = 1; i <= n; ++i) {
            // Both updates work on the whole manager, so other live bullets advance too. Data goes
            // first, as the UI update places the node where the data update has moved the bullet.
            // Several tests ignore the result and call this just to let n steps pass; it returns
            // early at the destruction, so fewer may have run.
            BulletManager::getInstance()->updateBulletsData(LevelManager::kStep);
            BulletManager::getInstance()->updateBulletsUI(LevelManager::kStep);
            if (bullet->isDestroyed()) return i;
        }
        return 0;
    }
};

TEST_F(PlayerBulletTest, ABulletEndsWithItsLifeItsSizeOrTheScreen) {
    struct Case {
        const char* name;
        float speed, sizeStep, life;
        int step;
    };
    // With steps of 0.015 s, 33 steps make 0.495, still short of a life of 0.5. A size step of -50
    // takes 0.75 off the scale each step: 1, 0.25, -0.5. At speed 30000 the bullet covers 450
    // units a step, 1350 in three. The 0 in the last row means it outlives all 100 steps.
    const Case cases[] = {
        {"life 0.5 ends when its age reaches it", 0, 0, 0.5f, 34}, // 34 x 0.015 >= 0.5
        {"size step -50 ends in the second step", 0, -50, -1, 2},
        {"off screen", 30000, 0, -1, 3},
        {"unlimited", 0, 0, -1, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(deathStep(fire(c.speed, c.sizeStep, c.life), 100), c.step) << c.name;
}

TEST_F(PlayerBulletTest, ABulletFliesAlongItsAngle) {
    PlayerBullet* bullet = PlayerBullet::create();
    BulletManager::getInstance()->addPlayerBullet(bullet);
    // Angles run clockwise from straight up, so 90 flies to the right.
    bullet->Shot(0, 1, "bullet_1", engine::Vec2(0, 0), 90, 100, 0, 0, 1, 1, 0, -1, 0, 0);
    ASSERT_NE(bullet->getParent(), nullptr);
    EXPECT_EQ(bullet->getParent()->getName(), "playerbulletLayer");
    EXPECT_EQ(bullet->getParent()->getLocalZOrder(), 600);
    deathStep(bullet, 10);
    EXPECT_NEAR(bullet->getLogicPos().x, 15, 1e-3); // 0.15 s at 100 to the right
    EXPECT_NEAR(bullet->getLogicPos().y, 0, 1e-3);
    // Node and logical position agree here because deathStep runs the UI update after the data
    // update.
    EXPECT_EQ(bullet->getPosition(), bullet->getLogicPos());
}

TEST_F(PlayerBulletTest, ADestroyedBulletIsHandedOutAgainOnlyOnceHidden) {
    PlayerBullet* bullet = fire(0, 0, 0.1f);
    BulletManager* bullets = BulletManager::getInstance();
    // A life of 0.1 s runs out in the seventh step (7 x 0.015 = 0.105), so ten are enough.
    deathStep(bullet, 10);
    ASSERT_TRUE(bullet->isDestroyed());
    EXPECT_EQ(bullets->getPlayerBullet("bullet_1"), nullptr); // still playing "die"
    // Destruction takes the bullet off the live list at once, yet it can't be reused before the
    // animation has ended, which is what the run below allows for.
    EXPECT_TRUE(bullets->getPlayerBulletList().empty());
    run(0.2f);
    EXPECT_EQ(bullets->getPlayerBullet("bullet_1"), bullet);
    // Reuse goes by scene name: a hidden bullet_1 is not given out for bullet_2.
    EXPECT_EQ(bullets->getPlayerBullet("bullet_2"), nullptr);
    // Comes between being handed out and being shot again: it clears the destroyed state and shows
    // the bullet.
    bullet->reset();
    EXPECT_FALSE(bullet->isDestroyed());
    EXPECT_TRUE(bullet->isVisible());
}

TEST_F(PlayerBulletTest, AGrowingBeamLengthensByItsGrowthUpToItsTarget) {
    QX_Object* source =
        QX_Object::create(engine::Vec2(0, -600), 0, 1, 1, CollideType::Circle, 20, 20, 20, {});
    QX_Object* target = QX_Object::create(engine::Vec2(0, 600), 0, 1, 1, CollideType::Circle, 20, 20, 20, {});
    source->setPosition(0, -600);
    PlayerBullet* beam = PlayerBullet::create();
    BulletManager::getInstance()->addPlayerBullet(beam);
    beam->ShotLazer(0, "bullet_1", engine::Vec2(), 0, 1, 2, false, false, -1, 500, source, target);
    // The growth is 500 a step: 520, then 1020. A third full growth would make 1520, but source
    // and target are 1200 apart, so the beam stops there.
    for (float length : {520.0f, 1020.0f, 1200.0f}) {
        deathStep(beam, 1);
        EXPECT_NEAR(beam->getLogicPos().distance(beam->getPhysicalPos()), length, 1e-2) << length;
    }
    EXPECT_FALSE(beam->isDestroyed());
    // The beam depends on its target for as long as it lives, and the loss is noticed in the very
    // next step.
    target->setDestroyed(true);
    EXPECT_EQ(deathStep(beam, 1), 1); // its target is gone
}

TEST_F(PlayerBulletTest, ABeamWithoutATargetEndsUnlessItIsLighting) {
    QX_Object* source =
        QX_Object::create(engine::Vec2(0, -600), 0, 1, 1, CollideType::Circle, 20, 20, 20, {});
    for (bool lighting : {false, true}) {
        PlayerBullet* beam = PlayerBullet::create();
        BulletManager::getInstance()->addPlayerBullet(beam);
        beam->ShotLazer(0, "bullet_1", engine::Vec2(), 0, 1, 1, false, lighting, -1, 500, source, nullptr);
        // The two passes differ only in the lighting flag. The plain beam ends in step 1; the
        // lighting one is still alive after three steps, hence 0.
        EXPECT_EQ(deathStep(beam, 3), lighting ? 0 : 1) << lighting;
        if (lighting) {
            EXPECT_EQ(beam->getPhysicalPos(), engine::Vec2(0, 1300));
        }
    }
}

TEST_F(PlayerBulletTest, APenetratingBulletLosesDamageAtEachEnemyAndEndsAtTheLast) {
    PlayerBullet* bullet = fire(0, 0, -1);
    // Two passes are allowed. Enemies 7 and 8 use them up, and the hit on 9 finds the count at 0
    // and destroys the bullet.
    bullet->setPenetrateInfo(true, 2);
    // Each pass takes 10 percent of what is left: 100, 90, 81. The loss compounds, so the result
    // is not 80.
    bullet->setDamageInfo(false, 100, 0, 10, 0.5f, 0, 0);
    bullet->setExplodeInfo(true, "efx_death", 50, 10, 0);
    bullet->doCollideWithEnemy({7});
    EXPECT_FALSE(bullet->isExplode()); // once
    bullet->doCollideWithEnemy({8});
    EXPECT_FALSE(bullet->isDestroyed());
    EXPECT_EQ(bullet->getPenetrateNum(), 0);
    EXPECT_NEAR(bullet->getDamage(), 81, 1e-4);
    EXPECT_EQ(bullet->getHitIds(), (std::vector<int>{7, 8}));
    bullet->doCollideWithEnemy({9});
    EXPECT_TRUE(bullet->isDestroyed());
}

TEST_F(PlayerBulletTest, AHomingBulletTurnsTowardItsTargetUntilItIsGone) {
    QX_Object* target = QX_Object::create(engine::Vec2(300, 0), 0, 1, 1, CollideType::Circle, 20, 20, 20, {});
    target->setPosition(300, 0); // to the right of the bullet, in its layer
    PlayerBullet* bullet = fire(10, 0, -1);
    // Sharing a parent puts both nodes in one coordinate space, so 300 to the right holds for the
    // bullet as well.
    bullet->getParent()->addChild(target);
    bullet->addTrack(target, 15, false, 0, 1, -1);
    ASSERT_TRUE(bullet->isTrack());
    // The target lies 90 degrees to the right and the bullet has moved just 10 x 0.015 = 0.15
    // units, so the turn is cut to the full 15.
    deathStep(bullet, 1);
    EXPECT_NEAR(bullet->getAngle(), 15, 1e-4); // at most 15 degrees a step
    target->setDestroyed(true);
    // Homing is switched off and the pointer dropped in the step after the loss, so the bullet no
    // longer refers to the destroyed object.
    deathStep(bullet, 1);
    EXPECT_FALSE(bullet->isTrack());
    EXPECT_EQ(bullet->getTrackTarget(), nullptr);
    PlayerBullet* blind = fire(10, 0, -1);
    blind->addTrack(nullptr, 15, false, 0, 1, -1);
    EXPECT_FALSE(blind->isTrack()); // homing needs a target
}

TEST_F(PlayerBulletTest, ATrailFollowsItsBulletInTheLayerAndGoesWithIt) {
    PlayerBullet* bullet = fire(100, 0, 0.1f);
    bullet->setParticleSystem("bullet_trail_1");
    ASSERT_NE(bullet->getTrail(), nullptr);
    // The trail is a sibling of the bullet, not its child, so it doesn't move or vanish with the
    // node and has to be placed and removed separately. Order -1 draws it behind the bullets.
    EXPECT_EQ(bullet->getTrail()->getParent(), bullet->getParent());
    EXPECT_EQ(bullet->getTrail()->getLocalZOrder(), -1);
    EXPECT_EQ(bullet->getTrail()->getTag(), bullet->getObjId());
    deathStep(bullet, 1);
    EXPECT_EQ(bullet->getTrail()->getPosition(), bullet->getLogicPos());
    engine::Node* layer = bullet->getParent();
    // Counted while the trail is still there. The spent bullet stays in the layer for reuse and
    // the trail leaves it, so the count drops by exactly one.
    const size_t children = layer->getChildrenCount();
    deathStep(bullet, 10);
    run(0.2f);
    EXPECT_EQ(bullet->getTrail(), nullptr);
    EXPECT_EQ(layer->getChildrenCount(), children - 1);
    bullet->setParticleSystem("no_such_scene");
    EXPECT_EQ(bullet->getTrail(), nullptr);
}

TEST_F(PlayerBulletTest, LaserSegmentsAreJoinedByAStripThatStopsWhereTheyWereHit) {
    put("LA_bullet.png", png(32, 32, engine::Color4B(255, 80, 80, 255)));
    putContentScenes({"laser_hit"});
    BulletManager* bullets = BulletManager::getInstance();
    std::vector<PlayerBullet*> segments;
    // With speed 0 the segments stay at 300, 200 and 100, so changes in the path come from the
    // destroy calls alone.
    for (float y : {300.0f, 200.0f, 100.0f}) { // the oldest flies highest
        PlayerBullet* segment = PlayerBullet::create();
        segment->setSegment(true);
        const int id = bullets->addPlayerLaserBullet(segment);
        segment->Shot(0, id, "bullet_1", engine::Vec2(0, y), 0, 0, 0, 0, 1, 1, 0, -1, 0, 0);
        segments.push_back(segment);
    }
    deathStep(segments[0], 1);
    EXPECT_EQ(bullets->getSegmentPath().size(), 3u);
    ASSERT_NE(bullets->getLaserStrip(), nullptr);
    ASSERT_NE(bullets->getLaserHit(), nullptr);

    segments[0]->destroy(); // hit: it still marks where the laser stops
    deathStep(segments[1], 1);
    EXPECT_EQ(bullets->getSegmentPath().size(), 3u);
    EXPECT_TRUE(bullets->getLaserHit()->isVisible());
    segments[1]->destroy(); // the one above is spent now
    deathStep(segments[2], 1);
    // The path holds the live segments and the last spent one above them: one spent and two live
    // made 3 before, one spent and one live make 2 now. The list below counts the live one alone.
    EXPECT_EQ(bullets->getSegmentPath().size(), 2u);
    EXPECT_EQ(bullets->getPlayerLaserBulletList().size(), 1u);

    bullets->resetAllTrackNode();
    EXPECT_TRUE(bullets->getSegmentPath().empty());
    EXPECT_EQ(bullets->getLaserStrip(), nullptr);
}

TEST_F(PlayerBulletTest, TheBulletPoolStopsGrowingOnceWarm) {
    // One bullet every 0.1 s with no life limit: bullets end by leaving the screen and have to
    // come back from the pool.
    put("gun.json", R"({ "Weapon": { "name": "gun", "interval": 0.1, "upgradeWay": false }, "ShotCtrl": {
        "bullet_speed": 1500, "bullet_life": -1, "way_bulletNum": 1, "way_interval": 0.1, "way_wayNum": 1,
        "way_maxWayNum": 1, "way_perInfo": [ { "x": 0, "y": 0, "r": 0, "idx": 1 } ] } })");
    CommonWeapon* gun = CommonWeapon::createWithData(101, "gun", WeaponType::MainGun, "gun.json");
    scene->addChild(gun);
    WeaponManager::getInstance()->addWeapon(gun);
    gun->startShot();
    BulletManager* bullets = BulletManager::getInstance();
    // Each frame of 1/60 s runs one logic step of 0.015 s, the weapon first so that a new bullet
    // is moved in the same step. The director step plays the animations, without which spent
    // bullets would not become reusable. 3 seconds are about 180 frames, or 2.7 s of logic time.
    auto play = [bullets](float seconds) {
        for (float t = 0; t < seconds; t += 1.0f / 60) {
            WeaponManager::getInstance()->updateWeaponData(LevelManager::kStep);
            bullets->updateBulletsData(LevelManager::kStep);
            bullets->updateBulletsUI(LevelManager::kStep);
            engine::Director::getInstance()->step(1.0f / 60);
        }
    };
    play(3);
    const size_t warm = bullets->getPlayerBulletList().size();
    const std::string count = bullets->getbulletNum();
    play(6);
    EXPECT_EQ(bullets->getbulletNum(), count);
    // Equal counts would prove nothing if the gun had never fired.
    EXPECT_GT(warm, 0u);
}

TEST_F(PlayerBulletTest, ACloneTakesTheSettingsAndPlaceButNotTheTrail) {
    QX_Object* target = QX_Object::create(engine::Vec2(0, 300), 0, 1, 1, CollideType::Circle, 20, 20, 20, {});
    PlayerBullet* bullet = fire(200, 5, 2);
    bullet->setPenetrateInfo(true, 3);
    bullet->setDamageInfo(true, 40, 1, 10, 0.2f, 5, 0.5f);
    bullet->addTrack(target, 30, true, 0.1f, 1, 500);
    bullet->setCollideInfo(CollideType::Rect, 4, 10, 30, engine::Vec2(0, 12), engine::Vec2(0.5f, 0));
    bullet->setParticleSystem("bullet_trail_1");
    // One hit and two steps come first, so the copy is compared with a bullet in flight: 2 of 3
    // passes left, enemy 4 in the hit list, position and scale moved on from their start.
    bullet->doCollideWithEnemy({4});
    deathStep(bullet, 2);

    PlayerBullet* copy = bullet->clone();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->getLogicPos(), bullet->getLogicPos());
    EXPECT_EQ(copy->getSpeed(), bullet->getSpeed());
    EXPECT_EQ(copy->getObjScaleX(), bullet->getObjScaleX());
    EXPECT_EQ(copy->getDamage(), bullet->getDamage());
    EXPECT_EQ(copy->getPenetrateNum(), 2);
    EXPECT_EQ(copy->getHitIds(), std::vector<int>{4});
    EXPECT_EQ(copy->getTrackTarget(), target);
    EXPECT_EQ(copy->getCollideType(), CollideType::Rect);
    EXPECT_EQ(copy->getCollideOffset(), engine::Vec2(0, 12));
    EXPECT_EQ(copy->getCollideAnchor(), engine::Vec2(0.5f, 0));
    EXPECT_EQ(copy->getCollideWidth(), bullet->getCollideWidth());
    EXPECT_EQ(copy->getObjName(), "bullet_1");
    EXPECT_EQ(copy->getTrail(), nullptr);
    EXPECT_EQ(copy->getCcbNode(), nullptr); // its own scene comes with its shot
    EXPECT_FALSE(copy->isDestroyed());
    // From here the copy goes the way of a new bullet: the list gives it an id, and Shot brings
    // its scene.
    const int id = BulletManager::getInstance()->addPlayerBullet(copy);
    copy->Shot(0, id, "bullet_1", copy->getLogicPos(), -90, 100, 0, 0, 0.5f, 0.5f, 0, -1, 0, 0);
    EXPECT_NE(copy->getCcbNode(), nullptr);
    // With null there is nothing to copy, so the default speed of 100 shows.
    EXPECT_EQ(PlayerBullet::create(nullptr)->getSpeed(), 100); // a plain new bullet
}

TEST_F(PlayerBulletTest, AHideOnlyBulletHidesAtOnceAndIsResetWhole) {
    PlayerBullet* bullet = fire(0, 0, -1);
    bullet->setParticleSystem("bullet_trail_1");
    bullet->setHideOnly(true);
    engine::Node* layer = bullet->getParent();
    const size_t children = layer->getChildrenCount();
    // No time passes between this call and the request for a reusable bullet: hide-only leaves out
    // the wait for the animation.
    bullet->destroy();
    EXPECT_FALSE(bullet->isVisible());
    EXPECT_EQ(BulletManager::getInstance()->getPlayerBullet("bullet_1"), bullet);
    bullet->reset();
    EXPECT_FALSE(bullet->isHideOnly());
    EXPECT_EQ(bullet->getTrail(), nullptr); // the trail it left behind goes with the reset
    EXPECT_EQ(layer->getChildrenCount(), children - 1);
    EXPECT_TRUE(bullet->getEjectionChain().empty());
}

} // namespace
