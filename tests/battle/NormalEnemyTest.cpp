// Normal enemies (paths, fire, rushes, death), stones and the path actions.
#include <gtest/gtest.h>

#include <vector>

#include "battle/NormalEnemy.h"
#include "battle/PathMoveTo.h"
#include "battle/StoneEnemy.h"
#include "engine/Log.h"
#include "engine/Speed.h"
#include "support/DropTest.h"

using engine::Vec2;
using json11::Json;

namespace {

// Describes one enemy file. A test changes just the fields it is about and json() writes the rest
// from these defaults, which give an enemy that fires one shot at once and flies straight from (0,
// 300) to (0, 150) in 2 s without rushing.
struct Data {
    bool fire = true;
    double fireDelay = 0;
    bool fireLoop = false;
    double fireLoopTime = 0;
    double bulletSpd = 5;
    bool attack = false;
    double attackDelay = 0;
    double attackLoopTime = 0;
    bool hitAttack = false;
    bool curve = false;
    bool loop = false;
    double duration = 2;
    double startDelay = 0;
    // Path points are in file units of 75: {0, 4} becomes (0, 300).
    std::vector<std::pair<double, double>> points = {{0, 4}, {0, 2}};
    double hp = 10;
    std::string ccb = "enemy_19";

    Json json() const {
        Json::object path = {{"isCuver", curve},
                             {"loopPath", loop},
                             {"durationMove", duration},
                             {"delayTimeStart", startDelay},
                             {"totalPaths", static_cast<int>(points.size())}};
        // The points go in as x0, y0, x1, y1 and so on, and totalPaths comes from the same vector,
        // so the count and the numbered keys cannot disagree.
        for (size_t i = 0; i < points.size(); ++i) {
            path["x" + std::to_string(i)] = points[i].first;
            path["y" + std::to_string(i)] = points[i].second;
        }
        return Json::object{
            {"common", Json::object{{"type", 19}, {"ccb", ccb}, {"hp", hp}}},
            {"fire", Json::object{{"fire", fire},
                                  {"fire_delay", fireDelay},
                                  {"fire_loop", fireLoop},
                                  {"fire_loopTime", fireLoopTime},
                                  {"bullet_spd", bulletSpd}}},
            {"attack", Json::object{{"hit_attack", hitAttack},
                                    {"attack", attack},
                                    {"attack_delay", attackDelay},
                                    {"attack_loopTime", attackLoopTime}}},
            {"path", path},
        };
    }
};

class NormalEnemyTest : public battletest::DropTest {
protected:
    // The enemy becomes a child of the wave, so its place on the screen includes the wave's
    // position. A null from create is passed on for the test to check.
    NormalEnemy* make(const Data& data) {
        NormalEnemy* e = NormalEnemy::create(data.json());
        if (e) wave->addChild(e);
        return e;
    }
    // A seed whose next draw of 0..2 is (or is not) 1.
    static uint32_t seedDrawing(bool one) {
        // The check itself uses up the draw, so the caller has to seed again with the returned
        // value; only then is the next draw of 0..2 the wanted one.
        for (uint32_t s = 1;; ++s) {
            engine::seedRandom(s);
            if ((engine::random(0, 2) == 1) == one) return s;
        }
    }
    // Battle steps of the enemy (data, drawing) with director frames between.
    template <typename E> static void stepEnemy(E* e, float seconds) {
        // The added half rounds to the nearest step. Plain truncation would lose one whenever the
        // float quotient lands just under a whole number, such as 29.9999 for 30.
        const int n = static_cast<int>(seconds / LevelManager::kStep + 0.5f);
        for (int i = 0; i < n; ++i) {
            // The director goes first, so actions have moved on by a frame before the enemy's own
            // data and drawing steps run.
            engine::Director::getInstance()->step(LevelManager::kStep);
            e->updateData(LevelManager::kStep);
            e->updateUI(LevelManager::kStep);
        }
    }
    // The bullet list is shared by all enemies, so a count covers everything fired since the list
    // was last emptied.
    static size_t enemyBullets() { return BulletManager::getInstance()->getEnemyBulletList().size(); }
};

// The clamp comes before the scaling: 1 is raised to 2 and gives 200, 20 is cut to 13 and gives
// 1300, while 7.5 lies inside the range and gives 750.
TEST_F(NormalEnemyTest, TheBulletSpeedIsTheValueClampedToTwoToThirteenTimesAHundred) {
    const std::pair<double, float> rows[] = {{1, 200}, {5, 500},   {20, 1300},
                                             {2, 200}, {13, 1300}, {7.5, 750}};
    for (const auto& [spd, speed] : rows) {
        Data d;
        d.bulletSpd = spd;
        EXPECT_EQ(make(d)->getBulletSpeed(), speed) << spd;
    }
}

TEST_F(NormalEnemyTest, ANewEnemyWaitsOffScreenAsKindOneWithItsFileAndPath) {
    Data d;
    d.points = {{1, 2}, {-2, 4}};
    NormalEnemy* e = make(d);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->getEnemyType(), BaseEnemy::kNormal);
    EXPECT_EQ(e->getObjName(), "enemy_19");
    EXPECT_EQ(e->getObjId(), 19);
    EXPECT_EQ(e->getTypeNum(), 19);
    EXPECT_EQ(e->getHp(), 10);
    EXPECT_EQ(e->getLogicPos(), Vec2(0, 1300));
    EXPECT_EQ(e->getPosition(), Vec2(0, 1300));
    // Points are scaled by 75 on both axes: (1, 2) gives (75, 150) and (-2, 4) gives (-150, 300).
    EXPECT_EQ(e->getPathPoints(), (std::vector<Vec2>{{75, 150}, {-150, 300}}));
    // The path action is built at creation but not yet run, which is why the enemy still stands at
    // (0, 1300).
    EXPECT_NE(e->getPathAction(), nullptr);
    EXPECT_EQ(e->getCollideParts().size(), 1u);

