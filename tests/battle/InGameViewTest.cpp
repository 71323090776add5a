/*
 * Shows the battle HUD and the start view by their scene names and checks them from outside: node
 * scale and position, label text, the animation now playing and the touches they take. The HUD
 * tests feed one InGameView with wave starts and counts, then read its nested bar layers through
 * the fixture's part helper. The start view tests send presses and raw touches through the
 * engine's input. The order of calls within a test matters, because a later check often relies on
 * a value that an earlier call left behind.
 */
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <functional>

#include "battle/InGameStartView.h"
#include "battle/InGameView.h"
#include "engine/Control.h"
#include "support/BattleTest.h"
#include "support/TouchPress.h"

namespace {

using battletest::BattleTest;

class InGameViewTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        putBattleContent();
    }
    InGameView* showHud() { return dynamic_cast<InGameView*>(show("inGame_UI_topbar")); }
    // Gives null when the HUD has no such bar, so a test asserts the node before reading it.
    static engine::Node* part(InGameView* hud, const char* bar, const char* name) {
        WqCoreLayer* layer = hud->getWqCoreLayer(bar);
        return layer ? layer->getNode(name) : nullptr;
    }
};

TEST_F(InGameViewTest, TheThreeChoiceBarIsHeldBetweenEmptyAndFull) {
    InGameView* hud = showHud();
    ASSERT_NE(hud, nullptr);
    engine::Node* percent = part(hud, "ccb_3s1Percent", "node_percent");
    engine::Node* percent2 = part(hud, "ccb_3s1Percent", "node_percent2");
    engine::Node* marker = part(hud, "ccb_3s1Percent", "node_pos");
    ASSERT_NE(percent, nullptr);
    ASSERT_NE(percent2, nullptr);
    ASSERT_NE(marker, nullptr);
    const float width = percent->getContentSize().width;
    ASSERT_GT(width, 0.0f);

    struct Case {
        int points, threshold;
        float shown;
    };
    // The share is points over threshold, held to 0..1: 50 of 26 would be 1.92 and shows 1, -5
    // shows 0, and 13 of 26 shows 0.5.
    for (const Case& c : {Case{50, 26, 1.0f}, Case{-5, 26, 0.0f}, Case{13, 26, 0.5f}, Case{26, 26, 1.0f}}) {
        hud->update3s1Info(c.points, c.threshold);
        EXPECT_FLOAT_EQ(percent->getScaleX(), c.shown) << c.points;
        EXPECT_FLOAT_EQ(percent2->getScaleX(), c.shown) << c.points;
        // The content width leaves out the node's own scale, so the marker's offset is the shown
        // share of the full width, not of the scaled one.
        EXPECT_FLOAT_EQ(marker->getPositionX(), percent->getPositionX() + c.shown * width) << c.points;
        EXPECT_EQ(marker->getPositionY(), percent->getPositionY());
    }
    // Below stage level 5 (the HUD starts at 1) the highlight is the first stages' one.
    EXPECT_EQ(playing(hud->getWqCoreLayer("ccb_3s1Percent")), "lv8_normal_highlight");
    // Only wave 1 of a stage moves the level. The points update after it then brings the
    // highlight, and 1 of 2 leaves the bar at 0.5 for the check below.
    hud->onWaveStart(5, 1);
    hud->update3s1Info(1, 2);
    EXPECT_EQ(playing(hud->getWqCoreLayer("ccb_3s1Percent")), "normal_highlight");

    // A cleared flag freezes the bar.
    hud->set3s1Flag(false);
    // 0 of 26 would empty the bar. Staying at the 0.5 of the update before shows that this call
    // changed nothing.
    hud->update3s1Info(0, 26);
    EXPECT_FLOAT_EQ(percent->getScaleX(), 0.5f);
}

TEST_F(InGameViewTest, OnlyTheFirstWaveOfAStageChangesTheLevelLabels) {
    InGameView* hud = showHud();
    ASSERT_NE(hud, nullptr);
    // The wording of the stage label follows the user group, so the group is set before the wave
    // start that writes the label.
    DataManager::getInstance()->setUsrGroup(1);
    hud->onWaveStart(9, 1);
    EXPECT_EQ(hud->getLabel("label_levelId")->getString(), "9");
    EXPECT_EQ(hud->getLabel("label_levelInfo")->getString(), "LEVEL");
    EXPECT_EQ(playing(hud), "in");
    EXPECT_EQ(playing(hud->getWqCoreLayer("ccb_3s1Percent")), "normal");
    EXPECT_EQ(playing(hud->getWqCoreLayer("ccb_levelPercent")), "normal");

    // Puts the HUD into an animation that a stage start would replace with "in". Finding "out"
    // afterwards shows that wave 2 replayed nothing.
    hud->playAnimation("out");
    hud->onWaveStart(10, 2);
    EXPECT_EQ(hud->getLevelId(), 9);
    EXPECT_EQ(hud->getLabel("label_levelId")->getString(), "9");
    EXPECT_EQ(playing(hud), "out");

    DataManager::getInstance()->setUsrGroup(2);
    // Going from stage 9 back to 2 falls below 5 again, so the bar must return to its lv8
    // animation.
    hud->onWaveStart(2, 1);
    EXPECT_EQ(hud->getLabel("label_levelInfo")->getString(), "level");
    EXPECT_EQ(playing(hud->getWqCoreLayer("ccb_3s1Percent")), "lv8_normal");
}

