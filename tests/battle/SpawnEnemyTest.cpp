// A wave's loaders, its elite pairing, its enemy count and its start.
#include <gtest/gtest.h>

#include <string>

#include "battle/BasePlane.h"
#include "battle/BonusEnemy.h"
#include "battle/BossEnemy.h"
#include "battle/EliteEnemy.h"
#include "battle/NormalEnemy.h"
#include "battle/SpawnEnemy.h"
#include "battle/StoneEnemy.h"
#include "engine/DelayTime.h"
#include "support/BattleTest.h"

namespace {

using battletest::BattleTest;

// Supplies small content files for one wave of each enemy kind, so that the tests can call the
// loaders directly or have a level file run them, and then read the wave's list and the counts.
class SpawnEnemyTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        putBattleContent();
        DataManager::getInstance()->setUnlock3s1Tech(true);
        // The five enemy scenes are alike: both animations and a collision node, so any enemy kind
        // can be built from them and only the JSON files make the difference.
        for (const char* name : {"enemy_t", "stone_1", "elite_t", "boss_t", "bonus_t"})
            putScene(name, apptest::sceneSource("WqCoreLayer", {{"die", 0.5f}, {"normalloop", 1}},
                                                {apptest::memberNode("CCNode", "collide_1")}));
        putScene("inGame_HP_elite", apptest::sceneSource("WqCoreLayer", {{"default", 0.1f}}));
        // The two enemies differ only in loopPath, false for the first and true for the second,
        // which isolates what a loop path adds.
        put("Normal_t.json", R"({"normal": [)" + normal(false) + ", " + normal(true) + "]}");
        put("Stone_t.json", R"([{"hp": 10, "type": 1, "x": 1, "delayTime": 0, "speed": 1},
                                {"hp": 10, "type": 1, "x": -1, "delayTime": 0, "speed": 1},
                                {"hp": 10, "type": 1, "x": 0, "delayTime": 0, "speed": 1}])");
        // Types 7, 2, 7: the two of type 7 are not neighbours, so pairing has to skip the one in
        // between.
        put("Elite_727.json", "[" + elite(7) + ", " + elite(2) + ", " + elite(7) + "]");
        put("Elite_noType.json", "[" + elite(-1) + ", " + elite(-1) + "]");
        put("boss_t.json", R"({"ccb_boss": "boss_t", "hp": 500, "redHit": false, "gunList": []})");
        put("bonus_t.json",
            R"([{"ccb_bonus": "bonus_t", "hp": 1, "hit_coin": 1, "life_time": 10, "loop": false,
                                 "Pos": {"x0": 0, "y0": 9}}])");
        // A static count for the whole stage that would otherwise carry over from the test before.
        SpawnEnemy::AllEnemyNum = 0;
    }
    static std::string normal(bool loopPath) {
        return std::string(R"({"common": {"type": 3, "ccb": "enemy_t", "hp": 10},
            "fire": {"fire": false, "fire_delay": 0, "fire_loop": false, "fire_loopTime": 0, "bullet_spd": 5},
            "attack": {"hit_attack": false, "attack": false, "attack_delay": 0, "attack_loopTime": 0},
            "path": {"isCuver": false, "loopPath": )") +
               (loopPath ? "true" : "false") +
               R"(, "durationMove": 2, "delayTimeStart": 0, "totalPaths": 2, "x0": 0, "y0": 8, "x1": 0, "y1": 4}})";
    }
    static std::string elite(int type) {
        // A negative type leaves the key out altogether, which is how an elite without a type of
        // its own is written.
        return std::string(R"({"ccb_boss": "elite_t", "hp": 50, "loop": false, "wave": false, "speed": 1,
            "isFire": false, "fireLoop": false, "timeLoop": 1, "delayFire": 0, "bulletSpeed": 300,
            "Pos": {"x0": 0, "y0": 5, "x1": 1, "y1": 4})") +
               (type >= 0 ? ", \"type\": " + std::to_string(type) : "") + "}";
    }
    // Gives null if the enemy at that place is of another class, so a wrong kind shows up as a
    // failed null check.
    template <typename T> static T* at(SpawnEnemy* wave, size_t i) {
        return dynamic_cast<T*>(wave->getEnemyList().at(i));
    }
};