    engine::LogCapture log;
    d.ccb = "";
    // Without the common block there is no ccb name, so create returns null and logs the key it
    // misses. The capture has to exist before that call.
    Json broken = Json::object{{"fire", Json::object{}}};
    EXPECT_EQ(NormalEnemy::create(broken), nullptr);
    EXPECT_TRUE(log.contains("common.ccb"));
}

// With a first delay of 0.5 s and a loop of 1 s the shots fall at 0.5, 1.5, 2.5 and 3.5 s, four
// within the 4 s. A loop time of 0 counts as no loop, not as a shot on every step.
TEST_F(NormalEnemyTest, AnEnemyFiresOnceWithoutTheLoopAndOnEveryLoopTimeWithIt) {
    struct Row {
        const char* name;
        bool loop;
        double loopTime;
        size_t shots; // in 4 s with a first delay of 0.5 s
    } rows[] = {
        {"no loop", false, 1, 1}, {"loop of 1 s", true, 1, 4}, {"loop of 0 s fires once", true, 0, 1}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // Bullets and posted sounds outlive a row, so both are emptied or the next row would count
        // them too.
        BulletManager::getInstance()->removeAllBullets();
        sound->posts.clear();
        Data d;
        d.fireDelay = 0.5;
        d.fireLoop = r.loop;
        d.fireLoopTime = r.loopTime;
        NormalEnemy* e = make(d);
        // Seeded right before startFire, which makes the draw that decides whether this enemy
        // fires at all.
        engine::seedRandom(seedDrawing(false));
        e->startFire(false);
        EXPECT_FLOAT_EQ(e->getFireCountdown(), 0.5f);
        stepEnemy(e, 4.0f);
        EXPECT_EQ(enemyBullets(), r.shots);
        EXPECT_EQ(posted("enemy_bullet_1"), r.shots);
        // The fire flag drops after a single shot and stays up only while a loop with a positive
        // time goes on.
        EXPECT_EQ(e->getFire(), r.loop && r.loopTime > 0);
    }
}

