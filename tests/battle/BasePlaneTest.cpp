/*
 * Plays through the life of a BasePlane: finger drags, hits, death and revival, pickups, skills
 * and equipment. The base fixture brings the scene, the sound record and helpers such as
 * makePlane, step and run. Items, talents and the safe flag are set before makePlane, because the
 * plane takes its starting values from them. Results are read from the plane's getters, its
 * callbacks, the timelines its layers are playing, the posted sound events and the captured log,
 * with time moved on by hand.
 */
#include <gtest/gtest.h>

#include "base/DataManager.h"
#include "battle/CommonWeapon.h"
#include "support/PlaneTest.h"

namespace {

using battletest::PlaneTest;

class BasePlaneTest : public PlaneTest {
protected:
    // Sends one finger, always with id 1, through the static TouchInput, so the plane receives it
    // without being passed in.
    static void touch(engine::TouchPhase phase, const engine::Vec2& at) {
        engine::TouchInput::deliver(phase, {engine::TouchPoint{1, at}});
    }
    // A finger drag, in one move event.
    static void drag(const engine::Vec2& from, const engine::Vec2& by) {
        touch(engine::TouchPhase::Began, from);
        touch(engine::TouchPhase::Moved, from + by);
        touch(engine::TouchPhase::Ended, from + by);
    }
    // Counts exact matches of the event name, so "coins_add" does not also count "coins_add_big".
    size_t posts(const std::string& event) const {
        return static_cast<size_t>(std::count(sound->posts.begin(), sound->posts.end(), event));
    }
};

TEST_F(BasePlaneTest, AFingerMoveIsAppliedOnceAStepAtMostAHundredUnits) {
    BasePlane* plane = makePlane();
    ASSERT_NE(plane, nullptr);
    const engine::Vec2 start = plane->getLogicPos();
    EXPECT_EQ(start, engine::Vec2(0, -330));
    // The finger asks for 300 units in one move. The next step applies 100 of them and discards
    // the other 200 instead of spreading them over later steps.
    drag(engine::Vec2(320, 300), engine::Vec2(300, 0));
    EXPECT_EQ(plane->getLogicPos(), start); // nothing moves before the step
    step(plane);
    EXPECT_NEAR(plane->getLogicPos().x, 100, 1e-3);
    EXPECT_EQ(plane->getPosition(), plane->getLogicPos());
    step(plane); // the rest was dropped
    EXPECT_NEAR(plane->getLogicPos().x, 100, 1e-3);
    EXPECT_EQ(playing(member(plane, "ccb_hp")), "hit");
}

TEST_F(BasePlaneTest, ThePlaneStaysOnTheVisibleScreen) {
    BasePlane* plane = makePlane();
    // From (0, -330) the left edge is 320 units away and the bottom edge 310, so six drags of 100
    // units each way push beyond both, and the plane is held in the corner.
    for (int i = 0; i < 6; ++i) {
        drag(engine::Vec2(320, 300), engine::Vec2(-100, -100));
        step(plane);
    }
    EXPECT_EQ(plane->getLogicPos(), engine::Vec2(-320, -640));
}

TEST_F(BasePlaneTest, DuringTheThreeChoiceViewThePlaneNeitherFollowsNorShoots) {
    BasePlane* plane = makePlane();
    // This call and doAfterSelectSkill form a pair: the first stops the guns and the following of
    // the finger, the second brings both back.
    plane->doBeforeSelectSkill();
    EXPECT_FALSE(plane->getWeapon(101)->isShooting());
    // Setting the position also moves the logic position, which still works while touches are
    // ignored. It gives the later checks a spot other than the start.
    plane->setPosition(10, 20);
    drag(engine::Vec2(320, 300), engine::Vec2(50, 0));
    step(plane);
    EXPECT_EQ(plane->getLogicPos(), engine::Vec2(10, 20));
    plane->doAfterSelectSkill();
    EXPECT_TRUE(plane->getWeapon(101)->isShooting());
    step(plane);
    EXPECT_EQ(plane->getLogicPos(), engine::Vec2(10, 20)); // the drag made during the view is gone
}

TEST_F(BasePlaneTest, HealingAtFullHpStillTellsTheDirectorAndPlaysTheEffect) {
    BasePlane* plane = makePlane();
    std::vector<float> healed;
    plane->_hpAddCallBack = [&healed](float amount) { healed.push_back(amount); };
    plane->addHp(15, 0);
    // The callback is given the hp really gained, which is 0 at full hp, and not the 15 that was
    // asked for.
    EXPECT_EQ(healed, std::vector<float>{0.0f});
    EXPECT_EQ(plane->getHp(), plane->getMaxHp());
    bool played = false;
    // The healing effect is looked for among the plane's children by the name of its running
    // timeline.
    for (engine::Node* child : plane->getChildren())
        if (playing(dynamic_cast<WqCoreLayer*>(child)) == "normal") played = true;
    EXPECT_TRUE(played);
}

TEST_F(BasePlaneTest, AHitLeavesThePlaneUntouchableWhileItBlinks) {
    BasePlane* plane = makePlane();
    std::vector<float> damage;
    plane->_hpReduceCallBack = [&damage](float d) { damage.push_back(d); };
    const float hp = plane->getHp();
    plane->reduceHp(30);
    run(1.0f);
    // The second hit comes 1.0 s after the first and costs no hp, calls no callback and posts no
    // sound. The next run brings the total to 1.7 s, past the blink, so the third hit counts
    // again.
    plane->reduceHp(30); // within 1.608 s
    EXPECT_EQ(plane->getHp(), hp - 30);
    EXPECT_EQ(damage, std::vector<float>{30.0f});
    EXPECT_FALSE(plane->getCollideState());
    EXPECT_EQ(posts("main_hurt1"), 1u);
    run(0.7f);
    EXPECT_FALSE(plane->isInvincible());
    plane->reduceHp(30);
    EXPECT_EQ(plane->getHp(), hp - 60);
    // The bar shows the share left.
    EXPECT_NEAR(member(plane, "ccb_hp")->getNode("hp_red")->getScaleX(), (hp - 60) / plane->getMaxHp(), 1e-5);
}

TEST_F(BasePlaneTest, AHitOfNothingChangesNothing) {
    BasePlane* plane = makePlane();
    const float hp = plane->getHp();
    // NaN compares false with everything, so a check such as d <= 0 alone would let it through and
    // hp itself would turn into NaN. None of the three values may start the blink either.
    for (float d : {0.0f, -5.0f, std::nanf("")}) {
        plane->reduceHp(d);
        EXPECT_EQ(plane->getHp(), hp) << d;
        EXPECT_FALSE(plane->isInvincible()) << d;
    }
    EXPECT_EQ(posts("main_hurt1"), 0u);
}

TEST_F(BasePlaneTest, ASafePlaneBlinksAndShakesTheScreenWithoutLosingHp) {
    PlaneConfig::setPlaneSafe(true);
    // The shake is watched on a scene child with this name, so the test has to supply one.
    engine::Node* waveLayer = engine::Node::create();
    waveLayer->setName("waveLayer");
    scene->addChild(waveLayer);
    BasePlane* plane = makePlane();
    bool told = false;
    plane->_hpReduceCallBack = [&told](float) { told = true; };
    const float hp = plane->getHp();
    plane->reduceHp(50);
    EXPECT_EQ(plane->getHp(), hp);
    EXPECT_FALSE(told);
    EXPECT_TRUE(plane->isInvincible());
    EXPECT_EQ(posts("main_hurt1"), 1u);
    run(0.1f);
    EXPECT_NE(waveLayer->getPosition(), engine::Vec2(320, 640)); // shaking
    EXPECT_LT(plane->getCcbNode()->getOpacity(), 255);           // blinking
    run(1.6f);
    EXPECT_FALSE(plane->isInvincible());
    // The test never places this layer, so an x near 320 comes from the shake, which ends by
    // bringing the layer to its rest place at normal scale.
    EXPECT_NEAR(waveLayer->getPositionX(), 320, 0.5f);
    EXPECT_NEAR(waveLayer->getScale(), 1, 1e-3);
}

TEST_F(BasePlaneTest, ALethalHitKillsThePlaneAndARevivalBringsItBackBehindAShield) {
    BasePlane* plane = makePlane();
    plane->reduceHp(1000);
    // Damage beyond the hp left is cut off: hp stops at 0 and does not go negative.
    EXPECT_EQ(plane->getHp(), 0.0f);
    EXPECT_TRUE(plane->isDestroyed());
    EXPECT_EQ(posts("main_die1"), 1u);
    EXPECT_FALSE(plane->getWeapon(101)->isShooting());
    EXPECT_EQ(playing(dynamic_cast<WqCoreLayer*>(plane->getCcbNode())), "die");
    // This gives the death timeline time to finish; the plane is hidden after it, not at the
    // moment of the hit.
    run(1.0f);
    EXPECT_FALSE(plane->isVisible());

    plane->onRevive();
    EXPECT_TRUE(plane->isVisible());
    EXPECT_FALSE(plane->isDestroyed());
    EXPECT_EQ(plane->getHp(), plane->getMaxHp() * plane->getReviveHpPercent() / 100);
    EXPECT_EQ(plane->getReviveNum(), 1);
    EXPECT_TRUE(plane->getWeapon(101)->isShooting());
    ASSERT_NE(plane->getChildByName("shield"), nullptr);
    // The shield lasts about three seconds. A hit at 2.9 s costs nothing, and at 3.1 s both the
    // shield and the invincibility are gone.
    run(2.9f);
    plane->reduceHp(10);
    EXPECT_EQ(plane->getHp(), plane->getMaxHp() * plane->getReviveHpPercent() / 100);
    run(0.2f);
    EXPECT_EQ(plane->getChildByName("shield"), nullptr);
    EXPECT_FALSE(plane->isInvincible());
}

TEST_F(BasePlaneTest, ARevivalBeforeTheDeathTimelineEndsKeepsThePlaneShown) {
    BasePlane* plane = makePlane();
    plane->reduceHp(1000);
    // Reviving at once leaves the hiding that follows the death timeline still ahead. The run
    // after it is as long as the one that hides a dead plane in the test above, so a hiding that
    // was not called off would show.
    plane->onRevive();
    run(1.0f);
    EXPECT_TRUE(plane->isVisible());
}

TEST_F(BasePlaneTest, WingGunAndMissileSkillsChangeTheSkinInTurn) {
    BasePlane* plane = makePlane();
    WqCoreLayer* skin = member(plane, "ccb_skin");
    ASSERT_NE(skin, nullptr);
    const char* expected[] = {"hostUp1", "hostUp2", "hostUp1"};
    const int skills[] = {20101, 30101, 20201};
    for (int i = 0; i < 3; ++i) {
        plane->get3s1Skill(skills[i], 1);
        EXPECT_EQ(playing(skin), expected[i]) << i;
    }
    // Each of the three skills brought one weapon, listed behind the main gun in the order taken:
    // 20101 gave 201, 30101 gave 301 and 20201 gave 202.
    EXPECT_EQ(plane->getWeaponIdList(), (std::vector<int>{101, 201, 301, 202}));
    EXPECT_EQ(plane->getSkillLevelNum(), 3);
    // The label is padded to two digits, so level 3 reads "03".
    EXPECT_EQ(member(plane, "ccb_hp")->getLabel("label_level")->getString(), "03");
}

TEST_F(BasePlaneTest, ASuperPickupWithoutSuperWeaponsStopsTheGunsForEightSeconds) {
    BasePlane* plane = makePlane();
    plane->initSuperWeapon(-102); // no main gun
    EXPECT_TRUE(plane->getSuperWeapons().empty());
    int told = 0;
    plane->_superCallBack = [&told] { ++told; };
    plane->getItem(ItemType::Super, 0);
    EXPECT_EQ(told, 1);
    EXPECT_FALSE(plane->getWeapon(101)->isShooting());
    run(5.0f);
    plane->getItem(ItemType::Super, 0); // starts the eight seconds again
    // The second pickup at 5 s moves the end to 13 s. Without the restart it would be 8 s, and
    // with the times added up 16 s; the checks at 12.9 s and 13.1 s rule out both.
    run(7.9f);
    EXPECT_FALSE(plane->getWeapon(101)->isShooting());
    run(0.2f);
    EXPECT_TRUE(plane->getWeapon(101)->isShooting());
}

TEST_F(BasePlaneTest, TheSuperWeaponsOfAMainGunShootOnlyInTheSuperState) {
    BasePlane* plane = makePlane();
    plane->initSuperWeapon(0);
    std::vector<int> ids;
    for (CommonWeapon* weapon : plane->getSuperWeapons()) {
        ids.push_back(weapon->getWeaponId());
        // Super weapons are made ahead of time and stay hidden and silent until activeSuperState
        // shows them and lets them shoot.
        EXPECT_FALSE(weapon->isVisible());
        EXPECT_FALSE(weapon->isShooting());
    }
    EXPECT_EQ(ids, (std::vector<int>{9101, 9201, 9301, 9503, 9503}));
    // The two drones share the id 9503 and differ by side. They use up both super drone places,
    // which are counted apart from the two normal ones.
    EXPECT_EQ(plane->getSuperDroneCapacity(), 0);
    EXPECT_TRUE(plane->getSuperWeapons().at(3)->isDroneLeft());
    EXPECT_FALSE(plane->getSuperWeapons().at(4)->isDroneLeft());
    EXPECT_EQ(plane->getDroneCapacity(), 2); // the normal drone places are untouched
    plane->activeSuperState();
    for (CommonWeapon* weapon : plane->getSuperWeapons())
        EXPECT_TRUE(weapon->isShooting() && weapon->isVisible());
    run(8.1f);
    for (CommonWeapon* weapon : plane->getSuperWeapons())
        EXPECT_FALSE(weapon->isShooting() || weapon->isVisible());
}

TEST_F(BasePlaneTest, CoinsGivePointsWithTheExperienceBonus) {
    BasePlane* plane = makePlane();
    plane->getSkill_Exp_add(50);
    int told = 0;
    plane->_coinCallBack = [&told] { ++told; };
    plane->getItem(ItemType::Coin, 0);
    EXPECT_EQ(plane->getExp(), 1);
    plane->getItem(ItemType::Silver, 0);
    // With the 50 % bonus a coin worth 1 gives 1.5, cut to 1, and a silver one worth 5 gives 7.5,
    // cut to 7, which makes 8. Cutting the fraction after adding up would give 9.
    EXPECT_EQ(plane->getExp(), 8);
    plane->getItem(ItemType::BonusCoin, 0);
    // A bonus coin gives no points and has a counter of its own.
    EXPECT_EQ(plane->getExp(), 8);
    EXPECT_EQ(plane->getCoin(), 6);
    EXPECT_EQ(plane->getBonusCoin(), 1);
    EXPECT_EQ(told, 2);
    EXPECT_EQ(posts("coins_add"), 2u);
    EXPECT_EQ(posts("coins_add_big"), 1u);
}

TEST_F(BasePlaneTest, PickupsOfEachKind) {
    BasePlane* plane = makePlane();
    // The loss has to be larger than both heals together, or the cap at max hp would hide their
    // size. With a max of 200, hp goes from 100 to 130 and then to 190.
    plane->reduceHp(100);
    plane->getItem(ItemType::HpSmall, 0);
    EXPECT_NEAR(plane->getHp(), plane->getMaxHp() - 100 + 0.15f * plane->getMaxHp(), 1e-3);
    plane->getItem(ItemType::HpLarge, 0);
    EXPECT_NEAR(plane->getHp(), plane->getMaxHp() - 100 + 0.45f * plane->getMaxHp(), 1e-3);
    int draws = 0;
    plane->_selectSkillCallBack = [&draws] { ++draws; };
    plane->getItem(ItemType::Trigger3s1, 0);
    EXPECT_EQ(draws, 1);
    plane->getItem(static_cast<ItemType>(5), 0); // no such kind: nothing
    EXPECT_EQ(plane->getCoin(), 0);
}

TEST_F(BasePlaneTest, TheEquipmentGivesTheWeaponsHpAndReviveShare) {
    // Main gun 101 level 1 and armour 401 level 5 at rarity 3 (HP 180, +16 %, revive +20 %),
    // six talents learned (main-gun ATK 2 %, max HP 3).
    setItems("(1,101,1,1,1),(2,401,5,3,1),(3,201,1,1,0)");
    DataManager::getInstance()->setUnlockTalentIdx(6);
    engine::LogCapture logs;
    BasePlane* plane = makePlane();
    const float h = 200 + 180;
    // The 16 % applies to the base and armour hp together, 380, and adds 60.8. The talent's 3 is
    // added afterwards and is not raised, so the result is 443.8.
    EXPECT_NEAR(plane->getHp(), h + 16 * h / 100 + 3, 1e-3);
    EXPECT_EQ(plane->getMaxHp(), plane->getHp());
    // The rarity bonus is a share of the base 20 %, giving 24 %; it is not added to it as points,
    // which would give 40 %.
    EXPECT_NEAR(plane->getReviveHpPercent(), 20 + 20.0f / 100 * 20, 1e-5);
    EXPECT_TRUE(logs.contains("qx_飞机hp: 443.79"));
    EXPECT_TRUE(logs.contains("，复活回hp%：24.000000"));
    // The third item ends in 0 where the others end in 1, and its weapon 201 does not reach the
    // plane, so the wing-gun place below stays free.
    EXPECT_EQ(plane->getWeaponIdList(), (std::vector<int>{101, 401}));
    EXPECT_NEAR(plane->getWeapon(101)->getShotCtrl()->getDmg(), 20 + 20 * 2.0f / 100, 1e-4);
    EXPECT_TRUE(plane->isFullWeaponCapacity(WeaponType::MainGun));
    EXPECT_TRUE(plane->isFullWeaponCapacity(WeaponType::Armour));
    EXPECT_FALSE(plane->isFullWeaponCapacity(WeaponType::WingGun));
    EXPECT_EQ(plane->getSkillLevels().at(101), 0);
    EXPECT_EQ(plane->getSkillLevels().at(401), 1);
    EXPECT_EQ(plane->getSkillLevels().at(4013), 1); // the armour's rarity skill
}

TEST_F(BasePlaneTest, WeaponsTheTableLacksAreLeftOutAndKeepTheirPlaces) {
    BasePlane* plane = makePlane();
    engine::LogCapture logs;
    // Three ways of adding a weapon are tried with ids that have no row. Each must find the row
    // before it takes a place, or the capacity checks below would see places used by weapons that
    // do not exist.
    plane->addDefaultWeapon(777, 10, 0);
    plane->getSkill_addWeapon(778);
    plane->addSuperWeapon(779);
    EXPECT_EQ(plane->getWeaponIdList(), std::vector<int>{101});
    EXPECT_TRUE(plane->getSuperWeapons().empty());
    for (WeaponType type : {WeaponType::WingGun, WeaponType::Missile, WeaponType::Drone, WeaponType::Armour})
        EXPECT_FALSE(plane->isFullWeaponCapacity(type));
    EXPECT_EQ(plane->getSuperDroneCapacity(), 2);
    EXPECT_EQ(logs.count("left out"), 3u);
}

TEST_F(BasePlaneTest, ASkillReachesTheWeaponsItNames) {
    setItems("(1,101,1,1,1),(2,201,1,1,1)");
    BasePlane* plane = makePlane();
    const float gun = plane->getWeapon(101)->getShotCtrl()->getDmg();
    const float wing = plane->getWeapon(201)->getShotCtrl()->getDmg();
    plane->get3s1Skill(9002, 1); // 101-102: +50 %
    EXPECT_NEAR(plane->getWeapon(101)->getShotCtrl()->getDmg(), gun * 1.5f, 1e-4);
    EXPECT_EQ(plane->getWeapon(201)->getShotCtrl()->getDmg(), wing);
    // "0": every weapon, the one the skill adds included.
    plane->get3s1Skill(9003, 1);
    // Raises build on the current damage: 1.5 times the start, then doubled, gives 3. Adding 50 %
    // and 100 % to the starting value would give 2.5.
    EXPECT_NEAR(plane->getWeapon(101)->getShotCtrl()->getDmg(), gun * 3, 1e-3);
    EXPECT_NEAR(plane->getWeapon(201)->getShotCtrl()->getDmg(), wing * 2, 1e-4);
    ASSERT_EQ(plane->getWeaponList(WeaponType::WingGun).size(), 2u);
    EXPECT_EQ(plane->getWeaponList(WeaponType::WingGun).at(1)->getShotCtrl()->getDmg(), 2.0f);
    EXPECT_EQ(plane->getSkillLevels().at(9003), 1);
}

TEST_F(BasePlaneTest, ASkillPickupRaisesItsLevelEvenWithoutARow) {
    BasePlane* plane = makePlane();
    plane->getItemSkill(9001); // level 1: heals 12.5 %
    EXPECT_EQ(plane->getSkillLevels().at(9001), 1);
    plane->getItemSkill(9001); // level 2 has no row
    // The level goes up before or regardless of the row lookup, so a level without an effect still
    // counts, both for the skill and in the plane's total.
    EXPECT_EQ(plane->getSkillLevels().at(9001), 2);
    EXPECT_EQ(plane->getSkillLevelNum(), 2);
    // Eight more levels on top of the two above bring the label to a real two-digit number, with
    // no padding.
    for (int i = 0; i < 8; ++i)
        plane->onSkillLevelAdd(1);
    EXPECT_EQ(member(plane, "ccb_hp")->getLabel("label_level")->getString(), "10");
}

TEST_F(BasePlaneTest, PlaneSkillsRaiseMaxHpMagnetAndPoints) {
    BasePlane* plane = makePlane();
    plane->getSkill_hpMax_add(50);
    EXPECT_EQ(plane->getMaxHp(), 250.0f);
    // The first raise took 200 to 250; this one would give 5250 and is held at 1000.
    plane->getSkill_hpMax_add(5000);
    EXPECT_EQ(plane->getMaxHp(), 1000.0f);
    plane->getSkill_magnet_add(50);
    EXPECT_EQ(plane->getMagnetRadius(), 300.0f);
    // Here -1 is a marker and not an amount. Taken as a number it would shrink the magnet radius
    // and leave the experience bonus at -1.
    plane->getSkill_magnet_add(-1); // "no change"
    plane->getSkill_Exp_add(-1);
    EXPECT_EQ(plane->getMagnetRadius(), 300.0f);
    EXPECT_EQ(plane->getExpAdd(), 0.0f);
}

} // namespace