TEST_F(SpawnEnemyTest, LoadersGiveIndicesAndCountTheStageButBonusShipsAndBosses) {
    startBattle();
    SpawnEnemy* wave = SpawnEnemy::create();
    wave->loadNormalEnemy("Normal_t");
    ASSERT_EQ(wave->getEnemyList().size(), 2u);
    // Each of these loaders numbers its own enemies from 0: the second normal enemy is 1, and the
    // third stone, at place 4 of the list, is 2.
    EXPECT_EQ(wave->getEnemyList().at(1)->getObjId(), 1);
    EXPECT_EQ(SpawnEnemy::AllEnemyNum, 2);
    // Only the enemy on a loop path gets an anchor in the wave, at the spawn origin.
    EXPECT_EQ(at<NormalEnemy>(wave, 0)->getPathAnchor(), nullptr);
    ASSERT_NE(at<NormalEnemy>(wave, 1)->getPathAnchor(), nullptr);
    EXPECT_EQ(at<NormalEnemy>(wave, 1)->getPathAnchor()->getParent(), wave);
    EXPECT_EQ(at<NormalEnemy>(wave, 1)->getPathAnchor()->getPosition(), engine::Vec2(0, 1500));
    wave->loadStoneEnemy("_t");
    EXPECT_EQ(wave->getEnemyList().at(4)->getObjId(), 2);
    EXPECT_EQ(wave->getEnemyList().at(4)->getLogicPos(), engine::Vec2(0, 1500));
    EXPECT_EQ(SpawnEnemy::AllEnemyNum, 5);
    // The loader sets the wave's count to the length of the whole list, here two enemies and three
    // stones, and does not just add its own.
    EXPECT_EQ(wave->getAllEnemyNum(), 5);
    wave->loadBonusEnemy("bonus_t");
    EXPECT_EQ(SpawnEnemy::AllEnemyNum, 5);
    // The bonus loader sets the wave's count to 0 although the list now holds six, and leaves the
    // stage count alone.
    EXPECT_EQ(wave->getAllEnemyNum(), 0);
    wave->loadBossEnemy("boss_t");
    auto* boss = at<BossEnemy>(wave, 6);
    ASSERT_NE(boss, nullptr);
    // The list index and the object id differ: the boss is the seventh in the list and still has
    // id 1.
    EXPECT_EQ(boss->getObjId(), 1);
    EXPECT_FALSE(boss->getCollideSwitch());
    EXPECT_EQ(boss->getLogicPos(), engine::Vec2(0, 800));
    EXPECT_EQ(SpawnEnemy::AllEnemyNum, 5);
    // The boss loader counts the list again, bonus ship included: 2 + 3 + 1 + 1 = 7. The stage
    // count stays at 5, without the ship and the boss.
    EXPECT_EQ(wave->getAllEnemyNum(), 7);
    // Nothing fights before the wave starts.
    for (BaseEnemy* enemy : wave->getEnemyList())
        EXPECT_TRUE(enemy->isDestroyed());
    // Loaded enemies are marked destroyed until the start, so this is also true of a wave that has
    // not begun; it cannot by itself tell a beaten wave from a waiting one.
    EXPECT_TRUE(wave->isEnemyAllDestory());
}