// The bullet starts at the enemy's place plus the wave's: (40, 200) and (-10, 30) give (30, 230).
// The fire delay is 0, so a single data step is enough for the shot.
TEST_F(NormalEnemyTest, ABulletLeavesFromTheEnemyInItsWaveStraightDown) {
    Data d;
    NormalEnemy* e = make(d);
    e->setDefaultPos(Vec2(40, 200));
    wave->setPosition(Vec2(-10, 30));
    engine::seedRandom(seedDrawing(false));
    e->startFire(false);
    e->updateData(LevelManager::kStep);
    ASSERT_EQ(enemyBullets(), 1u);
    EnemyBullet* bullet = BulletManager::getInstance()->getEnemyBulletList().at(0);
    EXPECT_EQ(bullet->getLogicPos(), Vec2(30, 230));
    // The bullet is stepped by hand. At speed 500, 0.1 s is 50 units, from 230 down to 180.
    bullet->updateData(0.1f);
    EXPECT_NEAR(bullet->getLogicPos().x, 30, 1e-3);
    EXPECT_NEAR(bullet->getLogicPos().y, 230 - 50, 1e-2) << "500 a second, down";
}

// startFire draws once from 0..2, and a 1 switches the fire off for good, loop or not. Its flag
// puts the path's duration on top of the fire delay, here 1 + 3 = 4 s.
TEST_F(NormalEnemyTest, ADrawOfOneNeverFiresAndTheWaveFlagAddsThePathDuration) {
    Data d;
    d.fireLoop = true;
    d.fireLoopTime = 0.2;
    d.fireDelay = 1;
    d.duration = 3;
    NormalEnemy* silent = make(d);
    engine::seedRandom(seedDrawing(true));
    silent->startFire(false);
    EXPECT_FALSE(silent->getFire());
    // An enemy that fires would have shot first at 1 s and then every 0.2 s, so 3 s without a
    // bullet leaves no doubt.
    stepEnemy(silent, 3);
    EXPECT_EQ(enemyBullets(), 0u);

    NormalEnemy* late = make(d);
    engine::seedRandom(seedDrawing(false));
    late->startFire(true);
    EXPECT_FLOAT_EQ(late->getFireCountdown(), 4);

    // Over many enemies about one in three stays silent.
    engine::seedRandom(7);
    int silentCount = 0;
    for (int i = 0; i < 300; ++i) {
        NormalEnemy* e = NormalEnemy::create(d.json());
        e->startFire(false);
        if (!e->getFire()) ++silentCount;
    }
    // One draw in three is a 1, so about 100 of 300 are expected. The bounds leave 30 on each
    // side, more than three standard deviations of about 8, and the fixed seed makes the count the
    // same on every run.
    EXPECT_GT(silentCount, 70);
    EXPECT_LT(silentCount, 130);
}

// When the data asks for both kinds of rush, the timed one is kept and the hit one is switched off
// at creation. A rush is only requested here: the flag goes up and stays up, since no wave step
// runs to take it.
TEST_F(NormalEnemyTest, TheTimedRushBeatsTheHitRushAndTheWaveConsumesTheRequests) {
    Data both;
    both.attack = true;
    both.hitAttack = true;
    both.attackDelay = 1;
    both.attackLoopTime = 2;
    both.fire = false;
    both.hp = 100;
    NormalEnemy* e = make(both);
    EXPECT_TRUE(e->getAttack());
    EXPECT_FALSE(e->getHitAttack());
    // With 100 hp the hit cannot kill, so a missing request is due to the rush rule and not to
    // death.
    e->reduceHp(1);
    EXPECT_FALSE(e->isRushRequested()) << "no rush when hit";
    stepEnemy(e, 0.9f);
    EXPECT_FALSE(e->isRushRequested());
    // 0.9 s and 0.2 s make 1.1 s, just past the attack delay of 1 s.
    stepEnemy(e, 0.2f);
    EXPECT_TRUE(e->isRushRequested());
    EXPECT_NEAR(e->getAttackCountdown(), 2, 0.1f) << "the loop time, from the request on";

    Data hit;
    hit.hitAttack = true;
    hit.hp = 100;
    NormalEnemy* h = make(hit);
    h->reduceHp(1);
    EXPECT_TRUE(h->isRushRequested());
}

