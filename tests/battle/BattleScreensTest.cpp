#include <gtest/gtest.h>

#include "battle/GameDeadView.h"
#include "battle/GameReviveView.h"
#include "battle/GameWinView.h"
#include "battle/InGameSelectSkillView.h"
#include "battle/InGameView.h"
#include "engine/engine.h"

namespace {

TEST(BattleScreens, TheResultScreensTakeTheirFiguresWithoutAScene) {
    engine::LogCapture logs;
    GameReviveView::create()->show(1, 1);
    GameDeadView::create()->show(1, 100);
    GameWinView* win = GameWinView::create();
    win->showWin(1, 1, 80, 2000, 5, 6, 105, 180);
    win->setDesignInfo(1, 2, 3, 5, 6, 3);
    EXPECT_TRUE(logs.contains("GameDeadView::show 1 100"));
    EXPECT_TRUE(logs.contains("GameWinView::showWin 1 1 80 2000 5 6 105 180"));
}

TEST(BattleScreens, TheirHandlersAreTheScreenBasesUntilTheBattleNamesItsOwn) {
    auto* view = ingameselectskillview::InGameSelectSkillView::create();
    EXPECT_TRUE(view->onResolveQORCCControlSelector(view, "OnClickCCBButton"));
    EXPECT_FALSE(view->onResolveQORCCControlSelector(view, "onSkill"));
    InGameView* game = InGameView::create();
    ASSERT_TRUE(game->_onPause);
    game->_onPause();
}

} // namespace
