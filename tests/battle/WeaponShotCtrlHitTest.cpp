/*
 * Checks what a player's shot leaves behind when it hits: explosions, split halves, bounces and
 * beams between enemies. A test places enemies, fires a bullet, sets its hit effects and lets
 * director->updateCollide() find the hit, or calls WeaponShotCtrl directly. The effects are
 * bullets themselves, so othersThan(b) then lists what was made besides b. Bullets come from
 * BulletManager's pool, and tests that run frames also check that they are given back.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "battle/BulletManager.h"
#include "battle/PlaneCollideEngine.h"
#include "battle/SpawnEnemy.h"
#include "battle/WeaponShotCtrl.h"
#include "engine/Random.h"
#include "support/FightingWaveTest.h"

using engine::Vec2;

namespace {

// Adds a way to tell explosions apart by the animation they show; the enemies, bullets and
// stepping come from the base fixture.
class WeaponShotCtrlHitTest : public battletest::FightingWaveTest {
protected:
    // The explosion's node must be a WqCoreLayer, whose playing animation gives the name of the
    // blast.
    static std::string blastOf(PlayerBullet* explosion) {
        return playing(dynamic_cast<WqCoreLayer*>(explosion->getCcbNode()));
    }
};

// --- explosions --------------------------------------------------------------------------------

TEST_F(WeaponShotCtrlHitTest, AnExplosionPlaysOneOfSixBlastsEachAsLikely) {
    std::map<std::string, int> blasts;
    constexpr int kExplosions = 300;
    for (int i = 0; i < kExplosions; ++i) {
        WeaponShotCtrl::ShotExplode(Vec2(0, 0), "efx_death", 100, 10, 0);
        // No frame runs between two explosions, and the last entry is taken as the one just made.
        std::vector<PlayerBullet*> all = othersThan(nullptr);
        ASSERT_FALSE(all.empty());
        ++blasts[blastOf(all.back())];
    }
    // Asserted before the loop, because looking up an absent name in the map would add it with a
    // count of zero.
    ASSERT_EQ(blasts.size(), 6u);
    for (int n = 1; n <= 6; ++n) {
        // 300 over six blasts is 50 each. The limits are 300 / 12 = 25 and 300 / 4 = 75, wide
        // enough for ordinary random spread.
        const int count = blasts["blast" + std::to_string(n)];
        EXPECT_GT(count, kExplosions / 12) << n; // about 50 each
        EXPECT_LT(count, kExplosions / 4) << n;
    }
    PlayerBullet* explosion = othersThan(nullptr).front();
    EXPECT_EQ(explosion->getBulletType(), 5);
    EXPECT_EQ(explosion->getCollideType(), CollideType::Circle);
    EXPECT_EQ(explosion->getCollideRadius(), 100);
    EXPECT_TRUE(explosion->isMultiHit());
    EXPECT_EQ(explosion->getSpeed(), 0);
}

TEST_F(WeaponShotCtrlHitTest, ADelayedExplosionDealsDamageOnlyOnceTheDelayHasPassed) {
    // 30 away from an explosion of radius 50, so the delay alone keeps the enemy from being hit at
    // once.
    enemy(Vec2(0, 0), 1);
    WeaponShotCtrl::ShotExplode(Vec2(30, 0), "efx_death", 50, 10, 0.3f);
    PlayerBullet* explosion = othersThan(nullptr).front();
    EXPECT_FALSE(explosion->getCollideSwitch());
    // -1 means no hit yet and ends the loop at the first one. Without a hit in 60 frames it stays
    // -1 and fails the lower limit below.
    float firstHit = -1;
    for (int frame = 1; frame <= 60 && firstHit < 0; ++frame) {
        frameWithCollisions();
        if (!explosion->getHitIds().empty()) firstHit = frame * LevelManager::kStep;
    }
    EXPECT_GE(firstHit, 0.3f);
    // Three steps of room, as the hit falls on a whole frame and not exactly at the end of the
    // delay.
    EXPECT_LT(firstHit, 0.3f + 3 * LevelManager::kStep);
    EXPECT_EQ(explosion->getHitIds(), std::vector<int>{1});
    EXPECT_TRUE(explosion->isDestroyed()); // spent, still showing its blast
    EXPECT_TRUE(explosion->isVisible());
    run(1);
    EXPECT_FALSE(explosion->isVisible());
}

TEST_F(WeaponShotCtrlHitTest, AnUndelayedExplosionHitsAtOnce) {
    enemy(Vec2(0, 0), 1);
    WeaponShotCtrl::ShotExplode(Vec2(30, 0), "efx_death", 50, 10, 0);
    PlayerBullet* explosion = othersThan(nullptr).front();
    // One collision pass with no frame before it: the explosion must be able to collide as soon as
    // it is made.
    director->updateCollide();
    EXPECT_EQ(explosion->getHitIds(), std::vector<int>{1});
}

TEST_F(WeaponShotCtrlHitTest, FiveHundredExplosionsKeepThePoolBounded) {
    // The highest object id stands for the size of the pool, since a reused bullet brings no new
    // id. It is read right after each explosion, when the most are alive.
    int largestPoolId = 0;
    for (int i = 0; i < 500; ++i) {
        // Far from any enemy: none of them is ever spent by a hit.
        WeaponShotCtrl::ShotExplode(Vec2(0, 300), "efx_death", 50, 10, i % 2 ? 0.3f : 0);
        for (PlayerBullet* b : othersThan(nullptr))
            largestPoolId = std::max(largestPoolId, b->getObjId());
        for (int frame = 0; frame < 6; ++frame)
            frameWithCollisions();
    }
    // A blast lasts at most 0.7 s and one starts every 0.09 s: about eight at once.
    EXPECT_LE(largestPoolId, 12);
    // Longer than the longest blast, so the list must have emptied. The pool must still be able to
    // hand out an explosion afterwards.
    run(1.5f);
    EXPECT_TRUE(BulletManager::getInstance()->getPlayerBulletList().empty());
    EXPECT_NE(BulletManager::getInstance()->getPlayerBullet("efx_death"), nullptr);
}

TEST_F(WeaponShotCtrlHitTest, AHitWithTheExplodeFlagLeavesOneExplosion) {
    enemy(Vec2(0, 0), 1);
    PlayerBullet* b = bullet(Vec2(0, 0));
    // Name, radius, damage and delay come in the same order as in ShotExplode, hence the damage of
    // 4 below.
    b->setExplodeInfo(true, "efx_death", 80, 4, 0);
    director->updateCollide();
    const std::vector<PlayerBullet*> made = othersThan(b);
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(made[0]->getObjName(), "efx_death");
    EXPECT_EQ(made[0]->getDamage(), 4);
    // The flag is cleared by the hit, so the same bullet can't explode a second time.
    EXPECT_FALSE(b->isExplode());
}

// --- splits ------------------------------------------------------------------------------------

TEST_F(WeaponShotCtrlHitTest, ASplitBulletsHalvesFlyLeftAndRightAtHalfSize) {
    enemy(Vec2(0, 0), 1);
    PlayerBullet* b = bullet(Vec2(0, 0));
    // Fired again with known values, before the hit effects are set: the speed of 300 and the
    // scale of 1 are what the halves are compared with.
    b->Shot(0, b->getObjId(), "bullet_1", Vec2(0, 0), 10, 300, 5, 2, 1, 1, 0, 3, 0, 0);
    b->setDamageInfo(false, 20, 0, 10, 0.5f, 0, 0);
    b->setPenetrateInfo(true, 1);
    b->setSplit(true);
    director->updateCollide();
    const std::vector<PlayerBullet*> halves = othersThan(b);
    ASSERT_EQ(halves.size(), 2u);
    const float angles[] = {-90, 90};
    for (int i = 0; i < 2; ++i) {
        PlayerBullet* half = halves[i];
        EXPECT_EQ(half->getAngle(), angles[i]) << i;
        EXPECT_EQ(half->getObjScaleX(), 0.5f);
        EXPECT_EQ(half->getObjScaleY(), 0.5f);
        EXPECT_FALSE(half->isSplit());
        EXPECT_TRUE(half->getHitIds().empty());
        EXPECT_FALSE(half->isPenetrate());
        // The damage of 20 less 10 % is 18. Penetration and the split flag are not passed on, so a
        // half can't split in turn.
        EXPECT_EQ(half->getDamage(), 18); // less its 10 % a hit
        EXPECT_EQ(half->getSpeed(), 300);
        EXPECT_EQ(half->getLife(), -1);
        EXPECT_EQ(half->getLogicPos(), Vec2(0, 0));
        EXPECT_NE(half->getCcbNode(), nullptr);
    }
    EXPECT_FALSE(b->isSplit());
    // The halves fly off and hit nothing more; none splits again.
    BulletManager::getInstance()->updateBulletsData(LevelManager::kStep);
    // Shows which way the angles point: -90 moves to the left and 90 to the right.
    EXPECT_LT(halves[0]->getLogicPos().x, 0);
    EXPECT_GT(halves[1]->getLogicPos().x, 0);
}

// --- bounces -----------------------------------------------------------------------------------

TEST_F(WeaponShotCtrlHitTest, ABounceWithNoEnemyInReachFliesOnWithoutATarget) {
    enemy(Vec2(0, 0), 1);
    enemy(Vec2(250, 300), 2); // beyond the bounce distance
    PlayerBullet* b = bullet(Vec2(0, 0));
    // Two bounces left, one bullet per bounce and a reach of 100. The second enemy is about 390
    // away.
    b->setEjectionInfo(true, 2, 1, 100);
    director->updateCollide();
    EXPECT_TRUE(b->isDestroyed());
    EXPECT_EQ(b->getEjectionNum(), 0);
    const std::vector<PlayerBullet*> bounces = othersThan(b);
    ASSERT_EQ(bounces.size(), 1u);
    PlayerBullet* bounce = bounces[0];
    // With no target found, the hit enemy is not carried over either; a bounce that has a target
    // does keep it, as the next test shows.
    EXPECT_TRUE(bounce->getHitIds().empty());
    EXPECT_EQ(bounce->getTrackTarget(), nullptr);
    EXPECT_FALSE(bounce->isTrack());
    EXPECT_EQ(bounce->getEjectionNum(), 1);
    EXPECT_EQ(bounce->getEjectionBulletNum(), 1);
    EXPECT_EQ(bounce->getSpeed(), 600);
    EXPECT_EQ(posts("bullet_1_ejection"), 1u);
}

TEST_F(WeaponShotCtrlHitTest, BouncesGoToTheNextEnemiesInReachOnePerBullet) {
    enemy(Vec2(0, 0), 1);
    BaseEnemy* near = enemy(Vec2(60, 0), 2);
    BaseEnemy* farther = enemy(Vec2(0, 90), 3);
    PlayerBullet* b = bullet(Vec2(0, 0));
    // Two bullets per bounce with a reach of 100, so the enemies at 60 and 90 both qualify. Each
    // bullet gets a target of its own.
    b->setEjectionInfo(true, 3, 2, 100);
    b->setDamageInfo(false, 10, 0, 50, 0.5f, 0, 0);
    director->updateCollide();
    const std::vector<PlayerBullet*> bounces = othersThan(b);
    ASSERT_EQ(bounces.size(), 2u);
    EXPECT_EQ(bounces[0]->getTrackTarget(), near);
    EXPECT_EQ(bounces[1]->getTrackTarget(), farther);
    for (PlayerBullet* bounce : bounces) {
        EXPECT_EQ(bounce->getHitIds(), std::vector<int>{1});
        // One of the three bounces is used up, and the 50 % loss per hit turns a damage of 10 into
        // 5.
        EXPECT_EQ(bounce->getEjectionNum(), 2);
        EXPECT_EQ(bounce->getDamage(), 5);
    }
    EXPECT_EQ(bounces[1]->getEjectionChain().size(), 3u); // the first enemy and both next ones
}

TEST_F(WeaponShotCtrlHitTest, ASegmentsBounceIsABeamFromTheEnemyHitToTheNext) {
    BaseEnemy* first = enemy(Vec2(0, 0), 1);
    BaseEnemy* next = enemy(Vec2(0, 80), 2);
    PlayerBullet* segment = PlayerBullet::create();
    // The segment goes into the separate laser list, so othersThan(nullptr) below finds the new
    // beam and not the segment.
    BulletManager::getInstance()->addPlayerLaserBullet(segment);
    segment->setSegment(true);
    segment->Shot(0, 1, "bullet_1", Vec2(0, 0), 0, 0, 0, 0, 1, 1, 0, -1, 0, 0);
    segment->setDamageInfo(false, 10, 0, 0, 0.5f, 20, 1);
    segment->setEjectionInfo(true, 2, 1, 150);
    director->updateCollide();
    const std::vector<PlayerBullet*> beams = othersThan(nullptr);
    ASSERT_EQ(beams.size(), 1u);
    PlayerBullet* beam = beams[0];
    EXPECT_TRUE(beam->isLazer());
    EXPECT_EQ(beam->getBulletType(), 4);
    EXPECT_EQ(beam->getLazerSource(), first);
    EXPECT_EQ(beam->getLazerTarget(), next);
    EXPECT_EQ(beam->getLife(), 0.1f);
    EXPECT_EQ(beam->getTickInterval(), 0.1f);
    EXPECT_EQ(beam->getCriticalRate(), 20);
    EXPECT_TRUE(beam->isHideOnly());
    // The source counts as already hit, so the beam damages the next enemy and not the one it
    // starts from.
    EXPECT_EQ(beam->getHitIds(), std::vector<int>{1});
    EXPECT_EQ(beam->getEjectionNum(), 1);
    // The middle of the lower edge: the collision box extends from the source towards the target
    // instead of around the source.
    EXPECT_EQ(beam->getCollideAnchor(), Vec2(0.5f, 0));
}

TEST_F(WeaponShotCtrlHitTest, ABeamBounceStartsNothingFromAnEnemyThatCannotCollide) {
    BaseEnemy* first = enemy(Vec2(0, 0), 1);
    enemy(Vec2(0, 80), 2);
    PlayerBullet* segment = PlayerBullet::create();
    BulletManager::getInstance()->addPlayerLaserBullet(segment);
    segment->setSegment(true);
    segment->Shot(0, 1, "bullet_1", Vec2(0, 0), 0, 0, 0, 0, 1, 1, 0, -1, 0, 0);
    segment->setEjectionInfo(true, 2, 1, 150);
    // With its own collisions off, the segment can't start a bounce during the pass below, so the
    // direct calls are the only possible source of a beam.
    segment->setCollideSwitch(false); // it hit the first enemy before
    segment->setHitIds({1});
    director->updateCollide(); // the step's enemy list
    // Switched off after the pass, so the enemy is in the list but can't collide. The second
    // enemy, 80 away and within the reach of 150, would otherwise be a valid target.
    first->setCollideSwitch(false);
    WeaponShotCtrl::ShotLazerEjection(segment);
    EXPECT_TRUE(othersThan(nullptr).empty());
    segment->setHitIds({7}); // no such enemy
    WeaponShotCtrl::ShotLazerEjection(segment);
    EXPECT_TRUE(othersThan(nullptr).empty());
}

} // namespace