// The rush has two legs. After 3.5 s the enemy is at its target, at 4.5 s it is still on the way
// back, and by 5.6 s it has reached the anchor and the rush is over.
TEST_F(NormalEnemyTest, ARushCurvesToJustAboveThePlaneAndFliesBackToTheAnchor) {
    Data d;
    d.attack = true;
    d.fire = false;
    NormalEnemy* e = make(d);
    engine::Node* anchor = engine::Node::create();
    anchor->setPosition(Vec2(-100, 300));
    wave->addChild(anchor);
    // The anchor stands away from the enemy's own start at (150, 400), so the end of the rush
    // shows which of the two it returns to.
    e->setPathAnchor(anchor);
    e->setDefaultPos(Vec2(150, 400));
    QX_Object* plane = QX_Object::create(Vec2(20, -300), 0, 1, 1, CollideType::Circle, 20, 0, 0, Vec2());
    e->setInfo(plane);
    // Moved after setInfo but before startAttack: the rush still heads for the old place, so the
    // target is fixed when setInfo is called.
    plane->setLogicPos(Vec2(999, 999)); // the target is where the plane was
    e->startAttack();
    EXPECT_TRUE(e->isRushing());
    EXPECT_EQ(posted("enemy_19_rush"), 1u);
    e->setRushRequested(true);
    stepEnemy(e, 1.0f);
    EXPECT_TRUE(e->isRushRequested()) << "a rush under way does not take requests";
    stepEnemy(e, 2.5f);
    EXPECT_NEAR(e->getLogicPos().x, 20, 0.5f);
    // The target has the plane's x of 20 and a y 60 less than its -300.
    EXPECT_NEAR(e->getLogicPos().y, -360, 0.5f);
    EXPECT_TRUE(e->isRushing());
    stepEnemy(e, 1.0f);
    EXPECT_TRUE(e->isRushing()) << "until the way back is flown";
    stepEnemy(e, 1.1f);
    EXPECT_NEAR(e->getLogicPos().x, -100, 0.5f);
    EXPECT_NEAR(e->getLogicPos().y, 300, 0.5f);
    EXPECT_FALSE(e->isRushing());
}

// The delay of 1 s and the flight of 2 s end at 3 s. The checks come at 0.9 s (still waiting),
// 1.05 s (just started), 2.05 s (about half way down from 300) and 3.25 s (arrived).
TEST_F(NormalEnemyTest, StartFlyWaitsTheDelayThenFliesThePathAndTheAnchorACopy) {
    Data d;
    d.startDelay = 1;
    d.duration = 2;
    d.curve = true;
    d.points = {{0, 4}, {0, 0}}; // (0, 300) down to (0, 0)
    NormalEnemy* e = make(d);
    engine::Node* anchor = engine::Node::create();
    wave->addChild(anchor);
    e->setPathAnchor(anchor);
    e->startFly();
    stepEnemy(e, 0.9f);
    EXPECT_EQ(e->getLogicPos(), Vec2(0, 1300));
    stepEnemy(e, 0.15f);
    EXPECT_EQ(playing(dynamic_cast<WqCoreLayer*>(e->getCcbNode())), "normalloop");
    // The stored action is given up once the flight starts, so the getter returns null from then
    // on.
    EXPECT_EQ(e->getPathAction(), nullptr) << "handed to the enemy";
    stepEnemy(e, 1.0f);
    EXPECT_NEAR(e->getLogicPos().y, 150, 10);
    // The anchor flies its own copy of the path in the same frames, so the two match far more
    // closely than the 10 units allowed for the height.
    EXPECT_NEAR(anchor->getPositionY(), e->getLogicPos().y, 1e-3);
    stepEnemy(e, 1.2f);
    EXPECT_EQ(e->getLogicPos(), Vec2(0, 0));
    EXPECT_EQ(anchor->getPosition(), Vec2(0, 0));
    EXPECT_EQ(e->getNumberOfRunningActions(), 0);
}

// An empty path is logged but does not stop the enemy from being made. startFly then has nothing
// to run, yet still starts the normal timeline.
TEST_F(NormalEnemyTest, AnEnemyWithoutPathPointsStaysWhereItIsPut) {
    Data d;
    d.points = {};
    engine::LogCapture log;
    NormalEnemy* e = make(d);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->getPathAction(), nullptr);
    EXPECT_TRUE(log.contains("a path without points"));
    e->startFly();
    stepEnemy(e, 0.5f);
    EXPECT_EQ(e->getLogicPos(), Vec2(0, 1300));
    EXPECT_EQ(playing(dynamic_cast<WqCoreLayer*>(e->getCcbNode())), "normalloop");
}

