/*
 * Runs the collision engine on small hand-built worlds and checks who is hit, what the hit costs
 * and what is gone afterwards. The fixture's helpers put bullets, enemies and pickups at exact
 * points, with the origin at the screen's centre, and a test then calls a single pass of the
 * engine on them. The damage table, the managers and the analytics events are shared state, so the
 * fixture sets or clears them round each test. Where the engine takes a shortcut, such as the
 * reach check or the grid, its result is compared with a plain calculation over random or chosen
 * cases.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "base/DataManager.h"
#include "numbertext/NumberText.h"
#include "battle/BulletManager.h"
#include "battle/ItemManager.h"
#include "battle/NormalEnemy.h"
#include "battle/PlaneCollideEngine.h"
#include "engine/Director.h"
#include "engine/Random.h"
#include "support/PlaneTest.h"

using engine::Vec2;

namespace {

using battletest::PlaneTest;

PlaneCollideEngine* collide() {
    return PlaneCollideEngine::getInstance();
}

// Small worlds of a few objects: player bullets of the sample "bullet_1" (12 x 32), plain
// enemies with a 40 x 40 rectangle, enemy bullets, and the plane of the sample content.
class CollideTest : public PlaneTest {
protected:
    void SetUp() override {
        PlaneTest::SetUp();
        putContentScenes({"bullet_1", "enemy_bullet_1", "efx_hit", "efx_critical", "enemy_1",
                          "inGame_bonus_coin", "inGame_bonus_hp", "inGame_lv8_ATK", "inGame_3s1_gift"});
        // attackNumMap is static, so an onLevelStart in an earlier test may have left another
        // stage's values in it. The costs expected below, 60 for an enemy bullet and 50 for an
        // enemy, rest on this table.
        PlaneCollideEngine::attackNumMap = PlaneCollideEngine::attackNumMap_8;
        // The tests count TA_PlayerHit events from zero and read the last one, so events of
        // earlier tests must go.
        analytics::AnalyticsKit::getInstance()->reset();
    }
    void TearDown() override {
        // Bullets and items sit in managers that outlive the fixture. They are taken out before
        // the base fixture tears down its own part, and would otherwise turn up in the next test's
        // lists.
        BulletManager::getInstance()->removeAllBullets();
        ItemManager::getInstance()->removeAllItems();
        enemies.clear();
        PlaneTest::TearDown();
    }

    static PlayerBullet* bullet(const Vec2& at) {
        PlayerBullet* b = PlayerBullet::create();
        // The bullet goes into the manager before it is shot, because addPlayerBullet hands out
        // the id that Shot takes.
        const int id = BulletManager::getInstance()->addPlayerBullet(b);
        b->Shot(0, id, "bullet_1", at, 0, 0, 0, 0, 1, 1, 0, -1, 0, 0);
        return b;
    }
    BaseEnemy* enemy(const Vec2& at, int id, const std::string& name = "enemy_0") {
        BaseEnemy* e = BaseEnemy::create();
        // The name is also the key under which the damage table is asked when the enemy touches
        // the plane: "boss_14" costs 0, "enemy_3" costs 50.
        e->initEnemyObject(id, name); // no such scene: the name only
        e->setDefaultPos(at);
        e->setCollideInfo(CollideType::Rect, 0, 40, 40);
        enemies.pushBack(e);
        return e;
    }
    static EnemyBullet* enemyBullet(const Vec2& at, const std::string& name = "enemy_bullet_1") {
        EnemyBullet* b = EnemyBullet::create();
        BulletManager::getInstance()->addEnemyBullet(b);
        b->shot(name, at, 0, 0);
        return b;
    }
    // A pickup lying still at the point.
    static Item* item(ItemType type, const std::string& sceneName, const Vec2& at) {
        Item* i = Item::createWithData(static_cast<int>(type), type, sceneName, 300);
        ItemManager::getInstance()->addItem(i);
        // Logic position and node position are set together, so they agree at once without an
        // update in between.
        i->setLogicPos(at);
        i->setPosition(at);
        return i;
    }
    static std::string lastHitSource() {
        const auto hits = analytics::AnalyticsKit::getInstance()->getEvents("TA_PlayerHit");
        // back() needs at least one event, so the empty case is answered first.
        return hits.empty() ? "" : hits.back().properties["ta_playerHitSource"].string_value();
    }
    // The order of the arguments becomes the order of the list. The passes settle hits in that
    // order, so it is part of what a test sets up.
    static engine::Vector<PlayerBullet*> list(std::initializer_list<PlayerBullet*> bullets) {
        engine::Vector<PlayerBullet*> v;
        for (PlayerBullet* b : bullets)
            v.pushBack(b);
        return v;
    }
    static engine::Vector<EnemyBullet*> list(std::initializer_list<EnemyBullet*> bullets) {
        engine::Vector<EnemyBullet*> v;
        for (EnemyBullet* b : bullets)
            v.pushBack(b);
        return v;
    }

    // Filled by enemy() in the order of the calls. That order matters: a normal bullet touching
    // two enemies hits the earlier one, and of two equally near enemies the earlier one is chosen.
    engine::Vector<BaseEnemy*> enemies;
};

// The reach that tells far shapes apart at once never rejects a pair the tests accept: random
// circles and rectangles, many of them touching or nearly so, at small and large coordinates.
TEST_F(CollideTest, TheReachOfAShapeRejectsOnlyPairsTheTestsReject) {
    // A fixed seed lets a failing pair, named by its index, be met again in the next run.
    engine::RandomEngine::shared().seed(3);
    auto object = [](bool round, float x, float y) {
        QX_Object* o =
            QX_Object::create(Vec2(x, y), engine::random(-180.0f, 180.0f), 1, 1,
                              round ? CollideType::Circle : CollideType::Rect, engine::random(0.0f, 40.0f),
                              engine::random(0.0f, 60.0f), engine::random(0.0f, 60.0f), Vec2());
        o->setCollideAnchor(Vec2(engine::random(0.0f, 1.0f), engine::random(0.0f, 1.0f)));
        return o;
    };
    int collisions = 0;
    for (int i = 0; i < 20000; ++i) {
        // Odd rounds stay within 1 of the origin and even ones spread up to 1000 away, where
        // floats are coarser. The second object lies at most 80 from the first on each axis, so
        // that many pairs come close.
        const float scale = i % 2 ? 1.0f : 1000.0f;
        const float x = engine::random(-1.0f, 1.0f) * scale, y = engine::random(-1.0f, 1.0f) * scale;
        QX_Object* a = object(i % 3 == 0, x, y);
        QX_Object* b =
            object(i % 5 == 0, x + engine::random(-80.0f, 80.0f), y + engine::random(-80.0f, 80.0f));
        const PlaneCollideEngine::Shape sa = collide()->getShape(a), sb = collide()->getShape(b);
        bool expected = false;
        // The pair tests are called directly here, without the reach check, to give the answer
        // isCollide has to match. The mixed test takes the circle first, so the arguments swap
        // places when the second object is the round one.
        if (sa.type == CollideType::Circle && sb.type == CollideType::Circle)
            expected = collide()->isCollideCircleWithCircle(sa.circle, sb.circle);
        else if (sa.type == CollideType::Circle)
            expected = collide()->isCollideCircleWithRect(sa.circle, sb.rect);
        else if (sb.type == CollideType::Circle)
            expected = collide()->isCollideCircleWithRect(sb.circle, sa.rect);
        else
            expected = collide()->isCollideRectWithRect(sa.box, sb.box);
        ASSERT_EQ(collide()->isCollide(a, b), expected) << i;
        collisions += expected;
    }
    // If nearly all pairs were misses, a reach that rejects too much could go unnoticed. At least
    // a tenth of the 20000 pairs or so must collide for the comparison to mean something.
    EXPECT_GT(collisions, 2000); // the pairs lie close enough to meet often
    // Circles that just touch, far from the origin: float rounding decides, the reach does not.
    for (int i = 0; i < 2000; ++i) {
        const float x = engine::random(-20000.0f, 20000.0f), y = engine::random(-20000.0f, 20000.0f);
        const float ra = engine::random(0.0f, 50.0f), rb = engine::random(0.0f, 50.0f);
        // The sum x + ra + rb is rounded to a float, and near 20000 neighbouring floats are about
        // 0.002 apart. The circles may thus end up just touching or just apart, and both ways of
        // asking must agree on which.
        const Circle a{x, y, ra}, b{x + ra + rb, y, rb};
        ASSERT_EQ(
            collide()->isCollide(PlaneCollideEngine::circleShape(a), PlaneCollideEngine::circleShape(b)),
            collide()->isCollideCircleWithCircle(a, b))
            << i;
    }
}

// --- the damage tables -------------------------------------------------------------------------

TEST_F(CollideTest, EachStageRangeHasItsTable) {
    struct Row {
        int stage;
        float enemyBullet, boss;
    };
    // Each range is checked at its first and last stage, since a wrong comparison would show
    // there: 8 still costs 60 for an enemy bullet and 9 already 160. For the last range 64 is
    // simply a stage further in.
    const Row rows[] = {{1, 60, 70},    {8, 60, 70},    {9, 160, 200},  {16, 160, 200}, {17, 250, 320},
                        {34, 250, 320}, {35, 350, 440}, {54, 350, 440}, {55, 420, 530}, {64, 420, 530}};
    for (const Row& row : rows) {
        collide()->onLevelStart(row.stage);
        EXPECT_EQ(PlaneCollideEngine::attackNumMap.at("enemy_bullet_1"), row.enemyBullet) << row.stage;
        EXPECT_EQ(PlaneCollideEngine::attackNumMap.at("bullet_boss_26"), row.boss) << row.stage;
    }
    // Comparing addresses shows that tableForStage returns the static table itself and not a copy.
    // Whoever writes through it would change the table for later stages too, so adjusted values
    // belong in attackNumMap.
    EXPECT_EQ(&PlaneCollideEngine::tableForStage(8), &PlaneCollideEngine::attackNumMap_8);
    EXPECT_EQ(&PlaneCollideEngine::tableForStage(9), &PlaneCollideEngine::attackNumMap_16);
    EXPECT_EQ(&PlaneCollideEngine::tableForStage(54), &PlaneCollideEngine::attackNumMap_54);
    EXPECT_EQ(&PlaneCollideEngine::tableForStage(55), &PlaneCollideEngine::attackNumMap_80);
}

TEST_F(CollideTest, TheTablesNameTheSameNinetyFiveObjects) {
    const PlaneCollideEngine::DamageTable* tables[] = {
        &PlaneCollideEngine::attackNumMap_8, &PlaneCollideEngine::attackNumMap_16,
        &PlaneCollideEngine::attackNumMap_34, &PlaneCollideEngine::attackNumMap_54,
        &PlaneCollideEngine::attackNumMap_80};
    for (const auto* table : tables) {
        ASSERT_EQ(table->size(), 95u);
        EXPECT_EQ(table->count("boss_13") + table->count("boss_15") + table->count("enemy_23"), 3u);
        EXPECT_EQ(table->count("enemy_24") + table->count("bullet_boss_27") + table->count("enemy_elite_4"),
                  0u);
        // at() throws for a missing name, so this also proves that boss_14 is listed. Being listed
        // with 0 differs from not being listed, as the tests of the plane show further down.
        EXPECT_EQ(table->at("boss_14"), 0);
    }
    EXPECT_EQ(PlaneCollideEngine::attackNumMap_34.at("stone_1"), 210);
    EXPECT_EQ(PlaneCollideEngine::attackNumMap_80.at("enemy_elite_9_child"), 430);
}

TEST_F(CollideTest, DamageReduceTalentsLowerEveryValueDownToZero) {
    // Talent node 7 of the sample tree is a damage reduction; make it 70.
    ASSERT_TRUE(sql("UPDATE Talent SET value = 70 WHERE type = 'DamageReduce';"));
    // The index counts the nodes learned so far, so 7 includes node 7 and 6 leaves it out. It has
    // to be set before onLevelStart, which works the reduction into the table.
    DataManager::getInstance()->setUnlockTalentIdx(7);
    collide()->onLevelStart(1);
    EXPECT_EQ(PlaneCollideEngine::attackNumMap.at("enemy_0"), 0);        // 50 - 70
    EXPECT_EQ(PlaneCollideEngine::attackNumMap.at("bullet_boss_1"), 0);  // 70 - 70
    EXPECT_EQ(PlaneCollideEngine::attackNumMap.at("enemy_bullet_1"), 0); // 60 - 70
    collide()->onLevelStart(9);
    // Each level start begins again from the stage's own table: 150 - 70 = 80. Had the reduction
    // piled up on the table, the 150 expected below without the talent could not come back.
    EXPECT_EQ(PlaneCollideEngine::attackNumMap.at("enemy_0"), 80);
    EXPECT_EQ(PlaneCollideEngine::attackNumMap.at("boss_14"), 0);
    // A talent not learned yet counts nothing.
    DataManager::getInstance()->setUnlockTalentIdx(6);
    collide()->onLevelStart(9);
    EXPECT_EQ(PlaneCollideEngine::attackNumMap.at("enemy_0"), 150);
}

// --- the grid ----------------------------------------------------------------------------------

TEST_F(CollideTest, TheGridCoversTheScreenInThreeColumnsOfFiveRows) {
    // 640 x 1280: columns 213 wide (the first 50 wider to the left, the last 20 to the right),
    // rows 256 high, bottom first.
    const auto& grid = collide()->getGrid();
    // Cells are numbered column by column, five rows to each, so index 12 is the third column's
    // third row. 640 / 3 gives 213 in whole numbers. The first column starts at -320 - 50 = -370
    // and is 213 + 50 = 263 wide, ending at -107; the last starts at 106 and is 213 + 20 = 233
    // wide. Index 12 starts at y = -640 + 2 * 256 = -128.
    EXPECT_EQ(grid[0], engine::Rect(-370, -640, 263, 256));
    EXPECT_EQ(grid[4], engine::Rect(-370, 384, 263, 256));
    EXPECT_EQ(grid[5], engine::Rect(-107, -640, 213, 256));
    EXPECT_EQ(grid[12], engine::Rect(106, -128, 233, 256));
}

TEST_F(CollideTest, ABulletInTwoCellsThatHoldTheSameEnemyHitsItOnce) {
    // x = -107 is the edge between the first two columns: the bullet lies in both cells.
    BaseEnemy* target = enemy(Vec2(-107, 0), 7);
    PlayerBullet* normal = bullet(Vec2(-107, 0));
    PlayerBullet* piercing = bullet(Vec2(-107, 0));
    piercing->setPenetrateInfo(true, 5);
    collide()->doHitPlayerBulletWithEnemy(list({normal, piercing}), enemies);
    EXPECT_EQ(normal->getHitIds(), std::vector<int>{7});
    EXPECT_TRUE(normal->isDestroyed());
    EXPECT_EQ(piercing->getHitIds(), std::vector<int>{7});
    // One hit takes the count from 5 to 4. If the second cell counted the same enemy again, 3
    // would be left. The piercing bullet is needed to see this, as the normal one is gone after
    // its first hit anyway.
    EXPECT_EQ(piercing->getPenetrateNum(), 4);
    EXPECT_FALSE(target->isDestroyed());
}

TEST_F(CollideTest, ABulletOnARowEdgeOrACornerOfFourCellsHitsOnce) {
    // y = -128 is the edge between the second and third rows; (106, 128) is a corner of four cells.
    struct Row {
        Vec2 at;
    } rows[] = {{{0, -128}}, {{-107, -128}}, {{106, 128}}, {{106, -384}}};
    int id = 1;
    // Columns meet at x = -107 and 106, rows at y = -384, -128 and 128. The first point therefore
    // lies on the edge of two cells and each of the other three on a corner of four, where a
    // repeated hit could show up to four times.
    for (const Row& row : rows) {
        SCOPED_TRACE(numbertext::fixed(row.at.x) + ", " + numbertext::fixed(row.at.y));
        enemies.clear();
        // Each row uses a new id, so the bullet's hit list can be matched to this row's enemy.
        enemy(row.at, id);
        PlayerBullet* piercing = bullet(row.at);
        piercing->setPenetrateInfo(true, 5);
        collide()->doHitPlayerBulletWithEnemy(list({piercing}), enemies);
        EXPECT_EQ(piercing->getHitIds(), std::vector<int>{id});
        ++id;
    }
}

TEST_F(CollideTest, ABouncingBulletComesBackToAnEnemyOnlyWhenItIsTheOnlyOne) {
    BaseEnemy* first = enemy(Vec2(0, 0), 1);
    auto bouncer = [] {
        PlayerBullet* b = bullet(Vec2(0, 0));
        // Piercing is on just while the earlier hit is recorded, because a normal bullet is
        // destroyed by its first hit. It is switched off again before the bounce is set, so the
        // pass meets a bouncing bullet that does not pierce.
        b->setPenetrateInfo(true, 5);
        b->doCollideWithEnemy({1}); // hit before, and lived on
        b->setPenetrateInfo(false, 0);
        b->setEjectionInfo(true, 0, 1, -1);
        return b;
    };
    PlayerBullet* alone = bouncer();
    collide()->doHitPlayerBulletWithEnemy(list({alone}), enemies);
    // The id stands twice: the recorded hit did not protect the enemy, since it is the one enemy
    // in the list.
    EXPECT_EQ(alone->getHitIds(), (std::vector<int>{1, 1}));
    EXPECT_TRUE(alone->isDestroyed());

    // What counts is the length of the list, not whether the second enemy can be reached. Its mere
    // presence makes the bullet pass over enemy 1, which it has hit before.
    enemy(Vec2(300, 600), 2); // far away, but in the list
    PlayerBullet* skipped = bouncer();
    collide()->doHitPlayerBulletWithEnemy(list({skipped}), enemies);
    EXPECT_EQ(skipped->getHitIds(), std::vector<int>{1});
    EXPECT_FALSE(skipped->isDestroyed());
    EXPECT_FALSE(first->isDestroyed());
}

TEST_F(CollideTest, OnlyAWideBulletHitsEveryEnemyItTouches) {
    enemy(Vec2(0, 0), 1);
    enemy(Vec2(4, 0), 2);
    PlayerBullet* normal = bullet(Vec2(2, 0));
    PlayerBullet* wide = bullet(Vec2(2, 0));
    // The first argument makes the bullet wide. Both bullets lie at x = 2, over two enemies 40
    // wide at 0 and 4, so the flag alone decides between one hit and two, and the hits follow the
    // order of the list.
    wide->setDamageInfo(true, 1, 0, 0, 0.5f, 0, 0);
    collide()->doHitPlayerBulletWithEnemy(list({normal, wide}), enemies);
    EXPECT_EQ(normal->getHitIds(), std::vector<int>{1});
    EXPECT_EQ(wide->getHitIds(), (std::vector<int>{1, 2}));
}

TEST_F(CollideTest, WhatABulletSkips) {
    enemy(Vec2(0, 0), 1);
    BaseEnemy* off = enemy(Vec2(0, 0), 2);
    off->setCollideSwitch(false);
    PlayerBullet* piercing = bullet(Vec2(0, 0));
    piercing->setPenetrateInfo(true, 5);
    piercing->doCollideWithEnemy({1}); // hit before
    PlayerBullet* away = bullet(Vec2(100, 0));
    // The cells end at y = 640, half the screen's height. 60 above that, no cell takes the bullet
    // in, and the pass leaves it alone instead of destroying it.
    PlayerBullet* above = bullet(Vec2(0, 700)); // on screen for bullets, in no cell
    collide()->doHitPlayerBulletWithEnemy(list({piercing, away, above}), enemies);
    EXPECT_EQ(piercing->getHitIds(), std::vector<int>{1}); // nothing new: 1 was hit, 2 is off
    EXPECT_TRUE(away->getHitIds().empty());
    EXPECT_TRUE(above->getHitIds().empty());
    EXPECT_FALSE(above->isDestroyed());
}

// A node of a scene source bound under the name, with its place and size.
std::string partNode(const std::string& name, float x, float y, float width, float height) {
    auto number = [](float v) { return numbertext::fixed(v); };
    // The node is written as JSON text with the values spliced in. The name is not escaped, so it
    // must be free of quotes and backslashes.
    return R"({ "className": "CCNode", "memberVarAssignmentType": 1, "memberVarAssignmentName": ")" + name +
           R"(", "properties": [ { "name": "position", "type": "Position", "value": { "position": { "x": )" +
           number(x) + R"(, "y": )" + number(y) +
           R"( } } }, { "name": "contentSize", "type": "Size", "value": { "size": { "width": )" +
           number(width) + R"(, "height": )" + number(height) + R"( } } } ] })";
}

TEST_F(CollideTest, ACompoundEnemyIsHitPartByPartAndABossShowsWhichPart) {
    putScene("test_boss", apptest::sceneSource(
                              "WqCoreLayer", {{"hit_1", 0.5f}, {"hit_2", 0.5f}},
                              {partNode("collide_1", 0, 10, 90, 40), partNode("collide_2", 0, -90, 36, 30)}));
    // A wave node at the origin of a layer at the screen's centre, as the battle has them.
    engine::Node* layer = engine::Node::create();
    // Half of 640 x 1280, so that the battle's origin falls on the screen's centre. The parts are
    // placed by their world positions, which is why the boss needs this chain of parents before it
    // is tested.
    layer->setPosition(320, 640);
    scene->addChild(layer);
    engine::Node* wave = engine::Node::create();
    layer->addChild(wave);
    BaseEnemy* boss = BaseEnemy::create();
    boss->initBossObject(1, "test_boss");
    boss->initEnemy();
    boss->setEnemyType(BaseEnemy::kBoss);
    boss->setDefaultPos(Vec2(0, 0));
    wave->addChild(boss);
    enemies.pushBack(boss);
    ASSERT_EQ(boss->getCollideParts().size(), 2u);

    PlayerBullet* between = bullet(Vec2(0, -40)); // in the boss's box, on no part
    PlayerBullet* lower = bullet(Vec2(0, -92));
    collide()->doHitPlayerBulletWithEnemy(list({between, lower}), enemies);
    EXPECT_TRUE(between->getHitIds().empty());
    // The boss was set up with 1 as its first argument, yet a hit on it is recorded under the id
    // 1000.
    EXPECT_EQ(lower->getHitIds(), std::vector<int>{1000});
    // The number of the part struck chooses the animation: the lower bullet met collide_2, so
    // hit_2 plays.
    EXPECT_EQ(playing(dynamic_cast<WqCoreLayer*>(boss->getCcbNode())), "hit_2");
}

TEST_F(CollideTest, AnEnemysPartShapesAreTheShapesOfItsPartObjects) {
    // The engine builds the parts without making their objects; the shapes must be the same to
    // the bit, wherever the wave is and however it is turned and scaled.
    putContentScenes({"enemy_3", "enemy_5", "enemy_19"});
    engine::Node* layer = engine::Node::create();
    layer->setPosition(320, 640);
    scene->addChild(layer);
    // The rows go from a wave in its plain place to waves moved, turned either way, shrunk and
    // enlarged, because each of these enters the world position, angle or size of a part.
    struct Row {
        const char* scene;
        Vec2 wavePos;
        float waveRotation, waveScale;
        Vec2 at;
    } rows[] = {{"enemy_1", {0, 0}, 0, 1, {50, 100}},
                {"enemy_3", {0, 0}, 0, 1, {-120.5f, 333.25f}},
                {"enemy_5", {13, -7}, 30, 1, {40, -60}},
                {"enemy_5", {0, 0}, -12.5f, 0.75f, {-3, 7}},
                {"enemy_19", {5, 5}, 90, 1.5f, {100, 200}}};
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.scene) + " turned " + numbertext::fixed(row.waveRotation));
        engine::Node* wave = engine::Node::create();
        wave->setPosition(row.wavePos);
        wave->setRotation(row.waveRotation);
        wave->setScale(row.waveScale);
        layer->addChild(wave);
        BaseEnemy* e = BaseEnemy::create();
        e->initEnemyObject(1, row.scene);
        e->initEnemy();
        e->setDefaultPos(row.at);
        wave->addChild(e);
        const engine::Vector<QX_Object*> objects = e->getCollideObject();
        ASSERT_FALSE(objects.empty());
        // The pass is held until the end of the row, so the shapes are fetched and compared inside
        // it, and each row starts a new one after its enemy has been placed.
        const PlaneCollideEngine::CollidePass pass;
        const std::vector<PlaneCollideEngine::Shape>& shapes = collide()->getPartShapes(e);
        ASSERT_EQ(shapes.size(), objects.size());
        for (size_t i = 0; i < shapes.size(); ++i) {
            const PlaneCollideEngine::Shape expected = collide()->getShape(objects.at(i));
            // Comparing bytes is stricter than ==: 0 and -0 count as different, and so do fields
            // the shape's type does not use. Both ways of making a shape must fill it alike.
            EXPECT_EQ(std::memcmp(&shapes[i], &expected, sizeof expected), 0) << "part " << i;
        }
    }
}

// --- one hit -----------------------------------------------------------------------------------

TEST_F(CollideTest, AHitIsCriticalWhenTheDrawIsBelowTheRate) {
    // The draws the hits will make, read ahead from the same seed.
    constexpr int kHits = 400;
    // This works as long as each hit draws exactly one number from 1 to 100, whatever the rate. If
    // getCriticalDamage skipped the draw at rate 0 or drew twice, the hits would run out of step
    // with the list.
    engine::RandomEngine::shared().seed(11);
    std::vector<int> draws;
    for (int i = 0; i < kHits; ++i)
        draws.push_back(engine::random(1, 100));
    for (float rate : {0.0f, 30.0f, 100.0f}) {
        engine::RandomEngine::shared().seed(11);
        // The bullet is made after the seed is set again, so making it must not draw a random
        // number either.
        PlayerBullet* b = bullet(Vec2());
        b->setDamageInfo(false, 10, 0, 0, 0.5f, rate, 0.5f);
        int critical = 0;
        for (int i = 0; i < kHits; ++i) {
            const float damage = b->getCriticalDamage();
            // The comparison is strict: at a rate of 30 the draws 1 to 29 are critical and 30 is
            // not, and at 0 none is. A critical hit adds half of the damage, 10 + 10 * 0.5 = 15,
            // and the mark has to follow each hit anew.
            const bool expected = draws[i] < rate;
            ASSERT_EQ(b->isMarked(), expected) << rate << " draw " << draws[i];
            ASSERT_EQ(damage, expected ? 15 : 10);
            critical += expected;
        }
        if (rate == 100) {
            // This needs a 100 among the 400 draws of the seed; with another seed or fewer hits it
            // might not come up.
            EXPECT_LT(critical, kHits); // a draw of 100 is not below 100
        }
    }
}

// --- player bullets against enemy bullets --------------------------------------------------

TEST_F(CollideTest, PlayerBulletsShootDownOnlyMarkedEnemyBullets) {
    EnemyBullet* marked = enemyBullet(Vec2(0, 0));
    marked->setMarked(true);
    EnemyBullet* second = enemyBullet(Vec2(0, 5));
    second->setMarked(true);
    // It lies on the same spot as the marked one, so the missing mark is the one thing that saves
    // it.
    EnemyBullet* plain = enemyBullet(Vec2(0, 0));
    PlayerBullet* shooter = bullet(Vec2(0, 0));
    collide()->doHitPlayerBulletWithEnemyBullet(list({shooter}), list({marked, second, plain}));
    EXPECT_TRUE(shooter->isDestroyed());
    EXPECT_TRUE(marked->isDestroyed());
    EXPECT_TRUE(second->isDestroyed()); // the bullet goes on testing the rest of the step
    EXPECT_FALSE(plain->isDestroyed());
}

// The pass walks the grid's cells yet finds the pairs every bullet against every shootable one
// would, in that order: random crowds over the whole screen and past its borders, densest
// round the cells' edges.
TEST_F(CollideTest, ShootingDownFindsThePairsOfEveryBulletAgainstEveryOther) {
    engine::RandomEngine::shared().seed(11);
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    const auto& grid = collide()->getGrid();
    auto place = [&](int i) {
        // Two places in three are anywhere; each third one lies within 20 of the lower left corner
        // of a random cell, where a shape reaches into several cells and could be found twice or
        // in the wrong order.
        if (i % 3) // anywhere, a little beyond the screen too
            return Vec2(engine::random(-visible.width / 2 - 60, visible.width / 2 + 60),
                        engine::random(-visible.height / 2 - 110, visible.height / 2 + 110));
        const engine::Rect& cell =
            grid[static_cast<size_t>(engine::random(0, PlaneCollideEngine::kCells - 1))];
        return Vec2(cell.getMinX() + engine::random(-20.0f, 20.0f),
                    cell.getMinY() + engine::random(-20.0f, 20.0f));
    };
    for (int round = 0; round < 20; ++round) {
        engine::Vector<PlayerBullet*> shooters;
        engine::Vector<EnemyBullet*> targets;
        for (int i = 0; i < 80; ++i) {
            PlayerBullet* b = bullet(place(i));
            b->setObjRotation(engine::random(-180.0f, 180.0f));
            shooters.pushBack(b);
        }
        for (int i = 0; i < 60; ++i) {
            EnemyBullet* b = enemyBullet(place(i));
            // Each fifth target stays unmarked, so 12 of the 60 must come through whatever touches
            // them.
            b->setMarked(i % 5 != 0);
            targets.pushBack(b);
        }
        // What every pair decides, played in list order: a target shot down is gone for the
        // shooters after it, a spent shooter goes on through the rest.
        std::vector<bool> shooterSpent(shooters.size()), targetDown(targets.size());
        // Nothing moves during the pass, so one shape per target serves all shooters.
        std::vector<PlaneCollideEngine::Shape> targetShapes;
        for (EnemyBullet* t : targets)
            targetShapes.push_back(collide()->getShape(t));
        int pairs = 0;
        for (size_t i = 0; i < shooters.size(); ++i) {
            if (!shooters.at(i)->getCollideState()) continue;
            const PlaneCollideEngine::Shape shape = collide()->getShape(shooters.at(i));
            // There is no break after a hit. If the first shooter covers targets 1 and 2, it takes
            // both, and a second shooter that covers just target 2 finds it gone and survives. The
            // order of the shooters thus decides who is spent.
            for (size_t j = 0; j < targets.size(); ++j) {
                if (!targets.at(j)->isMarked() || !targets.at(j)->getCollideState() || targetDown[j])
                    continue;
                if (!collide()->isCollide(shape, targetShapes[j])) continue;
                shooterSpent[i] = targetDown[j] = true;
                ++pairs;
            }
        }
        // The pass runs after the expected result is worked out, because it destroys bullets and
        // so changes the states the loops above ask for.
        collide()->doHitPlayerBulletWithEnemyBullet(shooters, targets);
        for (size_t i = 0; i < shooters.size(); ++i)
            ASSERT_EQ(shooters.at(i)->isDestroyed(), shooterSpent[i]) << round << " shooter " << i;
        for (size_t j = 0; j < targets.size(); ++j)
            ASSERT_EQ(targets.at(j)->isDestroyed(), targetDown[j]) << round << " target " << j;
        EXPECT_GT(pairs, 0) << round;
        // The manager would otherwise keep the 140 bullets of each round.
        BulletManager::getInstance()->removeAllBullets();
    }
}

// --- the plane ---------------------------------------------------------------------------------

TEST_F(CollideTest, TheFirstEnemyBulletTouchingThePlaneIsTheStepsOnlyHit) {
    BasePlane* plane = makePlane(false);
    ASSERT_NE(plane, nullptr);
    const Vec2 at = plane->getCollidePos();
    EnemyBullet* first = enemyBullet(at);
    EnemyBullet* second = enemyBullet(at);
    collide()->doHitPlayerWithEnemyBullet(plane, list({first, second}));
    EXPECT_TRUE(first->isDestroyed());
    EXPECT_FALSE(second->isDestroyed());
    EXPECT_EQ(plane->getHp(), plane->getMaxHp() - 60);
    EXPECT_EQ(eventCount("TA_PlayerHit"), 1u);
    EXPECT_FALSE(plane->getCollideState()); // blinking now
    // While the plane blinks it takes no hit, and a bullet lying on it is not used up either.
    collide()->doHitPlayerWithEnemyBullet(plane, list({second}));
    EXPECT_FALSE(second->isDestroyed());
}

TEST_F(CollideTest, AnEnemyBulletOutsideTheTableHitsWithoutDamage) {
    BasePlane* plane = makePlane(false);
    ASSERT_NE(plane, nullptr);
    const Vec2 at = plane->getCollidePos();
    // The unknown bullet is put first, so the known one behind it can show whether a hit without
    // damage still ends the step.
    EnemyBullet* stranger = enemyBullet(at, "bullet_nobody_knows");
    EnemyBullet* known = enemyBullet(at);
    collide()->doHitPlayerWithEnemyBullet(plane, list({stranger, known}));
    EXPECT_TRUE(stranger->isDestroyed()); // its onHit ran
    EXPECT_FALSE(known->isDestroyed());   // the step's one hit was taken
    EXPECT_EQ(plane->getHp(), plane->getMaxHp());
    // The event goes with lost HP, not with the touch: a hit that costs nothing is not reported.
    EXPECT_EQ(eventCount("TA_PlayerHit"), 0u);
}

TEST_F(CollideTest, TouchingTheHarmlessBossCostsNothing) {
    BasePlane* plane = makePlane(false);
    ASSERT_NE(plane, nullptr);
    const Vec2 at = plane->getCollidePos();
    enemy(at, 1000, "boss_14");
    collide()->doHitPlayerWithEnemy(plane, enemies);
    EXPECT_EQ(plane->getHp(), plane->getMaxHp());
    EXPECT_TRUE(plane->getCollideState());
    // boss_14 is still first in the list and on the same spot. A touch that costs 0 neither starts
    // the blink nor ends the search, so enemy_3 behind it is reached and costs its 50.
    enemy(at, 1, "enemy_3");
    collide()->doHitPlayerWithEnemy(plane, enemies);
    EXPECT_EQ(plane->getHp(), plane->getMaxHp() - 50);
    EXPECT_FALSE(plane->getCollideState());
}

TEST_F(CollideTest, ARushingEnemyNamesItsRush) {
    BasePlane* plane = makePlane(false);
    ASSERT_NE(plane, nullptr);
    struct Row {
        const char* attack;
        const char* source;
    };
    // The reported source is the scene's name with an ending for the kind of rush: "_hit" for
    // hit_attack, "_attack" for attack, and nothing for an enemy that does not rush.
    const Row rows[] = {{R"({"hit_attack": true})", "enemy_1_hit"},
                        {R"({"attack": true})", "enemy_1_attack"},
                        {nullptr, "enemy_1"}};
    for (const Row& row : rows) {
        std::string error;
        const json11::Json attack = row.attack ? json11::Json::parse(row.attack, error) : json11::Json();
        NormalEnemy* rusher = NormalEnemy::create(json11::Json::object{
            {"common", json11::Json::object{{"ccb", "enemy_1"}, {"type", 1}, {"hp", 100}}},
            {"attack", attack}});
        ASSERT_NE(rusher, nullptr);
        plane->getParent()->addChild(rusher); // the parts' world positions need the screen's centre
        rusher->setDefaultPos(plane->getCollidePos());
        if (row.attack) {
            // The enemy is given the plane before the attack starts. Without startAttack it would
            // touch the plane as an ordinary enemy and the source would have no ending.
            rusher->setInfo(plane);
            rusher->startAttack();
        }
        collide()->doHitPlayerWithEnemy(plane, rusher);
        EXPECT_EQ(lastHitSource(), row.source);
        rusher->removeFromParent();
        // The next row's hit would be ignored during the blink, and the source read there would be
        // this row's.
        run(2); // the blink ends
    }
}

// --- pickups -----------------------------------------------------------------------------------

TEST_F(CollideTest, AHealTouchingAPlaneAtFullHpBouncesAndStays) {
    BasePlane* plane = makePlane(false);
    ASSERT_NE(plane, nullptr);
    Item* heal = item(ItemType::HpSmall, "inGame_bonus_hp", plane->getCollidePos() + Vec2(-10, 0));
    heal->flyToObject(plane); // the magnet caught it already
    collide()->doHitPlayerWithItem(plane, ItemManager::getInstance()->getItemList());
    EXPECT_TRUE(heal->isBouncing());
    EXPECT_FALSE(heal->isDestroyed());
    EXPECT_EQ(sound->posts.back(), "health_touch");
    // With HP missing the same heal is taken at once, even though it is bouncing. The call for a
    // single item follows the same rule as the one for the list.
    plane->reduceHp(10);
    collide()->doHitPlayerWithItem(plane, heal);
    EXPECT_TRUE(heal->isDestroyed());
}

TEST_F(CollideTest, SkillItemsAndTriggersStartFlyingInsideTheCatchRectangle) {
    BasePlane* plane = makePlane(false);
    ASSERT_NE(plane, nullptr);
    // 400 above the plane: beyond its magnet (200), inside the 2000 x 850 rectangle.
    const Vec2 above = plane->getCollidePos() + Vec2(0, 400);
    Item* skill = item(ItemType::Skill, "inGame_lv8_ATK", above);
    Item* trigger = item(ItemType::Trigger3s1, "inGame_3s1_gift", above);
    Item* coin = item(ItemType::Coin, "inGame_bonus_coin", above);
    // At 600 above it lies beyond the rectangle, so being a skill item is not enough to be caught.
    Item* far = item(ItemType::Skill, "inGame_lv8_ATK", plane->getCollidePos() + Vec2(0, 600));
    Item* near = item(ItemType::Coin, "inGame_bonus_coin", plane->getCollidePos() + Vec2(150, 0));
    // All five go through one pass. The coin and the skill item at the same point show that the
    // kind of item decides who uses the rectangle, while the near coin, 150 away, is within the
    // magnet's 200.
    collide()->doHitPlayerWithItem(plane, ItemManager::getInstance()->getItemList());
    EXPECT_TRUE(skill->isFlying());
    EXPECT_TRUE(trigger->isFlying());
    EXPECT_FALSE(coin->isFlying());
    EXPECT_FALSE(far->isFlying());
    EXPECT_TRUE(near->isFlying()); // the magnet
    EXPECT_EQ(near->getTarget(), plane);
    EXPECT_FALSE(near->isDestroyed()); // caught this step, taken when it reaches the plane
}

TEST_F(CollideTest, AfterAWinEveryPickupButTheTriggerIsStillTaken) {
    BasePlane* plane = makePlane(false);
    ASSERT_NE(plane, nullptr);
    const Vec2 on = plane->getCollidePos();
    Item* coin = item(ItemType::Coin, "inGame_bonus_coin", on);
    Item* skill = item(ItemType::Skill, "inGame_lv8_ATK", on);
    Item* trigger = item(ItemType::Trigger3s1, "inGame_3s1_gift", on);
    Item* waiting = item(ItemType::Skill, "inGame_lv8_ATK", on + Vec2(0, 400));
    for (Item* i : {coin, skill, trigger})
        i->flyToObject(plane); // the win sends them all
    int draws = 0;
    // Counts how often taking a skill item asks for a skill to be chosen; once the battle is won
    // it must not.
    plane->_selectSkillCallBack = [&draws] { ++draws; };
    collide()->doHitPlayerWithCoinItem(plane, ItemManager::getInstance()->getItemList());
    EXPECT_TRUE(coin->isDestroyed());
    EXPECT_EQ(plane->getCoin(), 1);
    EXPECT_TRUE(skill->isDestroyed());
    EXPECT_FALSE(trigger->isDestroyed());
    EXPECT_EQ(draws, 0);
    // The same item at the same distance does start to fly in the test above, where the pass for a
    // running battle is used.
    EXPECT_FALSE(waiting->isFlying()); // no catch rectangle once the battle is won
}

// --- targets -----------------------------------------------------------------------------------

TEST_F(CollideTest, TheNearestEnemyWithinTheRadius) {
    BaseEnemy* a = enemy(Vec2(0, 100), 1);
    BaseEnemy* b = enemy(Vec2(100, 0), 2); // as near as a: the earlier one wins
    BaseEnemy* c = enemy(Vec2(0, 300), 3);
    // The third argument is the radius, with -1 for no limit, and the fourth an id to leave out,
    // with -1 for none. Leaving out id 1 makes the choice fall on b, which is just as near.
    EXPECT_EQ(collide()->getNearistNode(enemies, Vec2(), -1, -1), a);
    EXPECT_EQ(collide()->getNearistNode(enemies, Vec2(), -1, 1), b);
    // Both near enemies are exactly 100 away, and the distance has to be smaller than the radius.
    EXPECT_EQ(collide()->getNearistNode(enemies, Vec2(), 100, -1), nullptr); // below the radius only
    EXPECT_EQ(collide()->getNearistNode(enemies, Vec2(0, 290), 50, -1), c);
    c->setCollideSwitch(false);
    EXPECT_EQ(collide()->getNearistNode(enemies, Vec2(0, 290), 50, -1), nullptr);
}

TEST_F(CollideTest, TheEnemyAheadOfAPoint) {
    enemy(Vec2(0, 15), 1);  // not far enough above
    enemy(Vec2(60, 50), 2); // too far aside
    BaseEnemy* ahead = enemy(Vec2(-40, 200), 3);
    BaseEnemy* nearer = enemy(Vec2(30, 120), 4);
    // An enemy counts as ahead when it is far enough above the point and not too far to the side:
    // 40 aside still passes, 60 does not. Of those that pass, the nearer one is taken.
    EXPECT_EQ(collide()->getCollideNode(enemies, Vec2()), nearer);
    // Unlike getNearistNode, this search also returns an enemy whose collide switch is off.
    nearer->setCollideSwitch(false); // not asked
    EXPECT_EQ(collide()->getCollideNode(enemies, Vec2()), nearer);
    // From y = 150 the nearer enemy at 120 is behind, which leaves the one at 200.
    EXPECT_EQ(collide()->getCollideNode(enemies, Vec2(0, 150)), ahead);
    EXPECT_EQ(collide()->getCollideNode(enemies, Vec2(0, 500)), nullptr);
}

TEST_F(CollideTest, ABounceGoesToAnEnemyNotReachedYetBeforeOneAlreadyHit) {
    BaseEnemy* source = enemy(Vec2(), 1);
    BaseEnemy* hitNear = enemy(Vec2(10, 0), 2);
    BaseEnemy* freshFar = enemy(Vec2(100, 0), 3);
    engine::Vector<BaseEnemy*> chain;
    chain.pushBack(source);
    chain.pushBack(hitNear);
    // The id 1 leaves out the source, which lies at distance 0 and would otherwise win each time.
    // Within 200 the fresh enemy at 100 is preferred to the hit one at 10; within 50 just the hit
    // one is left, and it is better than none; within 5 there is nothing.
    EXPECT_EQ(collide()->getEjectionNode(enemies, Vec2(), 200, 1, chain), freshFar);
    EXPECT_EQ(collide()->getEjectionNode(enemies, Vec2(), 50, 1, chain), hitNear);
    EXPECT_EQ(collide()->getEjectionNode(enemies, Vec2(), 5, 1, chain), nullptr);
    freshFar->setCollideSwitch(false); // not asked
    EXPECT_EQ(collide()->getEjectionNode(enemies, Vec2(), 200, 1, chain), freshFar);
    EXPECT_EQ(collide()->getEnemyById(enemies, 3), freshFar);
    EXPECT_EQ(collide()->getEnemyById(enemies, 9), nullptr);
}

TEST_F(CollideTest, TheDebugRectangleIsDrawnInTheRunningScene) {
    collide()->QX_DebugDraw(engine::Rect(0, 0, 10, 20));
    engine::Node* drawNode = scene->getChildByName("drawNode");
    ASSERT_NE(drawNode, nullptr);
    EXPECT_EQ(drawNode->getLocalZOrder(), 999);
    // The node sits at the screen's centre, so a rectangle given in the battle's coordinates is
    // drawn where it is tested, and the z order of 999 puts it above children with a lower one.
    EXPECT_EQ(drawNode->getPosition(), Vec2(320, 640));
}

} // namespace
