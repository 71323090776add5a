// Elites: their data, the moves of each behaviour type, the pair lasers, the rock cycle, the own
// gun and the two ends.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "battle/BulletManager.h"
#include "battle/EliteEnemy.h"
#include "battle/EliteStoneBullet.h"
#include "battle/EnemyHpView.h"
#include "battle/LazerEnemyBullet.h"
#include "battle/QX_ShotManager.h"
#include "engine/Random.h"
#include "support/BattleTest.h"

namespace {

using battletest::BattleTest;
using json11::Json;

// Works with two clocks. run plays timed actions and animations for a number of seconds, while
// steps feeds the elite's own update; a test advances only the one whose effect it checks.
class EliteEnemyTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        putScene("gun_t", apptest::sceneSource("WqCoreLayer", {},
                                               {apptest::memberNode("CCSprite", "gun"),
                                                apptest::memberNode("CCNode", "gunPoint")}));
        put("gunfile_t.json", R"({"shotDelayTime": 0, "shotList": []})");
        // The elite carries gun_t under the name ccb_gun1, which a gunList entry must use to find
        // it. The 0.5 s of "die" set when a killed elite disappears.
        putScene("enemy_elite_t",
                 apptest::sceneSource("WqCoreLayer", {{"die", 0.5f}, {"hit", 0.2f}, {"attack", 0.4f}},
                                      {apptest::memberNode("CCNode", "collide_1"),
                                       apptest::memberNode("CCNode", "corePoint"),
                                       apptest::memberSubScene("gun_t.lumivex", "ccb_gun1")}));
        putScene("inGame_HP_elite",
                 apptest::sceneSource("WqCoreLayer", {{"default", 0.1f}, {"hit", 0.1f}, {"die", 0.3f}}));
        putScene("enemy_elite_7_power_1", apptest::sceneSource("WqCoreLayer", {{"anim_in", 0.3f}}));
        putScene("enemy_elite_7_power_2", apptest::sceneSource("WqCoreLayer", {{"anim_in", 0.3f}}));
        putScene("enemy_elite_9_child", apptest::sceneSource("WqCoreLayer", {{"hit", 0.2f}}));
        // Stands in as the parent that a wave would be; the elites and their health bars hang from
        // it. The scene holds it, the fixture only points to it.
        wave = engine::Node::create();
        scene->addChild(wave);
        // The draw counter is static and outlives each test. Starting at 0 makes it known which
        // call is odd and which is even.
        EliteEnemy::random_num = 0;
    }
    void TearDown() override {
        // Bullets and shot controllers sit in shared managers, so they are removed while the scene
        // they belong to still stands.
        BulletManager::getInstance()->removeAllBullets();
        QX_ShotManager::getInstance()->RemoveAllShot();
        BattleTest::TearDown();
    }

    // An elite of the type (none: no "type") on the path, in the wave node, not yet started.
    static Json data(const Json::object& path, int type = -1, Json::object more = {}) {
        Json::object d{{"ccb_boss", "enemy_elite_t"},
                       {"hp", 100},
                       {"loop", false},
                       {"wave", false},
                       {"speed", 2},
                       {"isFire", false},
                       {"fireLoop", false},
                       {"timeLoop", 1},
                       {"delayFire", 0.5},
                       {"bulletSpeed", 400},
                       {"Pos", path}};
        // A negative type leaves the key out altogether, which is how the default type is tested.
        if (type >= 0) d["type"] = type;
        // Applied last, so a test can override any of the standard values as well as add new keys.
        for (const auto& [key, value] : more)
            d[key] = value;
        return d;
    }
    EliteEnemy* make(const Json& d) {
        EliteEnemy* elite = EliteEnemy::create(d);
        // Creation may give null. The null is then returned without being added to the wave, so a
        // test can assert on it.
        if (elite) wave->addChild(elite);
        return elite;
    }
    // Steps of the elite's own update, as the wave gives them.
    static void steps(EliteEnemy* elite, int n) {
        // Data before display, so that the node shows the position worked out in the same step.
        // One step is 0.015 s.
        for (int i = 0; i < n; ++i) {
            elite->updateData(LevelManager::kStep);
            elite->updateUI(LevelManager::kStep);
        }
    }
    static size_t enemyBullets(const std::string& name) {
        size_t n = 0;
        for (EnemyBullet* bullet : BulletManager::getInstance()->getEnemyBulletList())
            if (bullet->getObjName() == name) ++n;
        return n;
    }
    size_t posts(const std::string& event) const {
        return std::count(sound->posts.begin(), sound->posts.end(), event);
    }

    engine::Node* wave = nullptr;
};