TEST_F(InGameViewTest, TheKillBarShowsTheStageShareAndNoMarkerBelowThirty) {
    InGameView* hud = showHud();
    ASSERT_NE(hud, nullptr);
    engine::Node* percent = part(hud, "ccb_levelPercent", "node_percent");
    engine::Node* marker = part(hud, "ccb_levelPercent", "node_pos");
    ASSERT_NE(percent, nullptr);
    ASSERT_NE(marker, nullptr);

    // After the coins come destroyed and total for the wave, then destroyed and total for the
    // stage. The label takes 3/7 and the bar 5 / 20 = 0.25.
    hud->updateInfo(120, 3, 7, 5, 20);
    EXPECT_EQ(hud->getLabel("label_enemyNum")->getString(), "3/7");
    EXPECT_EQ(hud->getLabel("label_coinNum")->getString(), "120");
    EXPECT_FLOAT_EQ(percent->getScaleX(), 0.25f);
    EXPECT_FLOAT_EQ(marker->getPositionX(),
                    percent->getPositionX() + 0.25f * percent->getContentSize().width);
    // The ratio runs from 0 to 1 and the marker shows from 30 on: it stays hidden, even with
    // every enemy of the stage destroyed.
    EXPECT_FALSE(marker->isVisible());
    hud->updateInfo(0, 20, 20, 20, 20);
    EXPECT_FLOAT_EQ(percent->getScaleX(), 1.0f);
    EXPECT_FALSE(marker->isVisible());

    // A stage of boss or bonus waves only counts no enemies: no progress.
    hud->updateInfo(0, 0, 0, 0, 0);
    // 0 / 0 would give NaN, which equals nothing, so this holds only if an empty stage yields a
    // plain 0.
    EXPECT_EQ(percent->getScaleX(), 0.0f);
    EXPECT_FALSE(marker->isVisible());
}

TEST_F(InGameViewTest, TheStartViewContinuesOnceAndTakesEveryTouch) {
    auto* view = dynamic_cast<InGameStartView*>(show("inGame_start"));
    ASSERT_NE(view, nullptr);
    for (const char* member : {"colorback", "label_level", "label_waveNormal", "sprite_new"})
        EXPECT_NE(view->getNode(member), nullptr) << member;
    EXPECT_GT(view->getAnimationTime("normal"), 0.0f);
    EXPECT_GT(view->getAnimationTime("normal_out"), 0.0f);
    ASSERT_TRUE(view->onResolveQORCCControlSelector(view, "onClickBtn"));

    int continued = 0;
    view->_onContinue = [&](engine::Ref*, int event) {
        ++continued;
        EXPECT_EQ(event, 32);
    };
    ASSERT_TRUE(apptest::press(view, "onClickBtn"));
    // The result is left unasserted: what counts is that the continue callback does not run a
    // second time.
    apptest::press(view, "onClickBtn");
    EXPECT_EQ(continued, 1);
    EXPECT_TRUE(view->isClicked());

    // A touch anywhere is claimed by the background and reaches nothing below the view.
    auto* below = engine::EventListenerTouchOneByOne::create();
    int reached = 0;
    below->onTouchBegan = [&](engine::Touch*, engine::Event*) {
        ++reached;
        return true;
    };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithFixedPriority(below, 10);
    engine::TouchInput::deliver(engine::TouchPhase::Began, {engine::TouchPoint{1, engine::Vec2(320, 640)}});
    engine::TouchInput::deliver(engine::TouchPhase::Ended, {engine::TouchPoint{1, engine::Vec2(320, 640)}});
    EXPECT_EQ(reached, 0);
    // The listener's callback holds a reference to the local counter, so it must leave the
    // dispatcher before this function returns.
    engine::Director::getInstance()->getEventDispatcher()->removeEventListener(below);
}

// A start button the player cannot reach is not pressed: the press fails and says why.
TEST_F(InGameViewTest, AStartButtonOutOfTheFingersReachTakesNoPress) {
    // Each block changes one thing that keeps the finger from the button, and why is a piece of
    // the message the press must then report.
    const struct {
        const char* name;
        std::function<void(InGameStartView*, engine::Control*)> block;
        const char* why;
    } cases[] = {
        {"hidden", [](InGameStartView*, engine::Control* b) { b->setVisible(false); }, "is hidden"},
        {"in a hidden view", [](InGameStartView* v, engine::Control*) { v->setVisible(false); },
         "sits in a hidden parent"},
        {"disabled", [](InGameStartView*, engine::Control* b) { b->setEnabled(false); }, "is disabled"},
        {"under its background",
         [](InGameStartView* v, engine::Control*) { v->getNode("colorback")->setLocalZOrder(100); },
         "did not take the touch"},
        {"off the screen", [](InGameStartView* v, engine::Control*) { v->setPositionY(2000); },
         "off the screen"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* view = dynamic_cast<InGameStartView*>(show("inGame_start"));
        ASSERT_NE(view, nullptr);
        auto* button = dynamic_cast<engine::Control*>(apptest::boundControl(view, "onClickBtn"));
        ASSERT_NE(button, nullptr);
        int continued = 0;
        view->_onContinue = [&continued](engine::Ref*, int) { ++continued; };
        c.block(view, button);
        // Holds only if the press raises exactly one nonfatal failure whose text contains c.why.
        // That expected failure does not count against the test.
        EXPECT_NONFATAL_FAILURE(apptest::press(view, "onClickBtn"), c.why);
        EXPECT_EQ(continued, 0);
        // Takes the blocked view off the scene before the next case shows its own.
        view->removeFromParent();
    }
}

} // namespace