// An enemy dies at exactly 0 hp: 10 - 4 leaves 6 and it lives, and the next 6 kill it. Death also
// stops the flight that startFly began.
TEST_F(NormalEnemyTest, DeathAtZeroHpDropsPlaysDieAndHidesAfterIt) {
    Data d;
    d.ccb = "enemy_5";
    d.hp = 10;
    d.hitAttack = true;
    NormalEnemy* e = make(d);
    e->startFly();
    e->reduceHp(4);
    EXPECT_FALSE(e->isDestroyed());
    EXPECT_TRUE(e->isRushRequested());
    e->reduceHp(6);
    EXPECT_TRUE(e->isDestroyed());
    // A dead enemy ignores further hits. Otherwise the kill count, the sound and the three coins
    // checked next would come twice.
    e->reduceHp(6); // a second bullet of the same step
    EXPECT_EQ(BaseEnemy::destroyEnemy, 1);
    EXPECT_EQ(posted("enemy_5"), 1u);
    EXPECT_EQ(items("inGame_bonus_coin").size(), 3u);
    EXPECT_EQ(playing(dynamic_cast<WqCoreLayer*>(e->getCcbNode())), "die");
    EXPECT_EQ(e->getNumberOfRunningActions(), 0);
    run(0.3f);
    EXPECT_TRUE(e->isVisible());
    run(0.2f);
    EXPECT_FALSE(e->isVisible());
}

TEST_F(NormalEnemyTest, TheSampleWaveFilesMakeTheirEnemies) {
    for (const char* file : {"Normal_curve_loop.json", "Normal_straight.json", "Normal_straight_loop.json"}) {
        SCOPED_TRACE(file);
        const Json data = contentJson(file);
        // json11 returns an empty list for a value that is not an array, so without this check the
        // loop would pass without testing anything.
        ASSERT_TRUE(data["normal"].is_array());
        for (const Json& object : data["normal"].array_items()) {
            NormalEnemy* e = NormalEnemy::create(object);
            ASSERT_NE(e, nullptr);
            EXPECT_NE(e->getPathAction(), nullptr);
            EXPECT_FALSE(e->getCollideParts().empty());
        }
    }
    const Json stones = contentJson("StoneRocks_1.json");
    ASSERT_TRUE(stones.is_array());
    for (const Json& object : stones.array_items())
        EXPECT_NE(StoneEnemy::create(object), nullptr);
}

// --- paths ----------------------------------------------------------------------------------

class PathTest : public NormalEnemyTest {
protected:
    engine::Node* node = nullptr;
    void SetUp() override {
        NormalEnemyTest::SetUp();
        node = engine::Node::create();
        wave->addChild(node);
    }
    // Starts the action, if there is one, and lets the time run. A null action just continues what
    // the node is already doing, so one flight can be checked at several moments.
    void fly(engine::Action* action, float seconds) {
        if (action) node->runAction(action);
        run(seconds);
    }
};

// The whole path is 700 units in 7 s, so 100 a second. The node is at y 290 after 2.9 s, round the
// corner at x 10 after 3.1 s, at x 390 after 6.9 s and done by 7.1 s.
TEST_F(PathTest, AStraightPathKeepsOneSpeedSoEachSegmentTakesItsShareOfTheTime) {
    // 300 then 400 units in 7 s: 3 s and 4 s.
    const std::vector<Vec2> points = {{0, 0}, {0, 300}, {400, 300}};
    int reached = 0;
    engine::Action* path = PathMoveTo::run(node, 7, 1, points, false, false, nullptr, [&] { ++reached; });
    EXPECT_EQ(node->getPosition(), Vec2(0, 0)) << "placed at the first point at once";
    fly(path, 2.9f);
    EXPECT_LT(node->getPositionY(), 300);
    EXPECT_EQ(node->getPositionX(), 0);
    fly(nullptr, 0.2f); // 3.1 s
    EXPECT_EQ(node->getPositionY(), 300);
    EXPECT_GT(node->getPositionX(), 0);
    // The callback counts arrivals, and the first point is not one: three points give two calls.
    EXPECT_EQ(reached, 1);
    fly(nullptr, 3.8f); // 6.9 s
    EXPECT_LT(node->getPositionX(), 400);
    fly(nullptr, 0.2f); // 7.1 s
    EXPECT_EQ(node->getPosition(), Vec2(400, 300));
    EXPECT_EQ(reached, 2);
}