TEST_F(EliteEnemyTest, TheDataScalesThePathAndTheSpeedAndTypeOneIsTheDefault) {
    EliteEnemy* elite = make(data({{"x0", 1}, {"y0", 2}, {"x1", -2}, {"y1", 4}}));
    ASSERT_NE(elite, nullptr);
    EXPECT_EQ(elite->getEliteType(), 1);
    EXPECT_EQ(elite->getEnemyType(), BaseEnemy::kElite);
    EXPECT_EQ(elite->getObjId(), 10000);
    ASSERT_EQ(elite->getPathPoints().size(), 2u);
    // A path unit is 88 across and 75 up: (1, 2) gives (88, 150), and (-2, 4) gives (-176, 300).
    // Speed is in hundreds, so 2 becomes 200.
    EXPECT_EQ(elite->getPathPoints()[0], engine::Vec2(88, 150));
    EXPECT_EQ(elite->getPathPoints()[1], engine::Vec2(-176, 300));
    EXPECT_EQ(elite->getSpeed(), 200.0f);
    EXPECT_EQ(elite->getHp(), 100.0f);
    // Until startFly the elite waits at (0, 800), whatever its path says.
    EXPECT_EQ(elite->getLogicPos(), engine::Vec2(0, 800));
    EXPECT_EQ(make(data({}, 12))->getEliteType(), 12);
}

TEST_F(EliteEnemyTest, AnEliteWithoutItsKeysOrPathIsLoggedAndStaysWhereItWasMade) {
    engine::LogCapture logs;
    // Only the scene and the type are given. The elite is still created, and each missing key is
    // logged by name.
    EliteEnemy* elite = make(Json::object{{"ccb_boss", "enemy_elite_t"}, {"type", 12}});
    ASSERT_NE(elite, nullptr);
    EXPECT_TRUE(logs.contains("elite enemy_elite_t has no \"hp\""));
    EXPECT_TRUE(logs.contains("elite enemy_elite_t has no \"Pos\""));
    elite->startFly();
    EXPECT_TRUE(logs.contains("elite enemy_elite_t has no path point"));
    // Both clocks are run, since either a timed action or the elite's own update could have moved
    // it.
    run(3);
    steps(elite, 10);
    EXPECT_EQ(elite->getLogicPos(), engine::Vec2(0, 800));
    EXPECT_EQ(elite->getPosition(), engine::Vec2(0, 800));
}

// One path step from the origin to a point, with the rotation in degrees that it should give.
struct Turn {
    const char* name;
    engine::Vec2 to;
    float rotation;
};

TEST_F(EliteEnemyTest, ATypeTwoEliteFacesTheWayOfEachPathStep) {
    // The scale begins at 0 for down and passes left at 90, up at 180 and right at 270. The last
    // case would be about 359.71 on it; the exception gives the small angle itself, atan(0.5 /
    // 100) = 0.2865.
    const Turn cases[] = {
        {"down", {0, -100}, 0},
        {"up", {0, 100}, 180},
        {"right", {100, 0}, 270},
        {"left", {-100, 0}, 90},
        // Almost straight down but a little to the right: the exception for tiny x steps.
        {"down, a hair right", {0.5f, -100}, 0.2865f},
    };
    for (const Turn& c : cases)
        EXPECT_NEAR(EliteEnemy::stepRotation(engine::Vec2(), c.to), c.rotation, 0.01f) << c.name;

    // On the path: each step turns the elite at once and moves it in 2 s.
    EliteEnemy* elite = make(data({{"x0", 0}, {"y0", 0}, {"x1", 0}, {"y1", -2}, {"x2", 1}, {"y2", -2}}, 2));
    elite->startFly();
    // Folds the angle into 0 to 360, so that -90 and 270 count as the same direction.
    auto turned = [elite] { return std::fmod(elite->getRotation() + 360.0f, 360.0f); };
    // Just after the start the elite already faces down for the first step; at 2.05 s the second
    // step, to the right, has begun and turned it.
    run(0.05f);
    EXPECT_NEAR(turned(), 0, 0.01f);
    run(2.0f);
    EXPECT_NEAR(turned(), 270, 0.01f);
}

