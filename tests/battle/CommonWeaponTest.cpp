/*
 * Drives CommonWeapon from shot files that each test writes as JSON, then reads back its settings,
 * its interval and the steps in which it fired. The fixture writes the file, creates the weapon
 * from it and puts it in the scene; after startShot, firingSteps advances the weapon by hand. A
 * shot is seen only through the sound event posted under the weapon's id, so tests need no bullets
 * to inspect. The weapon manager, the drop manager and the sound record are shared between
 * weapons, so bonuses and posts add up until something clears them.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "numbertext/NumberText.h"
#include "battle/BasePlane.h"
#include "battle/CommonWeapon.h"
#include "battle/DropManager.h"
#include "battle/WeaponManager.h"
#include "support/BattleTest.h"

namespace {

using battletest::BattleTest;

class CommonWeaponTest : public BattleTest {
protected:
    void TearDown() override {
        // The manager is a single shared instance, so weapons it still knows would reach the next
        // test; it is emptied before the base fixture comes down.
        WeaponManager::getInstance()->clear();
        BattleTest::TearDown();
    }
    // A shot file with one main way unless the settings say otherwise; extra is JSON members.
    void putShotFile(const std::string& name, float interval, const std::string& extra) {
        // The text of extra lands between the braces of ShotCtrl as it is, so it must be
        // comma-separated members with no comma at either end.
        put(name, R"({ "Weapon": { "name": "test", "interval": )" + numbertext::fixed(interval) +
                      R"(, "upgradeWay": false }, "ShotCtrl": { )" + extra + " } }");
    }
    CommonWeapon* weapon(int id, const std::string& file, WeaponType type = WeaponType::MainGun) {
        CommonWeapon* made = CommonWeapon::createWithData(id, "w", type, file);
        scene->addChild(made);
        return made;
    }
    // The whole event name is compared, so weapon 7 is not mistaken for weapon 17. The count
    // covers the test so far, including earlier weapons made with the same id.
    size_t shots(int id) const {
        const std::string event = "weapon_" + std::to_string(id) + "_shot";
        return static_cast<size_t>(std::count(sound->posts.begin(), sound->posts.end(), event));
    }
    // The steps (from 1) in which the weapon fired, over n steps.
    std::vector<int> firingSteps(CommonWeapon* w, int n) {
        std::vector<int> steps;
        for (int i = 1; i <= n; ++i) {
            // Taking the count before the update leaves out older shots. A step is then listed
            // once for each shot in it, so three shots in step 1 give {1, 1, 1}.
            const size_t before = shots(w->getWeaponId());
            w->updateData(LevelManager::kStep);
            for (size_t k = before; k < shots(w->getWeaponId()); ++k)
                steps.push_back(i);
        }
        return steps;
    }
    // The one way sits at x 0, y 10. There is no trailing comma, so a test that appends settings
    // must begin them with one.
    static constexpr const char* kOneWay =
        R"("way_wayNum": 1, "way_maxWayNum": 1, "way_perInfo": [ { "x": 0, "y": 10, "r": 0, "idx": 1 } ])";
};

TEST_F(CommonWeaponTest, VolleysComeAtTheNextStepAndThenOnceTheIntervalHasGathered) {
    putShotFile("w.json", 0.5f, std::string(kOneWay) + R"(, "way_bulletNum": 1, "way_interval": 0.1)");
    CommonWeapon* w = weapon(7, "w.json");
    w->startShot();
    // A step is 0.015 s. After the first volley, 33 steps give 0.495 s, just short of the
    // interval, and 34 give 0.51 s, so the volleys come at 1, 1 + 34 and 35 + 34.
    EXPECT_EQ(firingSteps(w, 70), (std::vector<int>{1, 35, 69}));
}

TEST_F(CommonWeaponTest, TheShotsOfAVolleyFollowItsInterval) {
    struct Case {
        const char* name;
        float wayInterval;
        std::vector<int> steps;
    };
    // Six steps make 0.09 s and seven make 0.105 s, so a gap of 0.1 s between shots becomes seven
    // steps. With no gap the whole volley leaves in one step.
    const Case cases[] = {{"every 7 steps", 0.1f, {1, 8, 15}}, {"all at once", 0.0f, {1, 1, 1}}};
    for (const Case& c : cases) {
        sound->posts.clear();
        // The 5 s between volleys is far longer than the 20 steps watched (0.3 s), so a second
        // volley cannot mix with the three shots counted.
        putShotFile("v.json", 5,
                    std::string(kOneWay) + R"(, "way_bulletNum": 3, "way_interval": )" +
                        numbertext::fixed(c.wayInterval));
        CommonWeapon* w = weapon(8, "v.json");
        w->startShot();
        EXPECT_EQ(firingSteps(w, 20), c.steps) << c.name;
    }
}

TEST_F(CommonWeaponTest, AWeaponWithoutBulletsNeverFires) {
    putShotFile("n.json", 0.1f, std::string(kOneWay) + R"(, "way_bulletNum": 0, "way_interval": 0.1)");
    CommonWeapon* w = weapon(9, "n.json");
    w->startShot();
    // Fifty steps are 0.75 s, several intervals long, so an empty list means no volley at all and
    // not merely a late one. The controller does not report shooting either, although startShot
    // was called.
    EXPECT_TRUE(firingSteps(w, 50).empty());
    EXPECT_FALSE(w->getShotCtrl()->isShooting());
}

TEST_F(CommonWeaponTest, MoreWaysOnlyUpToTheHighestNumber) {
    // With a highest number of 3 the extra way is refused and 3 stays; with 4 it is taken, 3 + 1 =
    // 4. The expected count therefore equals max in both cases.
    for (int max : {3, 4}) {
        putShotFile("m.json", 0.1f, R"("way_wayNum": 3, "way_maxWayNum": )" + std::to_string(max));
        CommonWeapon* w = weapon(10, "m.json");
        SkillEffectInfo effect;
        effect.shotWayAdd = 1;
        w->getSkillEffect(effect);
        EXPECT_EQ(w->getShotCtrl()->getSettings().way_wayNum, max) << max;
    }
}

TEST_F(CommonWeaponTest, TheFireRateShortensTheIntervalDownToAFloor) {
    struct Case {
        float interval, percent, expected;
    };
    // The percentage divides the interval: 0.5 / 1.25 = 0.4. At 100 percent 0.2 would become 0.1,
    // but it stops at 0.13, and 0 percent changes nothing.
    for (const Case& c : {Case{0.2f, 100, 0.13f}, Case{0.5f, 25, 0.4f}, Case{0.5f, 0, 0.5f}}) {
        putShotFile("f.json", c.interval, kOneWay);
        CommonWeapon* w = weapon(11, "f.json");
        w->addFireRate(c.percent);
        EXPECT_NEAR(w->getInterval(), c.expected, 1e-6) << c.interval << " " << c.percent;
    }
}

TEST_F(CommonWeaponTest, MainWayLayoutsBelongToTheFirstTwoGuns) {
    putShotFile("g.json", 0.1f, kOneWay);
    CommonWeapon* vulcan = weapon(101, "g.json");
    // One raise replaces the layout from the file (x 0, y 10) with two ways at x -15 and 15. The
    // map of ways is keyed from 1, not from 0.
    vulcan->getSkill_shotWayMain_add(1);
    EXPECT_EQ(vulcan->getMainWayLevel(), 2);
    const ShotSettings& s = vulcan->getShotCtrl()->getSettings();
    EXPECT_EQ(s.way_wayNum, 2);
    ASSERT_EQ(s.way_perInfo.size(), 2u);
    EXPECT_EQ(s.way_perInfo.at(1).x, -15.0f);
    EXPECT_EQ(s.way_perInfo.at(1).y, 60.0f);
    EXPECT_EQ(s.way_perInfo.at(2).x, 15.0f);
    // The second raise fills the gun, counted from a starting level of 1.
    vulcan->getSkill_shotWayMain_add(1);
    EXPECT_TRUE(vulcan->isFull());

    // The same file and the same raise leave gun 103 at level 1 with its single way, so it is the
    // id that decides.
    CommonWeapon* scatter = weapon(103, "g.json");
    scatter->getSkill_shotWayMain_add(1);
    EXPECT_EQ(scatter->getMainWayLevel(), 1);
    EXPECT_EQ(scatter->getShotCtrl()->getSettings().way_wayNum, 1);
}

TEST_F(CommonWeaponTest, ADropBonusCountsOncePerWeaponTheSkillReaches) {
    // The bonus total is kept in the shared drop manager, and starting a level sets it to zero, so
    // the sum below begins from a known value.
    DropManager::getInstance()->onLevelStart(1, 101);
    BasePlane* plane = BasePlane::createWithData(0, "host_1_0", 200, 200, 200, 1);
    scene->addChild(plane);
    putShotFile("d.json", 0.1f, kOneWay);
    for (int id : {101, 201, 301})
        plane->addWeapon(CommonWeapon::createWithData(id, "w", WeaponType::MainGun, "d.json"));
    SkillEffectInfo effect;
    effect.hpDropAdd = 10;
    plane->getSkill(Skill::createWithData(1, 1, {0}, {}, effect));
    // The skill hands its 10 to each of the three weapons, and each one passes it on: 3 x 10 = 30.
    EXPECT_EQ(DropManager::getInstance()->getHpDropAdd(), 30.0f);
    DropManager::getInstance()->onLevelStart(1, 101);
    EXPECT_EQ(DropManager::getInstance()->getHpDropAdd(), 0.0f);
}

TEST_F(CommonWeaponTest, TheShotFileIsReadKeyByKey) {
    // The values are chosen to test the reader: a fraction for a count, a number for a flag, the
    // same "idx" twice, and side ways without their maximum.
    put("k.json", R"({ "Weapon": { "name": "Keys", "interval": 0.3, "upgradeWay": true }, "ShotCtrl": {
        "way_bulletNum": 2.9, "penetrate": 1, "track": true, "bullet_life": 1.5, "bullet_ccb": "bullet_7",
        "way_wayNum": 1, "way_maxWayNum": 2,
        "way_perInfo": [ { "x": 1, "y": 2, "r": 3, "idx": 1 }, { "x": 9, "y": 9, "r": 9, "idx": 1 } ],
        "way_shotSideWay": 2, "way_perInfoSide": [ { "x": 5, "y": 5, "r": 5, "idx": 1 } ] } })");
    engine::LogCapture logs;
    CommonWeapon* w = weapon(12, "k.json");
    EXPECT_EQ(w->getWeaponName(), "Keys");
    EXPECT_EQ(w->getInterval(), 0.3f);
    const ShotSettings& s = w->getShotCtrl()->getSettings();
    EXPECT_EQ(s.way_bulletNum, 2); // truncated
    EXPECT_FALSE(s.penetrate);     // not a boolean
    EXPECT_TRUE(s.track);
    EXPECT_EQ(s.bullet_life, 1.5f);
    EXPECT_EQ(s.bullet_ccb, "bullet_7");
    EXPECT_EQ(s.bullet_ccb_2, "bullet_1");  // optional, absent
    EXPECT_EQ(s.way_perInfo.at(1).x, 1.0f); // the first "idx" wins
    // Without "way_maxSideWay" the side ways are not read.
    EXPECT_EQ(s.way_shotSideWay, 0);
    EXPECT_TRUE(s.way_perInfoSide.empty());
    // Unlike the optional "bullet_ccb_2", a missing "dmg" is logged; the damage then stays at 1.
    EXPECT_TRUE(logs.contains("lack \"dmg\""));
    EXPECT_EQ(s.dmg, 1.0f);

    // A file that does not parse still yields a usable weapon object, holding the defaults: no
    // bullets and an interval of 0.1.
    put("broken.json", "{ not json");
    CommonWeapon* broken = weapon(13, "broken.json");
    EXPECT_EQ(broken->getShotCtrl()->getSettings().way_bulletNum, 0);
    EXPECT_EQ(broken->getInterval(), 0.1f);
}

TEST_F(CommonWeaponTest, ADroneTrailsThePlanesMoves) {
    putShotFile("dr.json", 0.1f, kOneWay);
    BasePlane* plane = BasePlane::createWithData(0, "host_1_0", 200, 200, 200, 1);
    scene->addChild(plane);
    CommonWeapon* drone = CommonWeapon::createWithData(501, "d", WeaponType::Drone, "dr.json");
    plane->addWeapon(drone);
    // The move has to be set before the update, because the drone works out its trail from the
    // plane's latest move.
    plane->setMovePos(engine::Vec2(20, 0));
    drone->updateData(LevelManager::kStep);
    drone->updateUI();
    // 0.85 x (0 - 20) + 0.15 x 20
    EXPECT_NEAR(drone->getTrailOffset().x, -14.0f, 1e-5);
    EXPECT_EQ(drone->getPosition(), drone->getTrailOffset());
    // Stopping the shot also drops the trail, so the drone does not begin its next use from an old
    // offset.
    drone->stopShot();
    EXPECT_EQ(drone->getTrailOffset(), engine::Vec2());
}

} // namespace
