// The boss's entry, its untouchable first seconds, its HP report and its death; the bonus ship's
// life, warning and coins.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "battle/BonusEnemy.h"
#include "battle/BossEnemy.h"
#include "battle/InGameView.h"
#include "battle/ItemManager.h"
#include "battle/QX_ShotManager.h"
#include "support/BattleTest.h"

namespace {

using battletest::BattleTest;
using json11::Json;

class BossEnemyTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        putBattleContent();
        putContentScenes({"inGame_bonus_bonuscoin", "enemy_gun"});
        // The die timeline's 1.5 s sets the times checked in the death test, and the sub-scene's
        // name ccb_gun1 must match the ccb_gun entry that boss() passes.
        putScene("boss_t", apptest::sceneSource("WqCoreLayer", {{"Initial", 1}, {"die", 1.5f}},
                                                {apptest::memberNode("CCNode", "collide_1"),
                                                 apptest::memberSubScene("enemy_gun.lumivex", "ccb_gun1")}));
        // The 3 s beforeDestroy timeline is as long as the warning the life test expects before
        // the ship ends.
        putScene("bonus_t",
                 apptest::sceneSource("WqCoreLayer",
                                      {{"initial", 0.5f}, {"hit", 0.2f}, {"beforeDestroy", 3}, {"die", 0.6f}},
                                      {apptest::memberNode("CCNode", "collide_1")}));
        // An empty shotList keeps bullets out of these tests: the gun still registers with the
        // shot manager, and that registration is what they count.
        put("gun_t.json", R"({"shotDelayTime": 0, "shotList": []})");
    }
    // Shots and items live in shared managers, so they are cleared while the battle fixture is
    // still up, before its own teardown; otherwise a later test could count leftovers.
    void TearDown() override {
        QX_ShotManager::getInstance()->RemoveAllShot();
        ItemManager::getInstance()->removeAllItems();
        BattleTest::TearDown();
    }
    // A boss in the battle's wave layer, placed as the wave places it.
    BossEnemy* boss(float hp = 1000) {
        BossEnemy* b = BossEnemy::create(Json::object{
            {"ccb_boss", "boss_t"},
            {"hp", hp},
            {"redHit", true},
            {"gunList", Json::array{Json::object{{"ccb_gun", "ccb_gun1"}, {"shotCtrlPath", "gun_t"}}}}});
        if (!b) return nullptr;
        // The entry starts from this position with collision off. The tests then expect collision
        // to be switched on by the boss itself during startFly's sequence, not by the helper.
        b->setDefaultPos(engine::Vec2(0, 800));
        b->setCollideSwitch(false);
        LevelManager::getInstance()->getBattleScene()->getChildByName("waveLayer")->addChild(b);
        return b;
    }
    // Pos holds numbered grid points (x0, y0, x1, y1 and so on), and life is in seconds. No
    // position is set here, so a ship's starting place comes from its own code, not from the
    // helper.
    BonusEnemy* ship(const Json::object& pos, float life = 10) {
        BonusEnemy* s = BonusEnemy::create(Json::object{{"ccb_bonus", "bonus_t"},
                                                        {"hp", 50},
                                                        {"hit_coin", 3},
                                                        {"life_time", life},
                                                        {"loop", false},
                                                        {"Pos", pos}});
        if (s) LevelManager::getInstance()->getBattleScene()->getChildByName("waveLayer")->addChild(s);
        return s;
    }
    size_t posts(const std::string& event) const {
        return std::count(sound->posts.begin(), sound->posts.end(), event);
    }
    // The bar's fill is its horizontal scale, so 750 HP out of 1000 reads as 0.75.
    float hudBossBar() const {
        return LevelManager::getInstance()
            ->getInGameView()
            ->getWqCoreLayer("ccb_bossHp")
            ->getNode("hp_red")
            ->getScaleX();
    }
    static size_t bonusCoins() {
        size_t n = 0;
        for (Item* item : ItemManager::getInstance()->getItemList())
            if (item->getType() == ItemType::BonusCoin) ++n;
        return n;
    }
};

