// The pause as the player reaches it, through the HUD's button and the pause view's resume:
// what the resume goes back to, and what stays still while the battle is paused or waits behind
// the return-from-background overlay.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "BattleDump.h"
#include "BattleInput.h"
#include "HostBattle.h"
#include "battle/BaseEnemy.h"
#include "battle/InGameView.h"
#include "battle/SpawnEnemy.h"
#include "support/BattleRunner.h"

namespace {

using battletest::BattleRunner;

constexpr int kMinute = 60 * 60; // frames at 1/60 s

class PauseThroughTouchTest : public BattleRunner {
protected:
    std::string where() const {
        return battleharness::HostBattle::where() + "\n" + battleharness::battleJson().dump();
    }
    // The first battle under the autopilot (the plane takes no damage) until the predicate.
    void playUntil(const std::function<bool()>& done, int frames) {
        setup.safe = true;
        startBattle(0, 1);
        autopilot().setEnabled(true);
        ASSERT_TRUE(runUntil(done, frames)) << where();
        autopilot().setEnabled(false);
    }
    static SpawnEnemy* currentWave() {
        LevelManager* director = LevelManager::getInstance();
        return director->findWave(director->getWaveIndex());
    }
    // Where the current wave's enemies stand.
    static std::vector<engine::Vec2> enemyPlaces() {
        std::vector<engine::Vec2> places;
        if (SpawnEnemy* wave = currentWave())
            for (BaseEnemy* enemy : wave->getEnemyList())
                places.push_back(enemy->getPosition());
        return places;
    }
    static void foreground() {
        LevelManager::getInstance()->onAppEnterBackground();
        LevelManager::getInstance()->onAppEnterForeground();
    }
};

TEST_F(PauseThroughTouchTest, APauseWhileFightingResumesFighting) {
    playUntil([] { return !LevelManager::getInstance()->getCollideEnemyList().empty(); }, kMinute);
    ASSERT_TRUE(press("onPause"));
    step(2);
    EXPECT_EQ(state(), BattleState::Pause);
    ASSERT_TRUE(runUntil([] { return battleharness::BattleInput::findBound("onResume") != nullptr; }, 60));
    ASSERT_TRUE(press("onResume"));
    EXPECT_TRUE(runUntil([this] { return state() == BattleState::Fighting; }, 120)) << where();
}

TEST_F(PauseThroughTouchTest, APauseInAWonBattleResumesWon) {
    playUntil([this] { return state() == BattleState::Win; }, 2 * kMinute);
    step(30);
    InGameView* hud = LevelManager::getInstance()->getInGameView();
    ASSERT_NE(hud, nullptr);
    engine::Node* button = hud->getNode("btn_pause");
    ASSERT_NE(button, nullptr);
    // The HUD takes the button away with its strip once the battle is won...
    EXPECT_FALSE(button->isVisible());
    // ...and where a HUD leaves it there, a pause and a resume give the won battle back.
    button->setVisible(true);
    if (engine::Node* strip = button->getParent()) strip->setPositionY(1210);
    ASSERT_TRUE(press("onPause"));
    step(2);
    EXPECT_EQ(state(), BattleState::Pause);
    ASSERT_TRUE(runUntil([] { return battleharness::BattleInput::findBound("onResume") != nullptr; }, 60));
    ASSERT_TRUE(press("onResume"));
    step(30);
    EXPECT_EQ(state(), BattleState::Win) << where();
}

TEST_F(PauseThroughTouchTest, APauseTakenBehindTheReturnOverlayHoldsTheWaveUntilTheResume) {
    playUntil([] { return LevelManager::getInstance()->getCollideEnemyList().size() > 1; }, kMinute);
    foreground();
    ASSERT_TRUE(press("onPause"));
    step(2);
    const std::vector<engine::Vec2> paused = enemyPlaces();
    ASSERT_FALSE(paused.empty());
    step(3 * 60); // well past the overlay's wait
    EXPECT_EQ(state(), BattleState::Pause);
    const std::vector<engine::Vec2> later = enemyPlaces();
    ASSERT_EQ(later.size(), paused.size());
    for (size_t i = 0; i < later.size(); ++i) {
        EXPECT_EQ(later[i].x, paused[i].x) << i;
        EXPECT_EQ(later[i].y, paused[i].y) << i;
    }
    ASSERT_TRUE(runUntil([] { return battleharness::BattleInput::findBound("onResume") != nullptr; }, 60));
    ASSERT_TRUE(press("onResume"));
    step(60);
    EXPECT_EQ(state(), BattleState::Fighting);
    EXPECT_NE(enemyPlaces(), later) << "the wave moves again";
}

} // namespace
