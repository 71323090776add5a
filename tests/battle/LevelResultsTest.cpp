/*
 * Plays battles to a win or a defeat and checks what the player's stored coins, gems, designs and
 * items gain from it, when they gain it, and what the result screens then show. A test brings the
 * director to the end of a stage or hands it a stage map directly, takes a wealth snapshot, lets
 * the result run and compares a second snapshot with the first. Order matters: the battle's own
 * reward is measured before the continue button is pressed, because that press pays the
 * first-clear reward on top. The last test calls the reward formulas with no battle behind them.
 */
#include <gtest/gtest.h>

#include <string>

#include "base/DataManager.h"
#include "base/GameDefine.h"
#include "battle/BaseEnemy.h"
#include "battle/BasePlane.h"
#include "battle/DropManager.h"
#include "battle/GameReviveView.h"
#include "battle/GameStageWinView.h"
#include "battle/GameWinView.h"
#include "battle/InGameView.h"
#include "battle/LevelReward.h"
#include "support/ResultsTest.h"
#include "support/TouchPress.h"
#include "ui/WqClassLoader.h"

namespace {

using battletest::ResultsTest;

class LevelResultsTest : public ResultsTest {
protected:
    // The player's wealth at one moment.
    struct Wealth {
        // wealth() fills these by position, so their order must match its return statement. The
        // items are rows of UsrEquipData, equipped or not.
        int coins, gems, designs, items;
    };
    static Wealth wealth() {
        DataManager* data = DataManager::getInstance();
        int designs = 0;
        // Summing over the weapon types lets a test check how many designs were paid without
        // knowing which type they went to.
        for (int t = 1; t <= 5; ++t)
            designs += data->getDesignNum(static_cast<WeaponType>(t));
        return {data->getCoinNum(), data->getGemNum(), designs, count("SELECT * FROM UsrEquipData")};
    }
    // Plays the result's entry as the player meets it: every level-up popup its experience
    // opens is closed by its button, until the continue button takes a finger (at most 30 s).
    void waitForContinue(GameWinView* view) {
        // The limit of 1800 steps makes a button that never opens end the wait instead of hanging
        // the run. The second given to each closing popup comes on top of those steps.
        for (int frame = 0; frame < 60 * 30 && !apptest::canPress(view, "onContinue"); ++frame) {
            if (engine::Node* popup = levelUpPopup()) {
                // A failed ASSERT leaves this helper, not the calling test, which goes on to its
                // own asserted press of the button.
                ASSERT_TRUE(apptest::press(popup, "onClickBtn"));
                // The popup has to be gone before the next look, or the same one would be found
                // and pressed again.
                run(1.0f); // its closing timeline
            }
            engine::Director::getInstance()->step(1.0f / 60.0f);
        }
    }
    // The level-up popup on the running scene, above everything else; null when none is open.
    static engine::Node* levelUpPopup() {
        // Looks at direct children of the scene only and needs a running scene, so the battle must
        // have come on first.
        for (engine::Node* child : engine::Director::getInstance()->getRunningScene()->getChildren())
            if (child->getLocalZOrder() == kLevelUpPopupZ) return child;
        return nullptr;
    }
    static constexpr int kLevelUpPopupZ = 1100; // where the player-level cell opens its popups
    // The battle at the end of a stage level's last wave, as the wave sequence leaves it.
    LevelManager* battleAt(int stageLevelId, int coins, int bonusCoins, int shownWaves) {
        // One number goes into the wave total, the shown wave and the started waves, so the stage
        // counts as played to its end. The defeat test overwrites the last two afterwards.
        LevelManager* director = startResultsBattle();
        director->setStageLevelId(stageLevelId);
        director->setShowWaveNum(shownWaves);
        director->setShowWaveIndex(shownWaves);
        director->setWaveStartNum(shownWaves);
        director->getPlayerPlane()->setCoin(coins);
        director->getPlayerPlane()->setBonusCoin(bonusCoins);
        return director;
    }
    // Gives null when the loaded layer is not a WqCoreLayer; nothing is added to the scene then.
    WqCoreLayer* stageMap() {
        auto* map = dynamic_cast<WqCoreLayer*>(loadFromCCB("inGame_stage_map", nullptr));
        if (map) scene->addChild(map);
        return map;
    }
    // The cell is looked up only on a map that exists; a null map becomes a null layer for
    // playing().
    static std::string pose(WqCoreLayer* map, const std::string& cell) {
        return playing(map ? map->getWqCoreLayer(cell) : nullptr);
    }
};

// Stage level 3 is not the last of its four, so the win shows a small card and the battle goes on
// to stage level 4. The test follows the whole chain: outro, credit, card, map, next stage.
TEST_F(LevelResultsTest, AWonStageIsCreditedAtOnceAndTheNextStageKeepsTheBattlesCounts) {
    LevelManager* director = battleAt(3, 12, 3, 20);
    // One death and revive before the win.
    director->getPlayerPlane()->destroy();
    // One fixed step is enough for the director to notice the destroyed plane and put up the
    // revive offer.
    director->update(LevelManager::kStep);
    auto* offer = dynamic_cast<GameReviveView*>(director->getBattleScene()->getChildByName("outGame_save"));
    ASSERT_NE(offer, nullptr);
    // The callback is called directly instead of through a button, so the offer is also taken off
    // the scene by hand.
    offer->_onRevive();
    offer->removeFromParent();
    director->getPlayerPlane()->setDestroyed(false);
    // An unusual value that is looked for again in the next stage, to show that experience
    // survives the change.
    director->getPlayerPlane()->setExp(77);
    // Taken after the revive, so nothing the death or the offer changed can enter the differences.
    const Wealth before = wealth();

    director->GameWin();
    EXPECT_EQ(director->getState(), BattleState::Win);
    EXPECT_EQ(playing(director->getInGameView()), "out");
    run(2.05f);
    EXPECT_EQ(sound->posts.back(), "main_flay_out");
    // At 2.05 s the outro has posted its sound but nothing is paid yet; the credit falls within
    // the second after it.
    EXPECT_EQ(wealth().coins, before.coins);
    run(1.0f);

    const Wealth won = wealth();
    // The 12 collected coins and the 3 bonus coins are paid as one sum, which the card shows as
    // x15.
    EXPECT_EQ(won.coins - before.coins, 15);
    EXPECT_EQ(won.gems - before.gems, 20);
    // Three amounts are added up: two of 5 to 7 and one of 3 to 5, so the total lies between 13
    // and 19.
    EXPECT_GE(won.designs - before.designs, 5 + 5 + 3);
    EXPECT_LE(won.designs - before.designs, 7 + 7 + 5);
    EXPECT_EQ(eventCount("TA_LevelWin"), 1u);
    // The battle's update is off while the card and the map are up; the end of the test checks
    // that it is back on.
    EXPECT_FALSE(director->getBattleScene()->isScheduled("level::update"));
    auto* card = childAt<GameStageWinView>(director->getBattleScene(), 999);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(text(card, "label_level"), "level 3");
    EXPECT_EQ(cellText(card, "ccb_coin"), "x15");
    EXPECT_EQ(cellText(card, "ccb_gem"), "x20");

    // Continue twice: the card's one-shot does not stack.
    ASSERT_TRUE(apptest::pressTwice(card, "onContinue"));
    // The wait follows the card's own closing timeline, with 0.05 s more so that what happens at
    // its end has happened.
    run(card->getAnimationTime("out") + 0.05f);
    EXPECT_EQ(childAt<GameStageWinView>(director->getBattleScene(), 999), nullptr);
    // With the card gone, the map is the newest child of the battle scene, hence the last in the
    // list.
    auto* map = dynamic_cast<WqCoreLayer*>(director->getBattleScene()->getChildren().back());
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(playing(map), "level3");
    EXPECT_EQ(DataManager::getInstance()->getLevelPassNum(3), 1);
    // The first clear of 3: 3000 coins and 50 gems.
    EXPECT_EQ(wealth().coins - won.coins, 3000);
    EXPECT_EQ(wealth().gems - won.gems, 50);
    run(1.2f);
    EXPECT_EQ(pose(map, "ccb_rewards"), "v3_anim_1");

    // The next stage loads when the map's timeline has ended, not when the map appears.
    run(map->getAnimationTime("level3"));
    EXPECT_EQ(director->getStageLevelId(), 4);
    // The next stage level's first wave is under way.
    EXPECT_EQ(director->getShowWaveIndex(), 1);
    EXPECT_EQ(director->getDeadNum(), 1);
    EXPECT_EQ(director->getPlayerPlane()->getExp(), 77);
    // The coins were paid out with the card, so the plane starts the next stage at zero; otherwise
    // they would be paid again at its end.
    EXPECT_EQ(director->getPlayerPlane()->getCoin(), 0);
    EXPECT_EQ(director->getPlayerPlane()->getBonusCoin(), 0);
    EXPECT_TRUE(director->getBattleScene()->isScheduled("level::update"));
    EXPECT_EQ(BaseEnemy::destroyEnemy, 0);
}

// Calls the map handler directly, without a battle. Each block takes its own snapshot, because the
// wealth runs on from one block to the next.
TEST_F(LevelResultsTest, AFirstClearPaysByStageAndARepeatPaysNothing) {
    DataManager* data = DataManager::getInstance();
    {
        SCOPED_TRACE("stage level 7: coins and gems only");
        // Stage levels 5 to 8 share one map. With 5 passed and 7 just cleared, the first chest
        // loops, the second, for 6, stays initial and the third opens.
        data->setLevelPassNum(5, 1);
        WqCoreLayer* map = stageMap();
        const Wealth before = wealth();
        LevelManager::getInstance()->onHandleStageViewState(map, 7);
        // A first clear pays 1000 coins for each stage level number: 7 gives 7000 here, 12 gives
        // 12000 below.
        EXPECT_EQ(wealth().coins - before.coins, 7000);
        EXPECT_EQ(wealth().gems - before.gems, 50);
        EXPECT_EQ(wealth().items, before.items);
        EXPECT_EQ(pose(map, "ccb_chest1"), "loop_green");
        EXPECT_EQ(pose(map, "ccb_chest2"), "initial_green");
        EXPECT_EQ(pose(map, "ccb_chest3"), "open_green");
        EXPECT_EQ(pose(map, "ccb_chest4"), "initial_purple");
        EXPECT_EQ(pose(map, "ccb_level1"), "on");
        EXPECT_EQ(pose(map, "ccb_level3"), "select");
        run(1.2f);
        EXPECT_EQ(pose(map, "ccb_rewards"), "v3_anim_1");
        EXPECT_EQ(eventCount("TA_RES_GET_COIN"), 1u);
    }
    {
        SCOPED_TRACE("stage level 12: and 4 to 6 new items at level 1, rarity 1");
        WqCoreLayer* map = stageMap();
        const Wealth before = wealth();
        LevelManager::getInstance()->onHandleStageViewState(map, 12);
        EXPECT_EQ(wealth().coins - before.coins, 12000);
        EXPECT_EQ(wealth().gems - before.gems, 50);
        // The number of items varies from run to run, so it is measured once and then used to
        // check the rows and to name the timeline: 5 items play "v3_anim_5".
        const int n = wealth().items - before.items;
        EXPECT_GE(n, 4);
        EXPECT_LE(n, 6);
        // This counts matching rows in the whole table, so it equals n only while no such
        // unequipped row existed before.
        EXPECT_EQ(count("SELECT * FROM UsrEquipData WHERE level = 1 AND rarity = 1 AND isEquipped = 0"), n);
        EXPECT_EQ(pose(map, "ccb_chest4"), "open_purple");
        EXPECT_EQ(pose(map, "ccb_level3"), "on");
        run(1.2f);
        EXPECT_EQ(pose(map, "ccb_rewards"), "v3_anim_" + std::to_string(n));
    }
    {
        SCOPED_TRACE("a repeat");
        // Sets the pass itself, so the repeat does not depend on what the block before it stored.
        data->setLevelPassNum(12, 1);
        WqCoreLayer* map = stageMap();
        const Wealth before = wealth();
        LevelManager::getInstance()->onHandleStageViewState(map, 12);
        const Wealth after = wealth();
        EXPECT_EQ(after.coins, before.coins);
        EXPECT_EQ(after.gems, before.gems);
        EXPECT_EQ(after.items, before.items);
        EXPECT_FALSE(visible(map, "ccb_rewards"));
        EXPECT_EQ(pose(map, "ccb_rewards"), "v3_none");
        EXPECT_EQ(pose(map, "ccb_chest4"), "loop_purple");
    }
}

// Stage level 4 is the last of its four, so the full result view comes up instead of the card, and
// continuing leads out to the map.
TEST_F(LevelResultsTest, AWonMapLevelIsCreditedOnceAndItsResultLeadsToTheMap) {
    LevelManager* director = battleAt(4, 10, 0, 12);
    const Wealth before = wealth();
    director->GameWin();
    run(3.55f);
    auto* view = childAt<GameWinView>(director->getBattleScene(), 999);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(playing(view), "in_v3g2");
    // 35 experience for each of the 12 waves, 420 in all. That can raise the player's level, which
    // is why the button is reached through waitForContinue.
    EXPECT_EQ(view->getExp(), 35 * 12);
    const Wealth won = wealth();
    EXPECT_EQ(won.coins - before.coins, 10);
    EXPECT_EQ(won.gems - before.gems, 12);
    EXPECT_GE(won.designs - before.designs, 13);

    ASSERT_TRUE(view->_onContinue);
    waitForContinue(view);
    ASSERT_TRUE(apptest::press(view, "onContinue"));
    EXPECT_EQ(DataManager::getInstance()->getLevelPassNum(4), 1);
    // Measured against the snapshot taken before the press, so the battle's 10 coins are not in
    // it.
    EXPECT_EQ(wealth().coins - won.coins, 4000); // the first clear of 4
    run(3.0f);
    ASSERT_EQ(mapViews.size(), 1u);
    // The map is handed the battle's 10 coins and 12 gems; the 4000 coins of the first clear are
    // not part of these figures.
    EXPECT_EQ(mapViews[0][0], 10);
    EXPECT_EQ(mapViews[0][1], 12);
    EXPECT_EQ(mapViews[0][2], view->getDesignType(1));
    EXPECT_EQ(mapViews[0][5], -1);
    // The popup shows what was credited; nothing is credited a second time.
    EXPECT_EQ(wealth().coins - won.coins, 4000);
}

// Loot type 0 gives a blue key, 1 a purple one and 2 neither, yet the chest flies in all three
// cases.
TEST_F(LevelResultsTest, AWonLootLevelGivesItsKeyAndFliesItsChestToThePlane) {
    const struct { int lootType, blue, purple; } cases[] = {{0, 1, 0}, {1, 0, 1}, {2, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lootType);
        put("LootGain_v3g2.json", R"({"4": {"loot_type": )" + std::to_string(c.lootType) + "}}");
        // The file is rewritten in each round, so the loot table has to be loaded again before the
        // battle starts.
        DropManager::getInstance()->loadLootJson("LootGain_v3g2.json");
        LevelManager* director = battleAt(4, 0, 0, 5);
        DataManager* data = DataManager::getInstance();
        const int blue = data->getBlueKeyNum(), purple = data->getPurpleKeyNum();
        // A copy made before the win, since the chest is to land where the plane was then,
        // wherever it is by the end.
        const engine::Vec2 plane = director->getPlayerPlane()->getPosition();
        director->GameWin();
        EXPECT_EQ(posted("equip_loot_add"), 1u);
        // The key is already counted when GameWin returns; only the chest's flight takes time.
        EXPECT_EQ(data->getBlueKeyNum() - blue, c.blue);
        EXPECT_EQ(data->getPurpleKeyNum() - purple, c.purple);
        engine::Node* layer = director->getBattleScene()->getChildByName("playerLayer");
        auto* chest = dynamic_cast<WqCoreLayer*>(layer->getChildren().back());
        ASSERT_NE(chest, nullptr);
        EXPECT_EQ(chest->getPosition(), engine::Vec2(0, 300));
        run(1.35f);
        EXPECT_EQ(chest->getPosition(), plane); // where the plane was at the win
        EXPECT_EQ(playing(chest), "got");
        // Emptied so that the next round again finds exactly one "equip_loot_add".
        sound->posts.clear();
    }
    // The DropManager outlives this test, so an empty table is loaded to keep stage level 4 from
    // giving loot in later ones.
    put("LootGain_v3g2.json", "{}");
    DropManager::getInstance()->loadLootJson("LootGain_v3g2.json");
}

TEST_F(LevelResultsTest, ADefeatShowsItsProgressAndSavesItsRewardsOnceAtTheResult) {
    // Progress counts the stage levels finished out of the map's four: 5 gives 0, 6 gives 25, 8
    // gives 75. In the third row, shown wave 4 gives 3 gems and 9 started waves give 35 * 8 = 280
    // experience. A first wave still gives 1 gem and 10 experience, no wave gives nothing.
    const struct {
        int stage, shownWave, wavesStarted;
        int progress, gems, exp;
    } cases[] = {
        {8, 1, 1, 75, 1, 10},
        {5, 1, 1, 0, 1, 10},
        {6, 4, 9, 25, 3, 280},
        {7, 0, 0, 50, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stage);
        LevelManager* director = battleAt(c.stage, 7, 2, 0);
        director->setShowWaveIndex(c.shownWave);
        director->setWaveStartNum(c.wavesStarted);
        const Wealth before = wealth();
        // Unlike a win, a defeat has its view up and its rewards saved as soon as the call
        // returns.
        director->GameFail();
        EXPECT_EQ(director->getState(), BattleState::Fail);
        EXPECT_FALSE(director->getTopBar()->isVisible());
        auto* view = childAt<GameWinView>(director->getBattleScene(), 999);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(playing(view), "lose_in");
        EXPECT_EQ(view->getTargetPercent(), c.progress);
        EXPECT_EQ(view->getGems(), c.gems);
        EXPECT_EQ(view->getExp(), c.exp);
        EXPECT_EQ(view->getCoins(), 9);
        EXPECT_FALSE(visible(view, "ccb_design3"));
        const Wealth lost = wealth();
        EXPECT_EQ(lost.coins - before.coins, 9);
        EXPECT_EQ(lost.gems - before.gems, c.gems);
        // Two amounts of 5 to 7 designs, so 10 to 14; the third design cell is hidden to match.
        EXPECT_GE(lost.designs - before.designs, 10);
        EXPECT_LE(lost.designs - before.designs, 14);

        waitForContinue(view);
        ASSERT_TRUE(apptest::press(view, "onContinue"));
        ASSERT_FALSE(mapViews.empty());
        EXPECT_EQ(mapViews.back()[0], 9);
        EXPECT_EQ(mapViews.back()[1], c.gems);
        // Leaving the view must not pay the 9 coins again.
        EXPECT_EQ(wealth().coins, lost.coins);
        EXPECT_EQ(eventCount("TA_LevelFail"), 1u);
    }
}

// The bool of the Win formulas marks a repeat, which pays 0.
TEST(LevelReward, TheFormulasFollowTheirBands) {
    EXPECT_EQ(WinCalCoin(7, false), 7000);
    EXPECT_EQ(WinCalCoin(7, true), 0);
    EXPECT_EQ(WinCalGem(12, false), 50);
    EXPECT_EQ(WinCalGem(12, true), 0);
    EXPECT_EQ(DeadCalCoin(5, 3), 0);
    const struct {
        int level, divisor, gold;
    } gold[] = {{20, 0, 3000}, {21, 1, 3000},  {23, 0, 3100},  {60, 2, 2500},  {61, 0, 5000},
                {64, 0, 5100}, {100, 0, 6300}, {101, 0, 5800}, {108, 0, 6000}, {-5, 0, 500}};
    // A divisor of 0 leaves the amount whole, while 60 with 2 gives half of 5000. From 61 on,
    // three levels add 100: level 100 is 39 levels further and gives 5000 + 13 * 100 = 6300. Level
    // 101 opens a new band at 5800.
    for (const auto& g : gold)
        EXPECT_EQ(LevelToGoldReward(g.level, g.divisor), g.gold) << g.level;
    EXPECT_EQ(LevelBossToGoldReward(10, 0), 1200);
    EXPECT_EQ(LevelBossToGoldReward(13, 0), 1300);
    // 1300 divided by 4.
    EXPECT_EQ(LevelBossToGoldReward(13, 4), 325);
    // 7 and 8 stand on the two sides of the first level that pays.
    EXPECT_EQ(CampainGoldBossReward(7, 0), 0);
    EXPECT_EQ(CampainGoldBossReward(8, 0), 400);
    EXPECT_EQ(CampainGoldBossReward(48, 1), 1300);
}

} // namespace