TEST_F(BossEnemyTest, TheBossEntersFiringAndSwingsEightyToEitherSide) {
    startBattle();
    BossEnemy* b = boss();
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->getEnemyType(), BaseEnemy::kBoss);
    EXPECT_EQ(b->getGunNum(), 1);
    b->startFly();
    EXPECT_EQ(posts("enemy_boss_amb1"), 1u);
    run(0.05f);
    EXPECT_EQ(QX_ShotManager::getInstance()->getShots().size(), 1u); // its gun fires from the start
    run(2.5f);
    EXPECT_NEAR(b->getPositionY(), 350, 0.5f);
    EXPECT_FALSE(b->getCollideSwitch());
    run(3.0f); // 5.55 s
    EXPECT_TRUE(b->getCollideSwitch());
    // Then it swings between 80 right and 80 left of where it came in, for ever.
    float left = 0;
    float right = 0;
    // 840 frames make 14 s, long enough to reach both ends of the swing. The extremes start at 0,
    // so a boss that stood still would leave both at 0 and fail.
    for (int frame = 0; frame < 60 * 14; ++frame) {
        run(1.0f / 60);
        left = std::min(left, b->getPositionX());
        right = std::max(right, b->getPositionX());
    }
    EXPECT_NEAR(right, 80, 0.5f);
    EXPECT_NEAR(left, -80, 0.5f);
}

TEST_F(BossEnemyTest, HitsDuringTheEntryReactButCostNoHp) {
    startBattle();
    BossEnemy* b = boss(1000);
    b->startFly();
    const float bar = hudBossBar();
    b->reduceHp(300);
    EXPECT_EQ(b->getHp(), 1000.0f);
    EXPECT_EQ(hudBossBar(), bar);
    EXPECT_EQ(posts("enemy_hit"), 1u);
    // Passes the 5.55 s by which the entry test sees collision on. The next hit then costs HP:
    // 1000 - 250 = 750, which also shows the earlier 300 was dropped, not held back.
    run(5.6f);
    b->reduceHp(250);
    EXPECT_EQ(b->getHp(), 750.0f);
    EXPECT_FLOAT_EQ(hudBossBar(), 0.75f);
    EXPECT_EQ(posts("enemy_hit"), 2u);
}

TEST_F(BossEnemyTest, HpExactlyZeroEndsTheBossUnregistersEveryGunAndShakesTheWaveLayer) {
    startBattle();
    BossEnemy* b = boss(100);
    b->startFly();
    run(5.6f);
    // This gun does not belong to the boss. With it the manager holds two, so a count of 0 after
    // the death shows that the whole list is emptied, not just the boss's own gun.
    QX_ShotCtrl* other = QX_ShotCtrl::create();
    QX_ShotManager::getInstance()->AddShot(other); // an elite's gun
    ASSERT_EQ(QX_ShotManager::getInstance()->getShots().size(), 2u);
    // The kill counter is static and carries over between tests, so only its increase is compared.
    const int kills = BaseEnemy::destroyEnemy;
    b->reduceHp(100);
    EXPECT_TRUE(b->isDestroyed());
    EXPECT_EQ(BaseEnemy::destroyEnemy, kills + 1);
    EXPECT_EQ(QX_ShotManager::getInstance()->getShots().size(), 0u);
    engine::Node* layer = LevelManager::getInstance()->getBattleScene()->getChildByName("waveLayer");
    EXPECT_GT(layer->getNumberOfRunningActions(), 0);
    // The two runs straddle the end of the 1.5 s die timeline: still visible at 1.4 s, hidden by
    // 1.6 s.
    run(1.4f);
    EXPECT_TRUE(b->isVisible());
    run(0.2f);
    EXPECT_FALSE(b->isVisible());
    run(3.0f); // the shake settles where the layer stood
    EXPECT_NEAR(layer->getPositionX(), 320, 0.5f);
    EXPECT_NEAR(layer->getPositionY(), 640, 0.5f);
    EXPECT_NEAR(layer->getScale(), 1, 0.001f);
    EXPECT_NEAR(layer->getRotation(), 0, 0.01f);
}

