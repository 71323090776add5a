// Whole battles over the sample content: the autopilot plays them through the touch input,
// and what they did is read back from the event log.
#include <gtest/gtest.h>

#include <string>

#include "BattleDump.h"
#include "BattleInput.h"
#include "HostBattle.h"
#include "app/StartGame.h"
#include "app/TZController.h"
#include "battle/BasePlane.h"
#include "support/BattleRunner.h"

namespace {

using battletest::BattleRunner;

constexpr int kMinute = 60 * 60; // frames at 1/60 s

class BattlePlayTest : public BattleRunner {
protected:
    int mapViews() const { return gCtrl ? gCtrl->getMapViewCount() : 0; }

    std::string where() const {
        return battleharness::HostBattle::where() + "\n" + battleharness::battleJson().dump();
    }
};

TEST_F(BattlePlayTest, MapLevelOneUnderTheAutopilotPlaysItsFourStagesToTheLevelMap) {
    setup.safe = true;
    startBattle(0, 1);
    autopilot().setEnabled(true);
    const int before = mapViews();
    ASSERT_TRUE(runUntil([&] { return mapViews() > before; }, 15 * kMinute)) << where();

    EXPECT_EQ(LevelManager::getInstance()->getStageLevelId(), 4);
    // Kills, the pickups they dropped and the plane taking them, all seen from outside.
    EXPECT_TRUE(events().contains("\"kind\": \"kill\""));
    EXPECT_TRUE(events().contains("\"kind\": \"drop\""));
    EXPECT_TRUE(events().contains("\"kind\": \"pickup\""));
    // Every stage was won; the map came with the result's six integers.
    for (int stage = 1; stage <= 4; ++stage)
        EXPECT_TRUE(events().contains("\"stage\": " + std::to_string(stage))) << stage;
    EXPECT_TRUE(events().contains("\"kind\": \"mapView\""));
    EXPECT_TRUE(events().contains("\"name\": \"TA_LevelWin\"")) << events().text().substr(0, 4000);
}

TEST_F(BattlePlayTest, ATouchOnTheReviveOfferNeverMovesThePlaneAndGivingUpLosesTheBattle) {
    startBattle(0, 1);
    ASSERT_TRUE(
        runUntil([&] { return battleharness::BattleInput::findBound("onClickBtn") != nullptr; }, 5 * 60));
    ASSERT_TRUE(press("onClickBtn"));
    // Fighting once the start view has gone and the wave is out.
    ASSERT_TRUE(
        runUntil([&] { return !LevelManager::getInstance()->getCollideEnemyList().empty(); }, 10 * 60))
        << where();
    BasePlane* plane = LevelManager::getInstance()->getPlayerPlane();
    ASSERT_NE(plane, nullptr);
    // The same slide moves the plane while fighting...
    const float x0 = plane->getLogicPos().x;
    touchMove(-60, 0);
    step(5);
    EXPECT_LT(plane->getLogicPos().x, x0 - 30) << where();
    battleharness::BattleInput::touchUp();

    plane->reduceHp(plane->getHp() + 1);
    ASSERT_TRUE(runUntil([&] { return state() == BattleState::Dead; }, 60)) << where();
    ASSERT_TRUE(runUntil(
        [&] { return battleharness::BattleInput::findBound("OnCloseView", true) != nullptr; }, 5 * 60))
        << where();
    // ...but not through the offer over it: the plane hears none of it, so nothing is kept
    // for the revive either.
    const engine::Vec2 at = plane->getLogicPos();
    const engine::Vec2 moves = plane->getMovePos();
    for (float dx : {-80.0f, 120.0f, -40.0f}) {
        touchMove(dx, 30);
        step(3);
    }
    battleharness::BattleInput::touchUp();
    step();
    EXPECT_EQ(plane->getLogicPos().x, at.x);
    EXPECT_EQ(plane->getLogicPos().y, at.y);
    EXPECT_EQ(plane->getMovePos().x, moves.x);
    EXPECT_EQ(plane->getMovePos().y, moves.y);

    ASSERT_TRUE(press("OnCloseView"));
    EXPECT_TRUE(runUntil([&] { return state() == BattleState::Fail; }, 5 * 60)) << where();
}

TEST_F(BattlePlayTest, AStageFiveBattleUnderTheAutopilotTakesTheFirstCardOfADrawAndRefusesTheDouble) {
    setup.safe = true;
    setup.userGroup = 1;
    startBattle(0, 2);
    ASSERT_EQ(LevelManager::getInstance()->getStageLevelId(), 5);
    autopilot().setEnabled(true);
    ASSERT_TRUE(runUntil([&] { return state() == BattleState::Select3s1; }, 10 * kMinute)) << where();
    ASSERT_TRUE(runUntil([&] { return events().contains("\"name\": \"TA_3s1SkillGet\""); }, kMinute))
        << where();
    EXPECT_TRUE(runUntil([&] { return state() == BattleState::Fighting; }, kMinute)) << where();
    // The card taken is the first one offered, not doubled.
    const std::string log = events().text();
    const size_t got = log.find("\"name\": \"TA_3s1SkillGet\"");
    const size_t line = log.rfind('\n', got) + 1;
    EXPECT_NE(log.substr(line, log.find('\n', got) - line).find("\"ta_3s1Double\": false"), std::string::npos)
        << log.substr(line, 600);
    EXPECT_EQ(LevelManager::getInstance()->get3s1Num(), 1);
}

} // namespace
