/*
 * Drives the result screen and the stage card through the ResultsTest helpers, which show a
 * layout, let frames run and record sounds and screen changes. showWin_g2 or showLose fills the
 * figures and starts an entry timeline, which leads to the percentage count-up and to the
 * experience step that enables the continue button. Continuing then opens the map or runs the
 * callback, and raises the pending unlock flags. Skipping changes the time scale of the scheduler
 * all scenes share, so several tests check that it returns to 1.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/DataManager.h"
#include "battle/GameStageWinView.h"
#include "battle/GameWinView.h"
#include "engine/Control.h"
#include "support/ResultsTest.h"
#include "support/TouchPress.h"

namespace {

using apptest::press;
using apptest::pressTwice;
using battletest::ResultsTest;

class ResultViewsTest : public ResultsTest {
protected:
    // Puts a fresh result view on the scene at each call; it is null if the layout does not yield
    // a GameWinView.
    GameWinView* result() { return dynamic_cast<GameWinView*>(show("outGame_win")); }
    static engine::Control* continueButton(GameWinView* view) {
        return dynamic_cast<engine::Control*>(view->getNode("btn_continue"));
    }
    // The two percentage labels after each of the count-up's calls, one frame each, until the
    // calls end.
    std::vector<std::string> countUp(GameWinView* view) {
        // Called by hand, so the count-up starts at once without waiting for the entry timeline to
        // reach it.
        view->_bind_callFunc_cf2();
        std::vector<std::string> seen;
        // The count-up is over when its schedule is gone. The cap of 100 frames keeps a schedule
        // that never ends from hanging the test.
        while (view->isScheduled("numberAnim") && seen.size() < 100) {
            engine::Director::getInstance()->step(1.0f / 60.0f);
            EXPECT_EQ(text(view, "label_donePercent1"), text(view, "label_donePercent2"));
            seen.push_back(text(view, "label_donePercent1"));
        }
        return seen;
    }
    // Builds the 37 labels of ticks 0 to 36, held at the target once it is reached. With step 1
    // and target 25 that is 0% to 25%, then 25% eleven more times. With step 3 and target 100,
    // tick 33 gives 99% and tick 34 is cut from 102% to 100%. A step of 1 could get no further
    // than 36, so higher targets need the larger step.
    static std::vector<std::string> expected(int step, int target) {
        std::vector<std::string> values;
        for (int tick = 0; tick <= 36; ++tick)
            values.push_back(std::to_string(std::min(tick * step, target)) + "%");
        return values;
    }
    static float timeScale() { return engine::Director::getInstance()->getScheduler()->getTimeScale(); }
};

TEST_F(ResultViewsTest, AThirdDesignOfAnotherCellsKindJoinsThatCell) {
    // A third design of the first one's type adds its amount there, 5 + 4 = 9, and its own cell
    // drops to x0 and is hidden. When all three match, the second cell still keeps its own 6. A
    // third amount of 0 hides the cell as well, even for a type of its own.
    const struct {
        const char* name;
        int types[3];
        int amounts[3];
        const char* shown[3];
        bool thirdVisible;
    } cases[] = {
        {"third like the first", {2, 3, 2}, {5, 6, 4}, {"x9", "x6", "x0"}, false},
        {"all three alike: the first only", {2, 2, 2}, {5, 6, 4}, {"x9", "x6", "x0"}, false},
        {"three kinds", {1, 2, 3}, {5, 6, 4}, {"x5", "x6", "x4"}, true},
        {"a third amount of 0", {1, 2, 3}, {5, 6, 0}, {"x5", "x6", "x0"}, false},
        {"thousands", {1, 2, 3}, {1234, 6, 4}, {"x1.2k", "x6", "x4"}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameWinView* view = result();
        ASSERT_NE(view, nullptr);
        // The third cell starts hidden, so a row that expects it visible proves that setDesignInfo
        // showed it.
        EXPECT_FALSE(visible(view, "ccb_design3"));
        view->setDesignInfo(c.types[0], c.types[1], c.types[2], c.amounts[0], c.amounts[1], c.amounts[2]);
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(cellText(view, "ccb_design" + std::to_string(k + 1)), c.shown[k]) << k;
        EXPECT_EQ(visible(view, "ccb_design3"), c.thirdVisible);
        // The types stay as they were passed in, even for a third design whose amount moved to
        // another cell.
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(view->getDesignType(k + 1), c.types[k]);
        view->removeFromParent();
    }
}

TEST_F(ResultViewsTest, TheDonePercentageCountsUpToItsTargetInThirtySevenCalls) {
    {
        SCOPED_TRACE("a defeat at 25: one by one, in red");
        GameWinView* view = result();
        view->showLose(8, 25.0, 3, 1, 10, 0);
        EXPECT_EQ(view->getLabel("label_donePercent1")->getColor(), engine::Color3B(255, 84, 51));
        EXPECT_EQ(view->getLabel("label_donePercent2")->getColor(), engine::Color3B(255, 0, 183));
        EXPECT_EQ(countUp(view), expected(1, 25));
        // Every call past the target says so.
        EXPECT_EQ(posted("mission_completed_stop"), 37u - 26u);
        view->removeFromParent();
    }
    {
        SCOPED_TRACE("a defeat at 75: in steps of 3, in yellow");
        GameWinView* view = result();
        view->showLose(4, 75.0, 3, 1, 10, 0);
        EXPECT_EQ(view->getLabel("label_donePercent1")->getColor(), engine::Color3B(255, 216, 100));
        EXPECT_EQ(countUp(view), expected(3, 75));
        view->removeFromParent();
    }
    {
        SCOPED_TRACE("a win: to 100 in steps of 3");
        GameWinView* view = result();
        view->showWin_g2(4, 10, 140, 20, 15, 1, 2, 3, 5, 6, 4);
        const std::vector<std::string> seen = countUp(view);
        EXPECT_EQ(seen, expected(3, 100));
        EXPECT_EQ(seen.back(), "100%");
    }
}

TEST_F(ResultViewsTest, AWinShowsItsFiguresAndTheLevelsPercentageOr100WithoutARow) {
    GameWinView* view = result();
    // The arguments are level, kills, experience, gems and coins, then the three design types and
    // their three amounts.
    view->showWin_g2(1, 42, 140, 20, 15, 1, 2, 3, 5, 6, 4);
    EXPECT_EQ(posted("outGame_win_onfirst"), 1u);
    EXPECT_EQ(playing(view), "in_v3g2");
    EXPECT_EQ(text(view, "label_killNum"), "42");
    EXPECT_EQ(text(view, "label_levelId"), "LEVEL 1");
    EXPECT_EQ(text(view, "label_usrInfo"), "99.5%");
    EXPECT_EQ(cellText(view, "ccb_gemPick"), "x20");
    EXPECT_EQ(cellText(view, "ccb_exp"), "x140");
    EXPECT_EQ(cellText(view, "ccb_coinPick"), "x15");
    EXPECT_TRUE(visible(view, "ccb_design3"));

    EXPECT_DOUBLE_EQ(GameWinView::getUsrLevelPercent(2), 98.25);
    EXPECT_DOUBLE_EQ(GameWinView::getUsrLevelPercent(7), 100); // the sample has no row for 7
    // A row whose percentage is NULL has to read like a missing row. The insert comes after the
    // check above, which needs level 7 to have no row yet.
    ASSERT_EQ(QXSQLiteManager::getInstance()->updateData("INSERT INTO UsrLevelPercent VALUES(7, NULL);"), 0);
    EXPECT_DOUBLE_EQ(GameWinView::getUsrLevelPercent(7), 100);

    GameWinView* lose = result();
    lose->showLose(7, 50.0, 0, 2, 10, 0);
    EXPECT_EQ(playing(lose), "lose_in");
    EXPECT_EQ(text(lose, "label_usrInfo"), "100%");
    EXPECT_FALSE(lose->isWin());
    EXPECT_EQ(lose->getTargetPercent(), 50);
}

TEST_F(ResultViewsTest, TheExperienceStepAloneLetsThePlayerContinue) {
    GameWinView* view = result();
    ASSERT_NE(continueButton(view), nullptr);
    // The button is disabled from the start, so the player cannot leave before the experience has
    // been added.
    EXPECT_FALSE(continueButton(view)->isEnabled());
    view->showLose(2, 0.0, 0, 1, 10, 0);

    ASSERT_TRUE(press(view, "onSkip"));
    EXPECT_FLOAT_EQ(timeScale(), 3.0f);
    // Runs the experience step directly. It ends a skip by setting the time scale back to 1, so
    // the steps after it play at normal speed.
    view->_bind_callFunc_cf1();
    EXPECT_FLOAT_EQ(timeScale(), 1.0f);
    // 10 points do not leave level 1: the cell finishes at once.
    EXPECT_EQ(DataManager::getInstance()->getUsrExp(), 10);
    EXPECT_TRUE(continueButton(view)->isEnabled());
}

TEST_F(ResultViewsTest, EveryEntryTimelineCountsUpAndAddsTheExperience) {
    for (const char* entry : {"in_v3g2", "lose_in", "in", "first_in", "first_in_key"}) {
        SCOPED_TRACE(entry);
        // The recorded sounds outlive the view. Without clearing them, the second entry would find
        // two completion sounds instead of one.
        sound->posts.clear();
        GameWinView* view = result();
        const float seconds = view->playAnimation(entry);
        ASSERT_GT(seconds, 0);
        // The extra tenth of a second lets callbacks at the very end of the timeline run.
        run(seconds + 0.1f);
        EXPECT_EQ(posted("mission_completed"), 1u);
        EXPECT_TRUE(continueButton(view)->isEnabled());
        view->removeFromParent();
    }
}

TEST_F(ResultViewsTest, SkipRunsTheSceneThreeTimesAsFastUntilTheExperienceStep) {
    GameWinView* view = result();
    view->showLose(3, 50.0, 0, 1, 10, 0);
    const float seconds = view->getAnimationTime("lose_in");
    ASSERT_TRUE(press(view, "onSkip"));
    // At triple speed the timeline needs a third of its length, so a 3 second entry is over after
    // 1 second. At normal speed the experience step would not be reached in this time.
    run(seconds / 3 + 0.05f);
    EXPECT_TRUE(continueButton(view)->isEnabled());
    EXPECT_FLOAT_EQ(timeScale(), 1.0f);
}

TEST_F(ResultViewsTest, ContinuingLeavesOnceWithTheRewardsAndTheUnlocksOfTheLevel) {
    DataManager* data = DataManager::getInstance();
    {
        SCOPED_TRACE("a defeat leaves at once");
        GameWinView* view = result();
        view->showLose(2, 25.0, 0, 4, 10, 33);
        view->setDesignInfo(3, 5, 1, 5, 6, 0);
        // Continue takes a finger once the experience step has enabled it; a skip then still
        // speeds the scene up until the player leaves.
        ASSERT_TRUE(press(view, "onSkip"));
        run(view->getAnimationTime("lose_in") / 3 + 0.05f);
        // The experience step has just reset the speed, so this press raises it to 3 again. The
        // check after leaving then proves that continuing resets it too, which keeps the next
        // screen from running fast.
        ASSERT_TRUE(press(view, "onSkip"));
        EXPECT_FLOAT_EQ(timeScale(), 3.0f);
        // The second press must do nothing, or the map would be opened twice with the same
        // rewards.
        ASSERT_TRUE(pressTwice(view, "onContinue"));
        ASSERT_EQ(mapViews.size(), 1u);
        // The first two values are the last and the fourth argument of showLose. The next three
        // are the design types given to setDesignInfo, which is why it has to be called before
        // leaving.
        EXPECT_EQ(mapViews[0], (std::array<int, 6>{33, 4, 3, 5, 1, -1}));
        EXPECT_EQ(posted("continue_btn"), 1u);
        EXPECT_FLOAT_EQ(timeScale(), 1.0f);
        EXPECT_TRUE(data->getUsrUnlock_Talent()); // any defeat while the talents are locked
    }
    {
        SCOPED_TRACE("a win runs the director's callback");
        // The defeat above left one entry here, which would spoil the check that a win with a
        // callback opens no map.
        mapViews.clear();
        GameWinView* view = result();
        int continues = 0;
        view->showWin_g2(8, 0, 35, 1, 2, 1, 2, 3, 5, 6, 4);
        view->_onContinue = [&] { ++continues; };
        run(view->getAnimationTime("in_v3g2") + 0.05f);
        ASSERT_TRUE(pressTwice(view, "onContinue"));
        EXPECT_EQ(continues, 1);
        EXPECT_TRUE(mapViews.empty());
    }
}

TEST_F(ResultViewsTest, TheUnlocksFollowTheLevelTheOutcomeAndThePassCount) {
    DataManager* data = DataManager::getInstance();
    const struct {
        int level;
        bool win;
        bool unlocked;
        bool pending;
    } talent[] = {
        {4, true, false, true},  {4, false, false, true}, {3, false, false, true}, {3, true, false, false},
        {8, true, false, false}, {4, true, true, false},  {2, false, true, false},
    };
    // While talents are locked, a defeat at any level tried here or reaching level 4 makes them
    // pending; wins at levels 3 and 8 do not. Once unlocked, they are not pending again.
    for (const auto& c : talent) {
        data->setTalentUnlock(c.unlocked);
        EXPECT_EQ(isTalentSystemUnlock(c.level, c.win), c.pending)
            << c.level << " " << c.win << " " << c.unlocked;
    }
    // Equipment is pending at level 8 with exactly one pass. No pass is too early, and a second
    // pass must not announce it again.
    const struct {
        int level;
        int passes;
        bool pending;
    } equip[] = {{8, 0, false}, {8, 1, true}, {8, 2, false}, {4, 1, false}, {12, 1, false}};
    for (const auto& c : equip) {
        data->setLevelPassNum(c.level, c.passes);
        EXPECT_EQ(isEquipSystemUnlock(c.level), c.pending) << c.level << " " << c.passes;
        // Clears the count so that no row leaves passes behind for the next one.
        data->setLevelPassNum(c.level, 0);
    }

    // Leaving level 8's result after its first pass raises both pending flags.
    data->setTalentUnlock(true);
    data->setLevelPassNum(8, 1);
    GameWinView* view = result();
    view->showWin_g2(8, 0, 35, 1, 2, 1, 2, 3, 5, 6, 4);
    // Called directly, since the button is still disabled without the experience step.
    view->onContinue();
    EXPECT_TRUE(data->getUsrUnlock_Shop());
    EXPECT_TRUE(data->getUsrUnlock_Equip());
    // The talents were unlocked beforehand, and a win at level 8 would not raise their flag
    // anyway.
    EXPECT_FALSE(data->getUsrUnlock_Talent());
}

TEST_F(ResultViewsTest, TheStageCardShowsTheStagesRewardsAndContinuesOnEveryPress) {
    auto* card = dynamic_cast<GameStageWinView*>(show("inGame_stage_win"));
    ASSERT_NE(card, nullptr);
    card->initView(3, 20, 15, 2, 3, 4, 5, 6, 1234);
    EXPECT_EQ(text(card, "label_level"), "level 3");
    EXPECT_EQ(cellText(card, "ccb_gem"), "x20");
    EXPECT_EQ(cellText(card, "ccb_coin"), "x15");
    EXPECT_EQ(cellText(card, "ccb_design1"), "x5");
    EXPECT_EQ(cellText(card, "ccb_design3"), "x1.2k");
    int presses = 0;
    // Unlike the result view, the card has no guard against repeated presses, so whoever sets this
    // callback must cope with being called more than once.
    card->_onContinue = [&] { ++presses; };
    ASSERT_TRUE(press(card, "onContinue"));
    ASSERT_TRUE(press(card, "onContinue"));
    EXPECT_EQ(presses, 2);
    EXPECT_TRUE(sound->posts.empty());
}

} // namespace