// At factor 2, 5 s of real time are 10 s of path. The first round takes 7 s, the jump back takes
// none, and 3 s into the second round the node is at (0, 300) again.
TEST_F(PathTest, ALoopJumpsBackToTheFirstPointAndTheSpeedFactorScalesTheTime) {
    const std::vector<Vec2> points = {{0, 0}, {0, 300}, {400, 300}};
    fly(PathMoveTo::run(node, 7, 2, points, false, true, nullptr, nullptr), 5.0f); // 10 s of path
    EXPECT_NEAR(node->getPositionY(), 300, 2);
    EXPECT_NEAR(node->getPositionX(), 0, 2);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1);
}

// A curve gives each segment the same time whatever its length, unlike the straight path: 100 and
// 300 units take 1 s each. With the loop the middle point comes up at 1 s and again at 3 s.
TEST_F(PathTest, ACurvePassesThroughItsPointsInEqualTimesAndMayLoop) {
    const std::vector<Vec2> points = {{0, 0}, {100, 0}, {100, 300}};
    engine::Action* path = PathMoveTo::run(node, 2, 1, points, true, true, nullptr, nullptr);
    auto* speed = dynamic_cast<engine::Speed*>(path);
    ASSERT_NE(speed, nullptr);
    engine::Node* copy = engine::Node::create();
    wave->addChild(copy);
    // Cloned before the original runs, so both start from the beginning and stay together to the
    // end.
    copy->runAction(path->clone());
    fly(path, 1.0f); // half the time: the middle point
    EXPECT_NEAR(node->getPositionX(), 100, 4);
    EXPECT_NEAR(node->getPositionY(), 0, 4);
    fly(nullptr, 2.0f); // once round again (the frames' rounding adds up)
    EXPECT_NEAR(node->getPositionX(), 100, 8);
    EXPECT_NEAR(node->getPositionY(), 0, 8);
    EXPECT_EQ(copy->getPosition(), node->getPosition());
}

// A path with no points gives null, but one whose points coincide still gives an action, one that
// sets the position and ends. With the loop a path of no length must end too, as a round takes no
// time.
TEST_F(PathTest, NoPointsGiveNoActionAndAPathOfNoLengthPlacesTheNodeAtOnce) {
    engine::LogCapture log;
    EXPECT_EQ(PathMoveTo::run(node, 3, 1, {}, false, false, nullptr, nullptr), nullptr);
    EXPECT_EQ(PathMoveTo::run(node, 3, 1, {}, true, true, nullptr, nullptr), nullptr);
    for (const std::vector<Vec2>& points :
         {std::vector<Vec2>{{50, 60}}, std::vector<Vec2>{{50, 60}, {50, 60}}}) {
        for (bool loop : {false, true}) {
            node->setPosition(Vec2(-1, -1));
            engine::Action* path = PathMoveTo::run(node, 3, 1, points, false, loop, nullptr, nullptr);
            ASSERT_NE(path, nullptr);
            EXPECT_EQ(node->getPosition(), Vec2(50, 60));
            // Moved away again to show that the action places the node as well, not just the call
            // that built it.
            node->setPosition(Vec2(-1, -1));
            fly(path, 0.1f);
            EXPECT_EQ(node->getPosition(), Vec2(50, 60));
            EXPECT_EQ(node->getNumberOfRunningActions(), 0) << "nothing left running, even with the loop";
        }
    }
    EXPECT_TRUE(log.contains("a path without points"));
    EXPECT_TRUE(log.contains("a straight path of length 0"));
}

// --- stones ---------------------------------------------------------------------------------

class StoneTest : public NormalEnemyTest {
protected:
    // The x of 1.5 is the same for each stone and becomes an offset of 150, as stones scale by 100
    // and not by the 75 of the path points.
    StoneEnemy* stone(double speed, double delay, double hp = 30, int type = 1) {
        StoneEnemy* s = StoneEnemy::create(
            Json::object{{"hp", hp}, {"type", type}, {"x", 1.5}, {"delayTime", delay}, {"speed", speed}});
        if (s) wave->addChild(s);
        return s;
    }
};

