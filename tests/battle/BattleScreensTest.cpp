/*
 * Checks what the battle screens report back and how a pause press travels. The first two cases
 * build views with create() alone, feed them figures or ask them to resolve handler names, then
 * call the director's pause handler directly in several states. The fixture case shows the top bar
 * from battle content and sends a real press through its control to a replaceable callback.
 * LevelManager is a shared instance, so the state set on it outlives a case unless it is put back.
 */
#include <gtest/gtest.h>

#include "battle/GameDeadView.h"
#include "battle/GameReviveView.h"
#include "battle/GameWinView.h"
#include "battle/InGameSelectSkillView.h"
#include "battle/InGameView.h"
#include "battle/LevelManager.h"
#include "engine/engine.h"
#include "support/BattleTest.h"
#include "support/TouchPress.h"

namespace {

TEST(BattleScreens, TheResultScreensTakeTheirFiguresWithoutAScene) {
    GameReviveView* revive = GameReviveView::create();
    revive->show(1, 1);
    EXPECT_EQ(revive->getOfferNum(), 1);
    EXPECT_EQ(revive->getCoins(), 1);
    GameDeadView* dead = GameDeadView::create();
    dead->show(1, 100);
    EXPECT_EQ(dead->getLevel(), 1);
    EXPECT_EQ(dead->getCoins(), 100);
    GameWinView* win = GameWinView::create();
    // The amounts are summed in pairs: 2000 + 180 gives the 2180 coins and 5 + 6 the 11 gems read
    // back below.
    win->showWin(1, 1, 80, 2000, 5, 6, 105, 180);
    win->setDesignInfo(1, 2, 3, 5, 6, 3);
    // The map's reward popup is handed the win and picked amounts together.
    EXPECT_TRUE(win->isWin());
    EXPECT_EQ(win->getLevelId(), 1);
    EXPECT_EQ(win->getCoins(), 2180);
    EXPECT_EQ(win->getGems(), 11);
    EXPECT_EQ(win->getExp(), 105);
    EXPECT_EQ(win->getTargetPercent(), 100);
    for (int k = 1; k <= 3; ++k)
        EXPECT_EQ(win->getDesignType(k), k);
}

TEST(BattleScreens, TheirHandlersAreTheScreenBasesUntilTheBattleNamesItsOwn) {
    // The three-choice view names its own and no others, not even the screen base's.
    auto* view = ingameselectskillview::InGameSelectSkillView::create();
    EXPECT_FALSE(view->onResolveQORCCControlSelector(view, "OnClickCCBButton"));
    EXPECT_TRUE(view->onResolveQORCCControlSelector(view, "OnCancel"));
    EXPECT_FALSE(view->onResolveQORCCControlSelector(view, "onSkill"));
    InGameView* game = InGameView::create();
    EXPECT_TRUE(game->onResolveQORCCControlSelector(game, "onPause"));
    EXPECT_FALSE(game->onResolveQORCCControlSelector(game, "OnClickCCBButton"));
    ASSERT_TRUE(game->_onPause);

    // The director's pause rule: nothing while the three-choice view is open or the battle is
    // paused; otherwise the battle pauses.
    LevelManager* director = LevelManager::getInstance();
    for (BattleState state : {BattleState::Select3s1, BattleState::Pause}) {
        // A fresh capture for each state, so a line logged in one pass cannot satisfy or spoil the
        // check in the next.
        engine::LogCapture logs;
        director->setState(state);
        director->onPauseButton();
        EXPECT_EQ(director->getState(), state);
        EXPECT_FALSE(logs.contains("qx_test onPuase"));
    }
    for (BattleState state : {BattleState::None, BattleState::Fighting, BattleState::Dead}) {
        engine::LogCapture logs;
        director->setState(state);
        director->onPauseButton();
        EXPECT_EQ(director->getState(), BattleState::Pause);
        EXPECT_TRUE(logs.contains("qx_test onPuase"));
    }
    // The loop leaves the shared director paused; this puts it back to None for whatever runs next
    // in the process.
    director->setState(BattleState::None);
}

class BattleScreensHud : public battletest::BattleTest {};

TEST_F(BattleScreensHud, ThePauseButtonRunsTheCallbackTheBattleGaveIt) {
    putBattleContent();
    auto* game = dynamic_cast<InGameView*>(show("inGame_UI_topbar"));
    ASSERT_NE(game, nullptr);
    int presses = 0;
    // Replaces whatever callback the view held. The lambda refers to the local counter, so it must
    // not be called after this test returns.
    game->_onPause = [&](engine::Ref*, int) { ++presses; };
    ASSERT_TRUE(apptest::press(game, "onPause"));
    EXPECT_EQ(presses, 1);
}

} // namespace
