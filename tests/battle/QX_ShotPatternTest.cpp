/*
 * Fires the shot patterns and compares flight angles, the steps of the volleys, the turns of the
 * gun, the sounds and the motion of the bullets with worked values. As a rule a test writes a
 * pattern file from full defaults with a few keys changed, loads it, calls Shot() and steps the
 * pattern by hand; the bullets are then read back from the bullet manager. Angles are in degrees:
 * 90 is to the right, 180 straight down, 270 to the left. A step is 0.015 s. A gun scene and a
 * target are set up only where a test needs aiming, turning or a muzzle.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <json11.hpp>

#include "battle/BulletManager.h"
#include "battle/EnemyBullet.h"
#include "battle/QX_HoleCircleShot.h"
#include "battle/QX_HomingShot.h"
#include "battle/QX_LinearShot.h"
#include "battle/QX_PaintShot.h"
#include "battle/QX_RandomShot.h"
#include "battle/QX_SinWaveShot.h"
#include "battle/QX_SprialShot.h"
#include "battle/QX_SpreadShot.h"
#include "battle/QX_WavingShot.h"
#include "engine/Log.h"
#include "support/BattleTest.h"

namespace {

using battletest::BattleTest;
using json11::Json;

class ShotPatternTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        putContentScenes({"enemy_bullet_1", "bullet_boss_1", "enemy_gun_1"});
        // A fixed seed makes the volleys of the random pattern the same in each run.
        engine::seedRandom(7);
    }
    void TearDown() override {
        held.clear();
        BulletManager::getInstance()->removeAllBullets();
        BattleTest::TearDown();
    }

    // A pattern file: "Base" with one volley, no wait and the bullet "enemy_bullet_1", changed
    // by the given keys ("beforeShot" and "onShot" go into "gunRotate"), and the section.
    void putPattern(const std::string& file, const std::string& sectionName, const Json::object& section,
                    const Json::object& changes = {}) {
        // The defaults are complete because the loader reads a missing key as 0 and logs it, which
        // could change a case unnoticed.
        Json::object before = {{"gunRotate", false}, {"gunRotateType", "FIX"}, {"drawLine", false},
                               {"gunRotateTime", 0}, {"beginAngle", 0},        {"endAngle", 0}};
        Json::object onShot = {{"gunRotate", false}, {"drawLine", false}};
        Json::object base = {
            {"shotPerNum", 1},       {"shotPerIntervalTime", 0}, {"bulletTexture", "enemy_bullet_1"},
            {"bulletSpeed", 100},    {"diffSpeed", 0},           {"accelSpeed", 0},
            {"diffAccelSpeed", 0},   {"accelTurn", 0},           {"usePauseAndResume", false},
            {"pauseTime", 0},        {"resumeTime", 0},          {"useTimeAutoRelease", false},
            {"autoReleaseTime", 10}, {"lockOn", false},          {"aiming", false}};
        for (const auto& change : changes) {
            // The two nested objects are merged key by key, so a case can name a single key of
            // them and keep the rest; any other key replaces its whole value in "Base".
            if (change.first == "beforeShot")
                for (const auto& key : change.second.object_items())
                    before[key.first] = key.second;
            else if (change.first == "onShot")
                for (const auto& key : change.second.object_items())
                    onShot[key.first] = key.second;
            else
                base[change.first] = change.second;
        }
        base["gunRotate"] = Json::object{{"beforeShot", before}, {"onShot", onShot}};
        put(file, Json(Json::object{{"Base", base}, {sectionName, section}}).dump());
    }
    // held keeps the pattern for the length of the test. The picture tests load a "missing.json"
    // that was never put, to get a pattern they then set up by hand.
    template <typename T> T* load(const std::string& file) {
        T* shot = T::create();
        held.pushBack(shot);
        shot->LoadData(file);
        return shot;
    }
    // The flight angles of the bullets fired since the last call, in firing order.
    static std::vector<float> fired() {
        std::vector<float> angles;
        for (EnemyBullet* bullet : BulletManager::getInstance()->getEnemyBulletList())
            angles.push_back(bullet->getFlightAngle());
        // Emptying the manager's list makes the next call return later bullets only, and lets a
        // case start without those of the case before.
        BulletManager::getInstance()->removeAllBullets();
        return angles;
    }
    static void expectAngles(const std::vector<float>& actual, const std::vector<float>& expected,
                             const std::string& what) {
        ASSERT_EQ(actual.size(), expected.size()) << what;
        for (size_t i = 0; i < expected.size(); ++i)
            EXPECT_NEAR(actual[i], expected[i], 1e-3) << what << " #" << i;
    }
    static void step(QX_BaseShot* shot, int n = 1) {
        for (int i = 0; i < n; ++i)
            shot->UpdateShot(LevelManager::kStep);
    }
    // The gun scene in the running scene, its muzzle on the pivot at (320, 960) on the screen
    // (so that turning the gun does not move it); a target at the given screen point.
    WqCoreLayer* gunAt(QX_BaseShot* shot) {
        auto* root = dynamic_cast<WqCoreLayer*>(show("enemy_gun_1"));
        root->setPosition(320, 960);
        root->getNode("gunPoint")->setPosition(0, 0);
        shot->setGunRoot(root);
        shot->setGun(root->getNode("gun"));
        shot->setGunPoint(root->getNode("gunPoint"));
        return root;
    }
    // x and y are a screen point, as for the gun. A homing bullet goes by the target's logic
    // position instead, which the homing test sets separately.
    QX_Object* targetAt(QX_BaseShot* shot, float x, float y) {
        QX_Object* target = QX_Object::create(engine::Vec2(), 0, 1, 1, CollideType::Circle, 20, 20, 20, {});
        target->setPosition(x, y);
        scene->addChild(target);
        shot->setTarget(target);
        return target;
    }
    static size_t drawNodes(engine::Node* parent) {
        size_t n = 0;
        for (engine::Node* child : parent->getChildren())
            n += child->getName() == "drawNode" ? 1 : 0;
        return n;
    }

    engine::Vector<engine::Node*> held;
};

// The slack of 1e-3 keeps the end value in the list when the repeated additions have drifted a
// little above it.
std::vector<float> stepsOf(float from, float to, float by) {
    std::vector<float> out;
    for (float a = from; a <= to + 1e-3f; a += by)
        out.push_back(a);
    return out;
}

// Twelve bullets lie 30 apart. A gap of 60 at 180 runs from 150 to 210 and its ends belong to it,
// so 150, 180 and 210 are left out and nine bullets remain.
TEST_F(ShotPatternTest, ARingLeavesOutItsGapWithItsEnds) {
    struct Case {
        const char* name;
        int count;
        bool hole;
        float centre, size;
        std::vector<float> angles;
    };
    // Of 24 bullets 15 apart, a gap of 40 at 0 runs from -20 to 20 and takes 0 and 15. The bullet
    // at 345 points the same way as -15 but is compared as 345, so it stays.
    std::vector<float> from30 = stepsOf(30, 345, 15);
    const Case cases[] = {
        {"12 round a gap of 60 at 180", 12, true, 180, 60, {0, 30, 60, 90, 120, 240, 270, 300, 330}},
        {"24 round a gap of 40 at 0, not wrapped past 360", 24, true, 0, 40, from30},
        {"a centre beyond 360 is brought back first",
         12,
         true,
         540,
         60,
         {0, 30, 60, 90, 120, 240, 270, 300, 330}},
        {"no gap", 4, false, 0, 40, {0, 90, 180, 270}},
    };
    for (const Case& c : cases) {
        putPattern("circle.json", "Circle",
                   {{"circleBulletNum", c.count},
                    {"holeCircle", c.hole},
                    {"holeCenterAngle", c.centre},
                    {"holeSize", c.size}});
        auto* shot = load<QX_HoleCircleShot>("circle.json");
        shot->Shot();
        step(shot);
        expectAngles(fired(), c.angles, c.name);
    }
}

// The angles stand in firing order: the centre first, then one to each side by turns, the higher
// angle first. A fan of 4 has no middle bullet, so its centre drops by 5 to 175 and the order is
// 175, 185, 165, 195, which lies evenly about 180.
TEST_F(ShotPatternTest, FansAndTheirTurns) {
    struct Case {
        const char* name;
        std::string file, section;
        Json::object keys, base;
        std::vector<std::vector<float>> volleys; // one step each
    };
    // A spiral shifts with every arm, not with every volley. With two arms, 180 apart, and a shift
    // of 10, the first volley is 0 and 0 + 180 + 10 = 190; the next begins two shifts on, with 20
    // and 210.
    const Case cases[] = {
        {"a fan of 4 is lowered by half a spacing",
         "spread.json",
         "Spread",
         {{"wayNum", 4}, {"centerAngle", 180}, {"betweenAngle", 10}, {"shiftAngle", 0}},
         {},
         {{175, 185, 165, 195}}},
        {"a fan of 3 keeps its centre",
         "spread.json",
         "Spread",
         {{"wayNum", 3}, {"centerAngle", 180}, {"betweenAngle", 10}, {"shiftAngle", 0}},
         {},
         {{180, 190, 170}}},
        {"a spread turns every further volley by its shift",
         "spread.json",
         "Spread",
         {{"wayNum", 1}, {"centerAngle", 180}, {"betweenAngle", 10}, {"shiftAngle", 5}},
         {{"shotPerNum", 3}, {"shotPerIntervalTime", 0.01}},
         {{180}, {185}, {190}}},
        {"a spiral's arms lie round the circle, each a shift past the one before",
         "spiral.json",
         "Spiral",
         {{"wayNum", 1}, {"spiralWayNum", 2}, {"startAngle", 0}, {"shiftAngle", 10}, {"betweenAngle", 0}},
         {{"shotPerNum", 2}, {"shotPerIntervalTime", 0.01}},
         {{0, 190}, {20, 210}}},
        {"a spiral arm may be a fan",
         "spiral.json",
         "Spiral",
         {{"wayNum", 2}, {"spiralWayNum", 1}, {"startAngle", 90}, {"shiftAngle", 10}, {"betweenAngle", 20}},
         {{"shotPerNum", 2}, {"shotPerIntervalTime", 0.01}},
         {{80, 100}, {90, 110}}},
        {"a sine fan",
         "sinwave.json",
         "SinWave",
         {{"wayNum", 2},
          {"centerAngle", 180},
          {"waveRangeSize", 30},
          {"waveSpeed", 10},
          {"waveInverse", true},
          {"betweenAngle", 20}},
         {},
         {{170, 190}}},
    };
    for (const Case& c : cases) {
        putPattern(c.file, c.section, c.keys, c.base);
        QX_BaseShot* shot = c.section == "Spread"   ? static_cast<QX_BaseShot*>(load<QX_SpreadShot>(c.file))
                            : c.section == "Spiral" ? static_cast<QX_BaseShot*>(load<QX_SprialShot>(c.file))
                                                    : static_cast<QX_BaseShot*>(load<QX_SinWaveShot>(c.file));
        shot->Shot();
        for (size_t v = 0; v < c.volleys.size(); ++v) {
            // The interval of 0.01 s is shorter than a step, yet a step fires only one volley
            // then; it takes an interval of 0 to fire several in the same step.
            step(shot);
            expectAngles(fired(), c.volleys[v], std::string(c.name) + " volley " + std::to_string(v));
        }
        EXPECT_FALSE(shot->isShooting()) << c.name;
    }
}

TEST_F(ShotPatternTest, AWavingFanSwaysWithTheStepsSinceTheShotBegan) {
    putPattern("waving.json", "Waving",
               {{"wayNum", 1},
                {"waveCenterAngle", 180},
                {"waveRangeSize", 60},
                {"waveSpeed", 50},
                {"betweenAngle", 0}},
               {{"shotPerNum", 2}, {"shotPerIntervalTime", 0.01}});
    auto* shot = load<QX_WavingShot>("waving.json");
    step(shot, 5); // counted while idle too, until the shot zeroes it
    shot->Shot();
    step(shot); // the pass and the volley: 2
    step(shot); // 4
    // Half of the range, 30, is the reach, and a speed of 50 gives 0.5 rad a count. The count
    // rises by two in a step with a volley, so the two stand at sin(1) and sin(2): about 205.24
    // and 207.28.
    expectAngles(fired(), {180 + 30 * std::sin(2 * 0.5f), 180 + 30 * std::sin(4 * 0.5f)}, "waving");
}

TEST_F(ShotPatternTest, RandomVolleysFallQuarterByQuarterWhenEvenlySpread) {
    putPattern("random.json", "Random",
               {{"randomCenterAngle", 180},
                {"randomRangeRotation", 100},
                {"randomSpeedMin", 100},
                {"randomSpeedMax", 200},
                {"randomDelayMin", 0},
                {"randomDelayMax", 0},
                {"evenlyDistribute", true}},
               {{"shotPerNum", 8}});
    auto* shot = load<QX_RandomShot>("random.json");
    shot->Shot();
    step(shot); // a delay of 0: every volley in the step
    const std::vector<float> angles = fired();
    ASSERT_EQ(angles.size(), 8u);
    for (size_t i = 0; i < angles.size(); ++i) {
        // The range of 100 about 180 runs from 130 to 230 in four quarters of 25. Eight volleys
        // make two a quarter, so i / 2 gives the quarter: index 5 must lie between 180 and 205.
        const float low = 130 + 25 * static_cast<float>(i / 2);
        EXPECT_GE(angles[i], low) << i;
        EXPECT_LE(angles[i], low + 25) << i;
    }
    EXPECT_GE(shot->getBulletSpeed(), 100);
    EXPECT_LE(shot->getBulletSpeed(), 200);
}

TEST_F(ShotPatternTest, VolleysComeAfterTheRotateTimeAndThenEveryInterval) {
    struct Case {
        const char* name;
        float rotateTime, interval;
        int volleys;
        std::vector<int> stepsWithAVolley; // from 1
    };
    // An interval of 0.1 s is 6.7 steps, so a volley comes every seventh step: 1, 8, 15. A rotate
    // time of 0.05 s is 3.3 steps, which puts the first volley at step 4 and the next at 11.
    const Case cases[] = {
        {"at once, then every interval", 0, 0.1f, 3, {1, 8, 15}},
        {"after the rotate time", 0.05f, 0.1f, 2, {4, 11}},
        {"an interval of 0 fires the whole shot in one step", 0, 0, 5, {1, 1, 1, 1, 1}},
    };
    for (const Case& c : cases) {
        putPattern("linear.json", "Linear", {{"angle", 180}},
                   {{"shotPerNum", c.volleys},
                    {"shotPerIntervalTime", c.interval},
                    {"beforeShot", Json::object{{"gunRotateTime", c.rotateTime}}}});
        auto* shot = load<QX_LinearShot>("linear.json");
        shot->Shot();
        std::vector<int> steps;
        for (int i = 1; i <= 20; ++i) {
            step(shot);
            // fired() runs once a step, in the first part of the loop, and each bullet it returned
            // adds the number of the step; five volleys in one step add it five times.
            for (size_t n = fired().size(); n > 0; --n)
                steps.push_back(i);
        }
        EXPECT_EQ(steps, c.stepsWithAVolley) << c.name;
        EXPECT_FALSE(shot->isShooting()) << c.name;
    }
}

TEST_F(ShotPatternTest, ACountBelowOneRefusesTheShot) {
    struct Case {
        const char* name;
        Json::object circle, base;
    };
    // In the last case -3 bullets times -2 volleys would give 6, so a check of the product alone
    // would let it through; each count has to be looked at by itself.
    const Case cases[] = {
        {"no bullets in the ring", {{"circleBulletNum", 0}}, {}},
        {"a negative ring", {{"circleBulletNum", -3}}, {}},
        {"no volleys", {{"circleBulletNum", 12}}, {{"shotPerNum", 0}}},
        {"two negatives do not make a count", {{"circleBulletNum", -3}}, {{"shotPerNum", -2}}},
    };
    for (const Case& c : cases) {
        Json::object circle = c.circle;
        circle["holeCircle"] = false;
        circle["holeCenterAngle"] = 0;
        circle["holeSize"] = 0;
        putPattern("circle.json", "Circle", circle, c.base);
        auto* shot = load<QX_HoleCircleShot>("circle.json");
        engine::LogCapture log;
        shot->Shot();
        step(shot);
        EXPECT_TRUE(log.contains("子弹数目不对")) << c.name;
        EXPECT_FALSE(shot->isShooting()) << c.name;
        EXPECT_TRUE(fired().empty()) << c.name;
    }
}

TEST_F(ShotPatternTest, ABulletStartsAtTheMuzzleWithTheVolleysSpeedStep) {
    putPattern("linear.json", "Linear", {{"angle", 180}},
               {{"shotPerNum", 2},
                {"shotPerIntervalTime", 0},
                {"diffSpeed", 50},
                {"bulletSpeed", 100},
                {"useTimeAutoRelease", true},
                {"autoReleaseTime", 0.1}});
    auto* shot = load<QX_LinearShot>("linear.json");
    gunAt(shot);
    shot->Shot();
    step(shot);
    EXPECT_EQ(shot->getShotPos(), engine::Vec2(0, 320)); // (320, 960) on the screen
    // A copy of the list, so that at(0) and at(1) still name the same bullets after the updates,
    // whatever the manager has taken out of its own.
    engine::Vector<EnemyBullet*> bullets = BulletManager::getInstance()->getEnemyBulletList();
    ASSERT_EQ(bullets.size(), 2u);
    EXPECT_EQ(bullets.at(0)->getLogicPos(), engine::Vec2(0, 320));
    EXPECT_FLOAT_EQ(bullets.at(0)->getObjScaleX(), 0.6f); // 60 percent
    // 0.1 s is 6.7 steps, so the release falls in step 7 and the distance stops at six steps, 0.09
    // s: 100 * 0.09 = 9 and, with the speed step of 50, 150 * 0.09 = 13.5. Ten updates show that
    // nothing is added later.
    for (int i = 0; i < 10; ++i)
        BulletManager::getInstance()->updateBulletsData(LevelManager::kStep);
    // Six steps down at 100 and at 150: the time release ends them in the seventh.
    EXPECT_NEAR(bullets.at(0)->getDistance(), 9, 1e-3);
    EXPECT_NEAR(bullets.at(1)->getDistance(), 13.5f, 1e-3);
    EXPECT_TRUE(bullets.at(0)->isDestroyed());
}

TEST_F(ShotPatternTest, TheGunTurnsBeforeTheShotByItsRotateType) {
    struct Case {
        const char* name;
        std::string type;
        // The first value is read before the scene has run: FIX already stands at its begin angle
        // and AIMING at the target, while LOCK has only begun a turn that needs running time.
        float rotationAfterFirstStep, rotationLater;
        bool rotated;
        float volleyAngle;
    };
    // The target lies right of the muzzle: 90, so the gun (pointing down at 0) turns to -90.
    const Case cases[] = {
        {"FIX sweeps from its begin to its end angle", "FIX", -30, 30, true, 180},
        {"LOCK turns toward the target over the rotate time", "LOCK", 0, -90, true, 90},
        {"AIMING points at the target at once, again every volley", "AIMING", -90, -90, false, 90},
        {"another type leaves the gun", "SPIN", 0, 0, false, 90},
    };
    // Lock-on is set in all four cases. FIX still fires at the 180 of its file, whereas LOCK,
    // AIMING and the unknown type fire at the target's 90, the last with a gun that has not moved.
    for (const Case& c : cases) {
        putPattern("linear.json", "Linear", {{"angle", 180}},
                   {{"lockOn", true},
                    {"shotPerNum", 2},
                    {"shotPerIntervalTime", 1},
                    {"beforeShot", Json::object{{"gunRotate", true},
                                                {"gunRotateType", c.type},
                                                {"gunRotateTime", 0.2},
                                                {"beginAngle", -30},
                                                {"endAngle", 30}}}});
        auto* shot = load<QX_LinearShot>("linear.json");
        gunAt(shot);
        targetAt(shot, 520, 960);
        shot->Shot();
        step(shot);
        EXPECT_NEAR(shot->getGun()->getRotation(), c.rotationAfterFirstStep, 1e-3) << c.name;
        EXPECT_EQ(shot->isRotated(), c.rotated) << c.name;
        // run() moves the scene, and the gun's turn with it, for longer than the 0.2 s; the clock
        // of the pattern moves only with step(), as it is in no registry.
        run(0.3f);
        EXPECT_NEAR(shot->getGun()->getRotation(), c.rotationLater, 1e-3) << c.name;
        // The rotate time of 0.2 s ends in step 14, and 21 steps have been made after this line.
        // The second volley is due 67 steps after the first, in step 81, and the further 70 steps
        // reach 91.
        step(shot, 20); // past the rotate time: the first volley
        expectAngles(fired(), {c.volleyAngle}, c.name);
        step(shot, 70); // the last volley ends the shot and the gun points down again
        EXPECT_FALSE(shot->isShooting()) << c.name;
        EXPECT_EQ(shot->getGun()->getRotation(), 0) << c.name;
        held.clear();
        scene->removeAllChildren();
        BulletManager::getInstance()->removeAllBullets();
    }
}

TEST_F(ShotPatternTest, AimLinesAreDrawnBeforeOrOnTheShotAndGoWithIt) {
    putPattern("linear.json", "Linear", {{"angle", 270}},
               {{"shotPerNum", 2},
                {"shotPerIntervalTime", 0.1},
                {"beforeShot", Json::object{{"drawLine", true}, {"gunRotateTime", 0.1}}},
                {"onShot", Json::object{{"gunRotate", true}, {"drawLine", true}}}});
    auto* shot = load<QX_LinearShot>("linear.json");
    WqCoreLayer* root = gunAt(shot);
    targetAt(shot, 320, 200);
    shot->Shot();
    // The rotate time of 0.1 s ends in step 7, so three steps are still in the wait. Step 8 is
    // past the first volley, and step 18 past the second, due in step 14.
    step(shot, 3); // the rotate wait: one line, drawn again every step
    EXPECT_EQ(drawNodes(scene), 1u);
    EXPECT_TRUE(fired().empty());
    step(shot, 5);
    EXPECT_EQ(fired().size(), 1u);
    EXPECT_EQ(drawNodes(scene), 1u);
    EXPECT_NEAR(shot->getGun()->getRotation(), 90, 1e-3); // on the shot: the angle less 180
    EXPECT_EQ(playing(root), "attack");
    step(shot, 10);
    EXPECT_FALSE(shot->isShooting());
    EXPECT_EQ(drawNodes(scene), 0u);
}

// Between the volleys the target moves from the right of the muzzle, 90, to below it, 180. Lock-on
// keeps the first 90, aiming follows to 180, and without either the 270 of the file stands.
TEST_F(ShotPatternTest, LockOnTurnsTheCentreOnceAShotAndAimingEveryVolley) {
    struct Case {
        const char* name;
        bool lockOn, aiming;
        std::vector<float> angles; // the target moves from the right to below after volley 1
    };
    const Case cases[] = {
        {"lock-on", true, false, {90, 90}},
        {"aiming", false, true, {90, 180}},
        {"neither", false, false, {270, 270}},
    };
    for (const Case& c : cases) {
        putPattern(
            "linear.json", "Linear", {{"angle", 270}},
            {{"shotPerNum", 2}, {"shotPerIntervalTime", 0.01}, {"lockOn", c.lockOn}, {"aiming", c.aiming}});
        auto* shot = load<QX_LinearShot>("linear.json");
        gunAt(shot);
        QX_Object* target = targetAt(shot, 520, 960);
        shot->Shot();
        step(shot);
        target->setPosition(320, 200);
        step(shot);
        expectAngles(fired(), c.angles, c.name);
        // The turned centre is written over the angle from the file, so a further Shot() would
        // begin from it.
        EXPECT_NEAR(shot->getAngle(), c.angles.back(), 1e-3) << c.name << ": kept for the next shot";
        scene->removeAllChildren();
    }
}

TEST_F(ShotPatternTest, SomePatternsLockOnOnlyWithASingleWayOrAGap) {
    struct Case {
        const char* name;
        std::string section;
        Json::object keys;
        std::vector<float> angles; // the target lies right of the muzzle: 90
    };
    // Lock-on and aiming are both on in every case, so the angles show which patterns take them: a
    // lone sine way or spiral arm turns to 90, while two keep the centre of the file. Two arms
    // give 180 and 360, as a flight angle is not brought back below 360 here.
    const Case cases[] = {
        {"a single sine way",
         "SinWave",
         {{"wayNum", 1},
          {"centerAngle", 180},
          {"waveRangeSize", 0},
          {"waveSpeed", 0},
          {"waveInverse", false},
          {"betweenAngle", 0}},
         {90}},
        {"two sine ways",
         "SinWave",
         {{"wayNum", 2},
          {"centerAngle", 180},
          {"waveRangeSize", 0},
          {"waveSpeed", 0},
          {"waveInverse", false},
          {"betweenAngle", 20}},
         {170, 190}},
        {"a single spiral arm",
         "Spiral",
         {{"wayNum", 1}, {"spiralWayNum", 1}, {"startAngle", 180}, {"shiftAngle", 0}, {"betweenAngle", 0}},
         {90}},
        {"two spiral arms",
         "Spiral",
         {{"wayNum", 1}, {"spiralWayNum", 2}, {"startAngle", 180}, {"shiftAngle", 0}, {"betweenAngle", 0}},
         {180, 360}},
        {"a ring with a gap turns its gap",
         "Circle",
         {{"circleBulletNum", 4}, {"holeCircle", true}, {"holeCenterAngle", 180}, {"holeSize", 10}},
         {0, 90, 270}}, // the gap of the first volley is taken before its lock-on
        {"a ring without a gap",
         "Circle",
         {{"circleBulletNum", 4}, {"holeCircle", false}, {"holeCenterAngle", 180}, {"holeSize", 10}},
         {0, 90, 180, 270}},
    };
    for (const Case& c : cases) {
        putPattern("p.json", c.section, c.keys,
                   {{"lockOn", true}, {"aiming", true}, {"onShot", Json::object{{"gunRotate", true}}}});
        QX_BaseShot* shot = c.section == "SinWave" ? static_cast<QX_BaseShot*>(load<QX_SinWaveShot>("p.json"))
                            : c.section == "Spiral"
                                ? static_cast<QX_BaseShot*>(load<QX_SprialShot>("p.json"))
                                : static_cast<QX_BaseShot*>(load<QX_HoleCircleShot>("p.json"));
        gunAt(shot);
        targetAt(shot, 520, 960);
        shot->Shot();
        step(shot);
        expectAngles(fired(), c.angles, c.name);
        scene->removeAllChildren();
    }
}

TEST_F(ShotPatternTest, AHomingVolleyFliesAtTheTargetAndHomesOnIt) {
    putPattern("homing.json", "Homing", {{"homingAngleSpeed", 90}},
               {{"shotPerNum", 2}, {"shotPerIntervalTime", 0.05}, {"lockOn", true}});
    auto* shot = load<QX_HomingShot>("homing.json");
    gunAt(shot);
    QX_Object* target = targetAt(shot, 520, 960);
    // This is the screen point (520, 960) in logic coordinates, which are 320 less across and 640
    // less up, just as the muzzle at (320, 960) is (0, 320).
    target->setLogicPos(engine::Vec2(200, 320));
    shot->Shot();
    step(shot);
    engine::Vector<EnemyBullet*> bullets = BulletManager::getInstance()->getEnemyBulletList();
    ASSERT_EQ(bullets.size(), 1u);
    EXPECT_NEAR(bullets.at(0)->getFlightAngle(), 90, 1e-3);
    target->setLogicPos(engine::Vec2(0, -300)); // now below: the bullet turns at most 90 a second
    // Facing straight down would take a turn of 90, but one step allows only 90 * 0.015 = 1.35, so
    // the bullet ends at 91.35.
    bullets.at(0)->updateData(LevelManager::kStep);
    EXPECT_NEAR(bullets.at(0)->getFlightAngle(), 90 + 90 * LevelManager::kStep, 1e-3);
    // 0.05 s is 3.3 steps, so the second volley comes in the fourth, and the shot ends with it.
    step(shot, 4);
    EXPECT_EQ(BulletManager::getInstance()->getEnemyBulletList().size(), 2u);
    EXPECT_FALSE(shot->isShooting());
}

// A '*' is a bullet. The last line goes first and so flies in front, and its last character takes
// the start angle: ".*" fires at 165 and "*." after it at 175. As 165 points further right than
// 175, the picture appears on the screen the way it is written.
TEST_F(ShotPatternTest, APictureIsFiredRowByRowFromItsLastLine) {
    struct Case {
        const char* name;
        std::string text;
        // Only lines closed by a line end count: "***" without one is dropped, and that picture
        // still has two rows.
        int rows;
        // Three characters start one spacing below 180, at 170; two start at 170 less half a
        // spacing, 165. In the last case 175 fits the width of the empty last line, 0, not that of
        // the line above it.
        float start; // centre 180, spacing 10
        std::vector<std::vector<float>> volleys;
    };
    const Case cases[] = {
        {"odd rows", "*.*\n.*.\n", 2, 170, {{180}, {170, 190}}},
        {"\"\\r\\n\" ends and an unterminated last line", "*.*\r\n.*.\r\n***", 2, 170, {{180}, {170, 190}}},
        {"even rows: the start lies half a spacing further", "*.\n.*\n", 2, 165, {{165}, {175}}},
        {"an empty line is a row without bullets", "*\n\n", 2, 175, {{}, {175}}},
    };
    for (const Case& c : cases) {
        put("picture.txt", c.text);
        putPattern("paint.json", "Paint",
                   {{"paintDataText", "picture.txt"}, {"paintCenterAngle", 180}, {"betweenAngle", 10}},
                   {{"shotPerIntervalTime", 0.01}});
        auto* shot = load<QX_PaintShot>("paint.json");
        shot->Shot();
        EXPECT_EQ(shot->getPaintRowNum(), c.rows) << c.name;
        EXPECT_NEAR(shot->getStartAngle(), c.start, 1e-3) << c.name;
        // The file asks for one volley, yet a picture fires as many as it has rows.
        for (size_t v = 0; v < c.volleys.size(); ++v) {
            step(shot);
            expectAngles(fired(), c.volleys[v], std::string(c.name) + " volley " + std::to_string(v));
        }
        EXPECT_FALSE(shot->isShooting()) << c.name;
    }
}

TEST_F(ShotPatternTest, APictureKeepsItsFirstHundredLines) {
    std::string text;
    for (int i = 0; i < 150; ++i)
        text += i < 100 ? "*\n" : "**\n";
    put("picture.txt", text);
    auto* shot = load<QX_PaintShot>("missing.json");
    shot->setPaintDataText("picture.txt");
    shot->LoadPaintData();
    ASSERT_EQ(shot->getPaintRowNum(), 100);
    for (const std::vector<int>& row : shot->getPaintData())
        EXPECT_EQ(row, std::vector<int>{1});
}

TEST_F(ShotPatternTest, APaintPatternWithoutAPictureDoesNotStart) {
    struct Case {
        const char* name;
        std::string file, line;
    };
    const Case cases[] = {
        {"no file name", "", "路径不对"},
        {"no such file", "nowhere.txt", "读取文件失败"},
    };
    for (const Case& c : cases) {
        auto* shot = load<QX_PaintShot>("missing.json");
        shot->setPaintDataText(c.file);
        engine::LogCapture log;
        shot->Shot();
        EXPECT_TRUE(log.contains(c.line)) << c.name;
        EXPECT_FALSE(shot->isShooting()) << c.name;
    }
    auto* unnamed = load<QX_PaintShot>("missing.json");
    unnamed->setPaintDataText("");
    engine::LogCapture log;
    unnamed->LoadPaintData();
    EXPECT_TRUE(log.contains("未设置读取路径"));
    EXPECT_EQ(unnamed->getPaintData(), (std::vector<std::vector<int>>{{0}, {0}}));
}

TEST_F(ShotPatternTest, APaintPatternLocksOnFromItsSecondShot) {
    put("picture.txt", "*\n");
    putPattern("paint.json", "Paint",
               {{"paintDataText", "picture.txt"}, {"paintCenterAngle", 180}, {"betweenAngle", 10}},
               {{"lockOn", true}});
    auto* shot = load<QX_PaintShot>("paint.json");
    gunAt(shot);
    targetAt(shot, 520, 960);
    shot->Shot();
    step(shot);
    expectAngles(fired(), {180}, "first shot");
    // The picture has one row, so the first shot ended in its only step and the pattern can start
    // again. That shot kept the 180 of the file; the target's 90 shows only from here on.
    shot->Shot();
    step(shot);
    expectAngles(fired(), {90}, "second shot");
}

TEST_F(ShotPatternTest, EveryVolleyPlaysAttackAndTheBulletsSound) {
    struct Case {
        const char* name;
        std::string bullet, sound;
    };
    // Boss bullets 1 to 26 share one sound; in the other cases the bullet's name is the name of
    // the sound. The number has to match as written, so "bullet_boss_07" is not taken for boss
    // bullet 7.
    const Case cases[] = {
        {"a boss bullet", "bullet_boss_7", "enemy_boss_cannon1"},
        {"the first boss bullet", "bullet_boss_1", "enemy_boss_cannon1"},
        {"the last boss bullet", "bullet_boss_26", "enemy_boss_cannon1"},
        {"past the boss bullets", "bullet_boss_27", "bullet_boss_27"},
        {"a near name", "bullet_boss_07", "bullet_boss_07"},
        {"another bullet", "enemy_bullet_1", "enemy_bullet_1"},
    };
    for (const Case& c : cases) {
        putPattern("linear.json", "Linear", {{"angle", 180}}, {{"bulletTexture", c.bullet}});
        auto* shot = load<QX_LinearShot>("linear.json");
        sound->posts.clear();
        shot->Shot();
        step(shot);
        EXPECT_EQ(sound->posts, std::vector<std::string>{c.sound}) << c.name;
    }
}

TEST_F(ShotPatternTest, AFileThatDoesNotParseKeepsTheConstructionValuesAndAMissingKeyReadsEmpty) {
    put("broken.json", "{ \"Base\": ");
    auto* broken = load<QX_SpreadShot>("broken.json");
    EXPECT_EQ(broken->getShotPerNum(), 1);
    EXPECT_FLOAT_EQ(broken->getShotPerIntervalTime(), 0.075f);
    EXPECT_FLOAT_EQ(broken->getBulletSpeed(), 150);

    put("partial.json",
        R"({ "Base": { "shotPerNum": 2.9, "bulletSpeed": "fast" }, "Linear": { "angle": 45 } })");
    engine::LogCapture log;
    auto* partial = load<QX_LinearShot>("partial.json");
    EXPECT_EQ(partial->getShotPerNum(), 2); // cut to a whole number
    EXPECT_FLOAT_EQ(partial->getBulletSpeed(), 0);
    // A key missing from a file that does parse is read as 0 and logged, not left at 0.075 as
    // after the broken file.
    EXPECT_FLOAT_EQ(partial->getShotPerIntervalTime(), 0);
    EXPECT_FLOAT_EQ(partial->getAngle(), 45);
    EXPECT_TRUE(log.contains("\"shotPerIntervalTime\""));
    EXPECT_TRUE(log.contains("\"gunRotate\""));

    put("huge.json", R"({ "Base": { "shotPerNum": 1e300 }, "Linear": { "angle": 0 } })");
    // 1e300 is beyond the range of an int, and converting it directly is undefined in C++, so the
    // value has to stop at the largest int.
    EXPECT_EQ(load<QX_LinearShot>("huge.json")->getShotPerNum(), std::numeric_limits<int>::max());
}

TEST_F(ShotPatternTest, ANormalEnemysBulletFliesStraightDownEvenWhenReused) {
    putPattern("sinwave.json", "SinWave",
               {{"wayNum", 1},
                {"centerAngle", 90},
                {"waveRangeSize", 60},
                {"waveSpeed", 50},
                {"waveInverse", false},
                {"betweenAngle", 0}});
    auto* shot = load<QX_SinWaveShot>("sinwave.json");
    shot->Shot();
    step(shot);
    EnemyBullet* waving = BulletManager::getInstance()->getEnemyBulletList().at(0);
    // A waving bullet is given up first: if its sideways wave stayed in it, the x check below
    // would fail for the shot that reuses it. The short run() comes before the new shots so that
    // the destroyed bullet can be taken again.
    waving->destroy();
    run(0.05f);
    // Both bullets are fired before the loop body runs, from left to right, so the first call
    // takes the old waving bullet and the second has to get another.
    for (EnemyBullet* bullet :
         {QX_BaseShot::shotEnemyNormalBullet(engine::Vec2(0, 100), "enemy_bullet_1", 200),
          QX_BaseShot::shotEnemyNormalBullet(engine::Vec2(0, 100), "enemy_bullet_1", 200)}) {
        for (int i = 0; i < 10; ++i)
            bullet->updateData(LevelManager::kStep);
        EXPECT_NEAR(bullet->getLogicPos().x, 0, 1e-3);
        // Ten steps are 0.15 s, at a speed of 200 a fall of 30, from 100 to 70.
        EXPECT_NEAR(bullet->getLogicPos().y, 100 - 200 * 10 * LevelManager::kStep, 1e-2);
    }
    EXPECT_EQ(BulletManager::getInstance()->getEnemyBulletList().at(0), waving); // the first was reused
}

} // namespace