TEST_F(StoneTest, AStoneIsKindTwoNamedByItsTypeWithTheFileValuesScaled) {
    StoneEnemy* s = stone(2, 1.5, 30, 3);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->getEnemyType(), BaseEnemy::kStone);
    EXPECT_EQ(s->getObjName(), "stone_3");
    // The id is the type times 100, here 3 * 100.
    EXPECT_EQ(s->getObjId(), 300);
    EXPECT_EQ(s->getOffsetX(), 150);
    EXPECT_EQ(s->getSpeed(), 200);
    EXPECT_EQ(s->getStartDelay(), 1.5f);
    EXPECT_EQ(s->getCollideParts().size(), 1u);
    s->setStartPos(Vec2(-20, 900));
    // The offset of 150 is added to the given x of -20, which makes 130; y is taken as it is.
    EXPECT_EQ(s->getLogicPos(), Vec2(130, 900)) << "its x offset from the wave's origin";
}

// A file speed of 1 is stored as 100, and half of that plus 2 gives the 52 units a second.
TEST_F(StoneTest, AStoneWaitsItsDelayFromItsStartThenFallsAtTwoPlusHalfItsSpeed) {
    StoneEnemy* s = stone(1, 1);
    s->setDefaultPos(Vec2(0, 500));
    // These 2 s do not count towards the delay, which starts with startFly.
    stepEnemy(s, 2); // not started: still
    EXPECT_EQ(s->getLogicPos().y, 500);
    s->startFly();
    EXPECT_TRUE(s->isFalling());
    stepEnemy(s, 0.99f);
    EXPECT_EQ(s->getLogicPos().y, 500);
    stepEnemy(s, 1.005f); // from the step that reaches the delay on
    EXPECT_NEAR(s->getLogicPos().y, 500 - 52, 1.0f) << "speed 1 falls 52 a second";
    EXPECT_EQ(s->getPosition(), s->getLogicPos());
}

// Unlike a normal enemy, a stone dies only below 0: 30 - 30 leaves it alive and another 0.5 kills
// it. The hit after that changes nothing, so the kill count stays at 1.
TEST_F(StoneTest, AStoneAtExactlyZeroHpLivesOnAndTheNextHitKillsIt) {
    StoneEnemy* s = stone(1, 0, 30);
    s->setDefaultPos(Vec2(0, 100));
    s->reduceHp(30);
    EXPECT_FALSE(s->isDestroyed());
    s->reduceHp(0.5f);
    EXPECT_TRUE(s->isDestroyed());
    s->reduceHp(5);
    EXPECT_EQ(BaseEnemy::destroyEnemy, 1);
    EXPECT_EQ(posted("stone_1"), 1u);
    EXPECT_EQ(playing(dynamic_cast<WqCoreLayer*>(s->getCcbNode())), "die");
    // stone_1's single coin lands 64 straight above it.
    const std::vector<Item*> coins = items("inGame_bonus_coin");
    ASSERT_EQ(coins.size(), 1u);
    EXPECT_EQ(coins[0]->getLandPos(), Vec2(0, 164));
    run(0.45f);
    EXPECT_FALSE(s->isVisible());
}

// A stone that falls out is destroyed without counting as a kill, without a sound and without a
// drop. It starts just above the limit, and at 52 a second the two short runs, about 2 units
// together, end on either side of it.
TEST_F(StoneTest, AStoneBelowTheScreenEndsSilently) {
    StoneEnemy* s = stone(1, 0);
    // The id is part of the key under which the hiding is scheduled, so setting it to 4 makes that
    // key known.
    s->setObjId(4);
    s->setDefaultPos(Vec2(0, -699));
    s->startFly();
    sound->posts.clear();
    stepEnemy(s, 0.03f);
    EXPECT_FALSE(s->isDestroyed());
    stepEnemy(s, 0.015f);
    EXPECT_TRUE(s->isDestroyed());
    EXPECT_EQ(BaseEnemy::destroyEnemy, 0);
    EXPECT_TRUE(sound->posts.empty());
    EXPECT_TRUE(ItemManager::getInstance()->getItemList().empty());
    EXPECT_TRUE(engine::Director::getInstance()->getScheduler()->isScheduled("tag : 4", s));
    run(0.25f);
    EXPECT_FALSE(s->isVisible());
}

} // namespace