TEST_F(EliteEnemyTest, ATypeTwoEliteWaitsInFourSecondStepsWhileItsTargetIsDeadThenChases) {
    EliteEnemy* elite = make(data({{"x0", 0}, {"y0", 0}}, 2));
    QX_Object* target =
        QX_Object::create(engine::Vec2(0, -300), 0, 1, 1, CollideType::Circle, 20, 20, 20, {});
    wave->addChild(target);
    // The target exists but counts as dead, so the elite has someone to look for and no one to
    // chase.
    target->setDestroyed(true);
    elite->setPartner(target);
    elite->startFly();
    elite->moveToChar();
    run(3.9f);
    EXPECT_EQ(elite->getPosition(), engine::Vec2(0, 0));
    // A revival in the middle of a wait is not noticed at once. 3.9 + 0.2 = 4.1 s carries the
    // elite past the end of its 4 s step, where it looks again.
    target->setDestroyed(false); // alive again: the next 4 s step chases it
    run(0.2f);
    run(1.0f);
    steps(elite, 1);
    EXPECT_LT(elite->getPositionY(), -50.0f);
}

TEST_F(EliteEnemyTest, PairedElitesShareTheDrawCounterAndAnEvenOneAimsBesideItsLastValue) {
    EliteEnemy* left = make(data({{"x0", -2.5}, {"y0", 0}}, 7));
    EliteEnemy* right = make(data({{"x0", 2.5}, {"y0", 0}}, 7));
    left->setPairIndex(1);
    right->setPairIndex(2);
    // Before any draw the even elite keeps x = 1: (1 - 0.65) * 80 = 28.
    EliteEnemy::random_num = 1;
    right->moveAttack();
    EXPECT_EQ(EliteEnemy::random_num, 2);
    EXPECT_EQ(right->getRandomX(), 1.0f);
    run(1.05f);
    EXPECT_NEAR(right->getPositionX(), 28, 0.01f);
    // The next call makes the counter odd: that elite draws.
    engine::seedRandom(11);
    left->moveAttack();
    EXPECT_EQ(EliteEnemy::random_num, 3);
    EXPECT_NE(left->getRandomX(), 1.0f);
    EXPECT_GE(left->getRandomX(), -3.0f);
    EXPECT_LE(left->getRandomX(), 3.0f);
    run(1.05f);
    // The odd elite goes to x * 80 itself, without the 0.65 taken off for the even one. The move
    // takes about a second, hence the 1.05 s.
    EXPECT_NEAR(left->getPositionX(), left->getRandomX() * 80, 0.01f);
}

TEST_F(EliteEnemyTest, TheHorizontalLaserSpansToALivingPartnerOnly) {
    EliteEnemy* left = make(data({{"x0", -2.5}, {"y0", 0}}, 7));
    EliteEnemy* right = make(data({{"x0", 2.5}, {"y0", 0}}, 7));
    left->setPairIndex(1);
    left->setPartner(right);
    // The beam needs its partner as the far end. With a dead partner neither the bullet nor its
    // sound may appear.
    right->setDestroyed(true);
    left->shotLazerBullet_horizontal();
    EXPECT_EQ(enemyBullets("enemy_elite_7_power_1"), 0u);
    EXPECT_EQ(posts("electric_enemy_elite_7"), 0u);

    right->setDestroyed(false);
    left->shotLazerBullet_horizontal();
    EXPECT_EQ(enemyBullets("enemy_elite_7_power_1"), 1u);
    EXPECT_EQ(posts("electric_enemy_elite_7"), 1u);
}