TEST_F(SpawnEnemyTest, WaveTypeNineNineNineKeepsOwnTypesAndPairsTheSevens) {
    startBattle();
    SpawnEnemy* wave = SpawnEnemy::create();
    // Set before loading, because the loader uses the wave's type to decide on the elites' types
    // and partners.
    wave->setEliteLinkType(999);
    wave->loadEliteEnemy("_727");
    ASSERT_EQ(wave->getEnemyList().size(), 3u);
    auto* first = at<EliteEnemy>(wave, 0);
    auto* second = at<EliteEnemy>(wave, 1);
    auto* third = at<EliteEnemy>(wave, 2);
    EXPECT_EQ(first->getEliteType(), 7);
    EXPECT_EQ(second->getEliteType(), 2);
    EXPECT_EQ(first->getPairIndex(), 1);
    EXPECT_EQ(third->getPairIndex(), 2);
    // The link runs one way: the first of type 7 holds the second as its partner, and the second
    // holds none. The elite of type 2 gets the player's plane instead.
    EXPECT_EQ(first->getPartner(), third);
    EXPECT_EQ(second->getPartner(), static_cast<QX_Object*>(LevelManager::getInstance()->getPlayerPlane()));
    EXPECT_EQ(third->getPartner(), nullptr);
    EXPECT_EQ(SpawnEnemy::AllEnemyNum, 3);
    EXPECT_TRUE(wave->isEliteSpawn());
}

TEST_F(SpawnEnemyTest, AnotherWaveTypeReplacesTheElitesOwnTypes) {
    startBattle();
    SpawnEnemy* wave = SpawnEnemy::create();
    wave->setEliteLinkType(7);
    wave->loadEliteEnemy("_noType");
    auto* first = at<EliteEnemy>(wave, 0);
    auto* second = at<EliteEnemy>(wave, 1);
    // The file gives no type at all, so the 7 can only come from the wave, and it is enough to
    // make the two partners.
    EXPECT_EQ(first->getEliteType(), 7);
    EXPECT_EQ(second->getEliteType(), 7);
    EXPECT_EQ(first->getPartner(), second);
}

TEST_F(SpawnEnemyTest, MissingFilesAddNoEnemyAndSayWhich) {
    startBattle();
    SpawnEnemy* wave = SpawnEnemy::create();
    engine::LogCapture logs;
    // Stone and elite names are completed to Stone_none.json and Elite_none.json, while boss and
    // bonus names are used as they stand with .json added.
    wave->loadStoneEnemy("_none");
    wave->loadEliteEnemy("_none");
    wave->loadBonusEnemy("none");
    wave->loadBossEnemy("none");
    wave->loadNormalEnemy("");
    EXPECT_TRUE(wave->getEnemyList().empty());
    EXPECT_TRUE(logs.contains("enemy file Stone_none.json is missing"));
    EXPECT_TRUE(logs.contains("enemy file Elite_none.json is missing"));
    EXPECT_TRUE(logs.contains("boss file none.json is missing"));
    // A command without "nameData" reads ".json".
    EXPECT_TRUE(logs.contains("enemy file .json has no \"normal\" list"));
}

TEST_F(SpawnEnemyTest, CommandsRunInKeyOrderSoTheLastLoaderSetsTheCount) {
    // The first wave names SpawnEnemy before BONUS. Run in that written order, the bonus loader
    // would come last and leave a count of 0; by key order it comes first and the count ends at 3.
    put("Level1_v3g2.json", R"({"waves": [
        {"SpawnEnemy": {"nameData": "Normal_t"}, "BONUS": {"nameData": "bonus_t"}},
        {"SpawnRock": {"nameData": "_t"}, "SpawnEnemy": {"nameData": "Normal_t"}},
        {"Boss": {"nameData": "boss_t"}, "BONUS": {"nameData": "bonus_t"}}]})");
    // The level file is the one for group 2, so the group has to be set before startBattle loads
    // the waves.
    DataManager::getInstance()->setUsrGroup(2);
    startBattle();
    LevelManager* director = LevelManager::getInstance();
    // "BONUS" before "SpawnEnemy": the normal loader counts the list, the ship in it too.
    EXPECT_EQ(director->findWave(1)->getAllEnemyNum(), 3);
    EXPECT_TRUE(director->findWave(1)->isBonusWave());
    // "SpawnEnemy" before "SpawnRock": all five (the list is the wave's).
    EXPECT_EQ(director->findWave(2)->getAllEnemyNum(), 5);
    // "BONUS" before "Boss": the boss wave counts both.
    EXPECT_EQ(director->findWave(3)->getAllEnemyNum(), 2);
    // Two normal enemies from the first wave and two plus three stones from the second make 7; the
    // bonus ships and the boss add nothing.
    EXPECT_EQ(SpawnEnemy::AllEnemyNum, 7);
}