TEST_F(BossEnemyTest, ABonusShipWarnsThreeSecondsBeforeItsLifeEndsAndDropsCoinsOnEveryHit) {
    startBattle();
    BonusEnemy* s = ship({{"x0", 0}, {"y0", 9}, {"x1", 1}, {"y1", 6}});
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->getEnemyType(), BaseEnemy::kBonus);
    s->startFly();
    // Damage far above the ship's 50 HP leaves it untouched; a hit pays out hit_coin coins
    // instead, 3 here.
    s->reduceHp(1000);
    EXPECT_EQ(s->getHp(), 50.0f);
    EXPECT_FALSE(s->isDestroyed());
    EXPECT_EQ(playing(dynamic_cast<WqCoreLayer*>(s->getCcbNode())), "hit");
    EXPECT_EQ(bonusCoins(), 3u);
    EXPECT_EQ(posts("enemy_hit"), 0u);
    int step = 0;
    // Calls updateData directly so that steps can be counted exactly; step runs on through all
    // four loops. At 0.015 s a step, the warning is due at 10 - 3 = 7 s, between step 466 (6.99 s)
    // and step 467 (7.005 s).
    for (; step < 466; ++step) // 6.99 s
        s->updateData(LevelManager::kStep);
    EXPECT_FALSE(s->isWarned());
    for (; step < 468; ++step)
        s->updateData(LevelManager::kStep);
    EXPECT_TRUE(s->isWarned());
    EXPECT_EQ(playing(dynamic_cast<WqCoreLayer*>(s->getCcbNode())), "beforeDestroy");
    // A hit during the warning still drops three coins, making 6, but must not replace the warning
    // animation with the hit one.
    s->reduceHp(1);
    EXPECT_EQ(playing(dynamic_cast<WqCoreLayer*>(s->getCcbNode())), "beforeDestroy");
    EXPECT_EQ(bonusCoins(), 6u);
    for (; step < 666; ++step) // 9.99 s
        s->updateData(LevelManager::kStep);
    EXPECT_FALSE(s->isDestroyed());
    // Step 667 is the first past the 10 s life, at 10.005 s, so by 668 the ship has ended with no
    // HP lost.
    for (; step < 668; ++step)
        s->updateData(LevelManager::kStep);
    EXPECT_TRUE(s->isDestroyed());
}

TEST_F(BossEnemyTest, ABonusShipFliesFromWhereItStandsAndASinglePointNeverMoves) {
    startBattle();
    BonusEnemy* still = ship({{"x0", 2}, {"y0", 4}});
    BonusEnemy* flying = ship({{"x0", 2}, {"y0", 4}, {"x1", 1}, {"y1", 6}});
    still->startFly();
    flying->startFly();
    run(1.0f);
    // Its only point is (2, 4), yet it stays at (0, 800): the first point is not where a ship is
    // placed.
    EXPECT_EQ(still->getPosition(), engine::Vec2(0, 800));
    // Point (1, 6) lies at (88, 450), so halfway is ((0 + 88) / 2, (800 + 450) / 2) = (44, 625).
    // The tolerance of 4 allows for frame stepping.
    EXPECT_NEAR(flying->getPositionX(), 44, 4); // half way from (0, 800) to point 1
    EXPECT_NEAR(flying->getPositionY(), 625, 4);
    run(1.1f);
    // At 2.1 s the flight is over and, with loop false, the ship rests exactly on its last point.
    EXPECT_EQ(flying->getPosition(), engine::Vec2(88, 450));
}

} // namespace