TEST_F(EliteEnemyTest, TheVerticalLaserIsHarmlessForItsFirstSecondAndAHalf) {
    EliteEnemy* elite = make(data({{"x0", 0}, {"y0", 0}}, 7));
    elite->shotLazerBullet_vertical();
    ASSERT_EQ(enemyBullets("enemy_elite_7_power_2"), 1u);
    EnemyBullet* laser = BulletManager::getInstance()->getEnemyBulletList().front();
    // The laser is in the bullet list from the start but cannot hit yet. The checks at 1.45 s and
    // 1.55 s enclose the moment it is switched on.
    EXPECT_FALSE(laser->getCollideSwitch());
    run(1.45f);
    EXPECT_FALSE(laser->getCollideSwitch());
    run(0.1f);
    EXPECT_TRUE(laser->getCollideSwitch());
    EXPECT_EQ(posts("bullet_enemy_elite_7"), 1u);
}

TEST_F(EliteEnemyTest, ARockThrowerThrowsFourRocksEveryFiveSecondsAndAFifth) {
    EliteEnemy* elite = make(data({{"x0", 0}, {"y0", 0}}, 10));
    elite->startFly();
    // The times lie just before and after a throw: the first rock comes near 4.3 s and the fourth
    // near 5.2 s. The next round starts 5.2 s after the first, near 9.5 s. The counts are running
    // totals.
    const struct {
        float at;
        size_t rocks;
    } cases[] = {{4.25f, 0}, {4.35f, 1}, {5.15f, 3}, {5.25f, 4}, {9.45f, 4}, {9.55f, 5}, {10.45f, 8}};
    float now = 0;
    for (const auto& c : cases) {
        // The table holds times from the start, while run takes a duration, so only the difference
        // is played.
        run(c.at - now);
        now = c.at;
        EXPECT_EQ(enemyBullets("enemy_elite_9_child"), c.rocks) << "at " << c.at << " s";
    }
}

TEST_F(EliteEnemyTest, WithoutAReloadTheOwnGunFiresOnEveryStepOnceItsDelayHasPassed) {
    EliteEnemy* elite = make(data({{"x0", 0}, {"y0", 0}}, 5, {{"isFire", true}, {"fireLoop", false}}));
    elite->startFly();
    elite->startFire();
    steps(elite, 33); // 0.495 s: still waiting
    EXPECT_EQ(posts("enemy_bullet_1"), 0u);
    steps(elite, 2);
    // Two more steps reach 0.525 s, yet only one of them fires. From then on each step gives a
    // shot, so ten steps bring the total to 11.
    EXPECT_EQ(posts("enemy_bullet_1"), 1u);
    steps(elite, 10);
    EXPECT_EQ(posts("enemy_bullet_1"), 11u);
}

TEST_F(EliteEnemyTest, WithAReloadTheOwnGunFiresOncePerLoopTime) {
    EliteEnemy* elite = make(data({{"x0", 0}, {"y0", 0}}, 5, {{"isFire", true}, {"fireLoop", true}}));
    elite->startFly();
    elite->startFire();
    // Altogether 102 steps, or 1.53 s. One second takes 67 steps (1.005 s), so the second shot is
    // just about to come and appears within the next two.
    steps(elite, 35 + 67); // 0.5 s delay, then 1 s between shots
    EXPECT_EQ(posts("enemy_bullet_1"), 1u);
    steps(elite, 2);
    EXPECT_EQ(posts("enemy_bullet_1"), 2u);
}