TEST_F(SpawnEnemyTest, TheStartPutsEveryEnemyInTheWaveAndSetsItGoing) {
    startBattle();
    SpawnEnemy* wave = SpawnEnemy::create();
    // The wave joins the battle's wave layer before it starts, so the enemies it takes in become
    // part of the running scene.
    LevelManager::getInstance()->getBattleScene()->getChildByName("waveLayer")->addChild(wave);
    wave->loadStoneEnemy("_t");
    wave->setEliteLinkType(999);
    wave->loadEliteEnemy("_noType");
    wave->loadBossEnemy("boss_t");
    // By now the list holds the stones at 0 to 2, the elites at 3 and 4 and the boss at 5, which
    // are the places read below.
    wave->startSpawn();
    for (BaseEnemy* enemy : wave->getEnemyList()) {
        EXPECT_EQ(enemy->getParent(), wave);
        EXPECT_FALSE(enemy->isDestroyed());
    }
    // The x of 1 in the file becomes 100 in the battle.
    EXPECT_EQ(at<StoneEnemy>(wave, 0)->getLogicPos(), engine::Vec2(100, 1500));
    EXPECT_TRUE(at<StoneEnemy>(wave, 0)->isFalling());
    EXPECT_EQ(at<EliteEnemy>(wave, 3)->getLogicPos(), engine::Vec2(0, 375)); // its first point
    EXPECT_NE(at<EliteEnemy>(wave, 3)->getHpView(), nullptr);
    EXPECT_GT(at<BossEnemy>(wave, 5)->getNumberOfRunningActions(), 0);
    EXPECT_FALSE(wave->isEnemyAllDestory());
    // Destroyed and hidden ends the wave; destroyed alone does not.
    for (BaseEnemy* enemy : wave->getEnemyList())
        enemy->setDestroyed(true);
    // Being destroyed is not enough because an enemy can still be on screen; the wave counts as
    // gone only when its enemies are hidden too.
    EXPECT_FALSE(wave->isEnemyAllDisvisible());
    for (BaseEnemy* enemy : wave->getEnemyList())
        enemy->setVisible(false);
    EXPECT_TRUE(wave->isEnemyAllDisvisible());
}

TEST_F(SpawnEnemyTest, ADueRushStartsOnlyOnceTheEnemyHasStoppedMoving) {
    startBattle();
    SpawnEnemy* wave = SpawnEnemy::create();
    LevelManager::getInstance()->getBattleScene()->getChildByName("waveLayer")->addChild(wave);
    wave->loadNormalEnemy("Normal_t");
    auto* enemy = at<NormalEnemy>(wave, 0);
    // Added by hand and not through startSpawn, so the enemy has no movement of its own and the
    // test alone decides which actions run.
    wave->addChild(enemy);
    enemy->setDestroyed(false);

    // Any running action counts as being on the way, and a plain delay is enough to stand for it.
    enemy->runAction(engine::DelayTime::create(1)); // still on its way
    enemy->setRushRequested(true);
    wave->updateEnemyData(LevelManager::kStep);
    // The request is kept, not dropped, so the rush still comes in a later update.
    EXPECT_TRUE(enemy->isRushRequested());
    EXPECT_FALSE(enemy->isRushing());

    // With no action left the waiting request is used up in the next update: it is cleared, the
    // rush begins and its sound is posted.
    enemy->stopAllActions();
    wave->updateEnemyData(LevelManager::kStep);
    EXPECT_FALSE(enemy->isRushRequested());
    EXPECT_TRUE(enemy->isRushing());
    EXPECT_EQ(sound->posts.back(), "enemy_19_rush");
    // The rush aims at the plane.
    EXPECT_EQ(enemy->getRushTargetPos(), LevelManager::getInstance()->getPlayerPlane()->getCollidePos());
}

} // namespace