TEST_F(EliteEnemyTest, ATypeOneEliteFallsAndEndsSilentlyBelowTheScreen) {
    EliteEnemy* elite = make(data({{"x0", 0}, {"y0", 0}}, 1));
    elite->startFly();
    // The kill counter is static and carries over from other tests, so only its change is
    // compared.
    const int kills = BaseEnemy::destroyEnemy;
    steps(elite, 10);
    EXPECT_NEAR(elite->getLogicPos().y, -30, 0.01f); // 200 a second
    // 250 steps in all are 3.75 s, a fall of 750 at 200 a second. Leaving the screen ends the
    // elite without a kill or a death sound.
    steps(elite, 240);
    EXPECT_TRUE(elite->isDestroyed());
    EXPECT_EQ(BaseEnemy::destroyEnemy, kills);
    EXPECT_EQ(posts("enemy_elite_t"), 0u);
    EXPECT_TRUE(elite->isVisible());
    // Being destroyed does not hide it at once: a short timed delay comes first, and only run
    // advances that.
    run(0.25f);
    EXPECT_FALSE(elite->isVisible());
}

TEST_F(EliteEnemyTest, AKillCountsOncePlaysDieAndHidesAfterIt) {
    EliteEnemy* elite = make(data({{"x0", 0}, {"y0", 0}}, 5));
    elite->startFly();
    EnemyHpView* bar = elite->getHpView();
    ASSERT_NE(bar, nullptr);
    // The bar hangs from the wave node and not from the elite, so it can outlast it.
    EXPECT_EQ(bar->getParent(), wave);
    const int kills = BaseEnemy::destroyEnemy;
    elite->reduceHp(60);
    EXPECT_FALSE(elite->isDestroyed());
    EXPECT_EQ(bar->getHp(), 40.0f);
    // Health of exactly 0 already kills: 100 - 60 - 40. The further hit on the dead elite must not
    // count a second kill or post the sound again.
    elite->reduceHp(40); // exactly 0
    elite->reduceHp(40);
    EXPECT_TRUE(elite->isDestroyed());
    EXPECT_EQ(BaseEnemy::destroyEnemy, kills + 1);
    EXPECT_EQ(posts("enemy_elite_t"), 1u);
    EXPECT_EQ(playing(bar->getBar()), "die");
    EXPECT_EQ(bar->getParent(), wave); // the bar stays
    // The elite hides once "die" has played its 0.5 s: still visible at 0.45 s, gone at 0.55 s.
    run(0.45f);
    EXPECT_TRUE(elite->isVisible());
    run(0.1f);
    EXPECT_FALSE(elite->isVisible());
}

TEST_F(EliteEnemyTest, ItsGunsFireFromTheStartAndAreUnregisteredWhenItDies) {
    // The second entry names a gun that the elite's scene does not contain; the first must still
    // work beside it.
    const Json::array guns{Json::object{{"ccb_gun", "ccb_gun1"}, {"shotCtrlPath", "gunfile_t"}},
                           Json::object{{"ccb_gun", "no_such_gun"}, {"shotCtrlPath", "gunfile_t"}}};
    engine::LogCapture logs;
    EliteEnemy* elite = make(data({{"x0", 0}, {"y0", 0}}, 5, {{"gunList", guns}}));
    // The entry whose gun scene is missing is left out.
    EXPECT_TRUE(logs.contains("enemy_elite_t has no gun scene \"no_such_gun\""));
    ASSERT_EQ(elite->getGuns().size(), 1);
    QX_ShotCtrl* gun = elite->getGuns().getShotCtrls().at(0);
    // The gun list and the controller list are parallel: the same index means the same gun.
    EXPECT_EQ(elite->getGuns().getGuns().at(0).first, gun->getGun());
    EXPECT_NE(gun->getGunPoint(), nullptr);
    elite->startFly();
    elite->startFire();
    EXPECT_TRUE(QX_ShotManager::getInstance()->getShots().contains(gun));
    // The death alone must unregister the controller, with no step in between, or the shared
    // manager would go on holding the gun of a dead elite.
    elite->reduceHp(100);
    EXPECT_TRUE(QX_ShotManager::getInstance()->getShots().empty());
}

} // namespace
