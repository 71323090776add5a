/*
 * Plays an overlay of four button-driven steps by real touches and checks when each button may be
 * used. The fixture compiles a scene and shows it, then time is run forward past the end of a
 * timeline and the control bound to the next handler is tapped. What happened is read from the
 * buttons' enabled state, the running timeline's name, the busy flag, the posted click sounds and
 * the completion callback. The first scene is the sample one, the last a built one that lacks some
 * of the timelines.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "battle/inGameSelectTechView.h"
#include "engine/Control.h"
#include "support/BattleTest.h"
#include "support/TouchPress.h"

namespace {

using apptest::press;
using battletest::BattleTest;

class inGameSelectTechViewTest : public BattleTest {
protected:
    // In step order: the last test pairs entry i with the handler at the same index, so the two
    // lists must keep the same order.
    static constexpr const char* kButtons[] = {"btn_next_1", "btn_next_2", "btn_confirm", "btn_start"};

    // Null when the shown scene's root is of another class, so callers assert on the result before
    // using it.
    inGameSelectTechView* openSample() {
        putContentScenes({"inGame_3s1_tech"});
        return dynamic_cast<inGameSelectTechView*>(show("inGame_3s1_tech"));
    }
    // A missing node, or one that is not a control, also counts as not enabled. A false result
    // proves little until the same name has returned true later in the test.
    static bool enabled(inGameSelectTechView* view, const char* name) {
        auto* button = dynamic_cast<engine::Control*>(view->getNode(name));
        return button && button->isEnabled();
    }
    // A 120 x 100 button of that member name at (x, 640) whose release runs the handler.
    static std::string boundButton(const std::string& member, const std::string& handler, int x) {
        return R"({"className": "CCControlButton", "memberVarAssignmentType": 1, "memberVarAssignmentName": ")" +
               member + R"(", "properties": [)" +
               R"({"name": "position", "type": "Position", "value": {"position": {"x": )" +
               std::to_string(x) +
               R"(, "y": 640}}}, {"name": "preferedSize", "type": "Size", "value": {"size": {"width": 120, )" +
               R"("height": 100}}}, {"name": "ccControl", "type": "BlockControl", "value": {"block_control": )" +
               R"({"selectorName": ")" + handler + R"(", "selectorTarget": 1, "controlEvents": 32}}}]})";
    }
    // Counts since the fixture was set up, not since the last call, so expected values add up over
    // a test.
    size_t clicks() const {
        return static_cast<size_t>(std::count(sound->posts.begin(), sound->posts.end(), "btn_level"));
    }
};

TEST_F(inGameSelectTechViewTest, OnlyItsFourStepsBind) {
    // No scene is needed, as the handler names are resolved on a bare view. The first timeline has
    // no handler because it starts when the overlay is shown.
    auto* view = inGameSelectTechView::create();
    for (const char* name : {"OnShowAnim2", "OnShowAnim3", "OnShowAnim4", "OnShowAnimOut"})
        EXPECT_TRUE(view->onResolveQORCCControlSelector(view, name)) << name;
    for (const char* name : {"OnShowAnim1", "OnClickCCBButton", "OnClickButton"})
        EXPECT_FALSE(view->onResolveQORCCControlSelector(view, name)) << name;
}

TEST_F(inGameSelectTechViewTest, EachButtonWaitsForTheTimelineBeforeItAndTheLastStepCompletesOnce) {
    inGameSelectTechView* view = openSample();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(playing(view), "anim_1");
    for (const char* name : kButtons)
        EXPECT_FALSE(enabled(view, name)) << name;
    // Stops 0.05 s before the end of the timeline; the 0.1 s that follows ends 0.05 s after it, so
    // the moment of enabling is bracketed.
    run(view->getAnimationTime("anim_1") - 0.05f);
    EXPECT_FALSE(enabled(view, "btn_next_1"));
    run(0.1f);
    EXPECT_TRUE(enabled(view, "btn_next_1"));

    // Two quick taps play the step once.
    ASSERT_TRUE(apptest::pressTwice(view, "OnShowAnim2"));
    EXPECT_EQ(clicks(), 1u);
    EXPECT_TRUE(view->isBusy());
    EXPECT_EQ(playing(view), "anim_2");
    // The next step's button takes no finger while the step plays.
    EXPECT_FALSE(apptest::canPress(view, "OnShowAnim3"));
    // A raw tap at the control's centre, since the check above has shown that it cannot be pressed
    // in the normal way.
    apptest::tapAt(apptest::centreOf(apptest::boundControl(view, "OnShowAnim3")));
    EXPECT_EQ(clicks(), 1u);
    run(view->getAnimationTime("anim_2") + 0.05f);
    EXPECT_TRUE(enabled(view, "btn_next_2"));
    EXPECT_FALSE(view->isBusy());
    EXPECT_FALSE(enabled(view, "btn_confirm"));

    ASSERT_TRUE(press(view, "OnShowAnim3"));
    run(view->getAnimationTime("anim_3") + 0.05f);
    EXPECT_TRUE(enabled(view, "btn_confirm"));
    ASSERT_TRUE(press(view, "OnShowAnim4"));
    run(view->getAnimationTime("anim_4") + 0.05f);
    EXPECT_TRUE(enabled(view, "btn_start"));

    // Set just before the last step, so the list holds only what that step reports.
    std::vector<float> completions;
    view->_onComplete = [&](float dt) { completions.push_back(dt); };
    ASSERT_TRUE(press(view, "OnShowAnimOut"));
    EXPECT_EQ(playing(view), "anim_out");
    run(view->getAnimationTime("anim_out") - 0.05f);
    EXPECT_TRUE(completions.empty());
    run(0.1f);
    ASSERT_EQ(completions.size(), 1u);
    EXPECT_GT(completions[0], 0.0f);
    // The overlay takes no further step: taps where its buttons were do nothing.
    EXPECT_TRUE(view->isBusy());
    for (const char* handler : {"OnShowAnimOut", "OnShowAnim2"})
        apptest::tapAt(apptest::centreOf(apptest::boundControl(view, handler)));
    run(1.0f);
    EXPECT_EQ(completions.size(), 1u);
    // One click for each of the four accepted steps; the second quick tap and the taps on blocked
    // buttons added none.
    EXPECT_EQ(clicks(), 4u);
}

TEST_F(inGameSelectTechViewTest, AStepWithoutItsTimelineEnablesTheNextButtonAtTheNextFrame) {
    // The four buttons side by side, each bound to its step.
    const char* steps[] = {"OnShowAnim2", "OnShowAnim3", "OnShowAnim4", "OnShowAnimOut"};
    std::vector<std::string> buttons;
    // Centres are at x = 80, 240, 400 and 560. With a width of 120 that leaves 40 between
    // neighbours, so a tap reaches one button only.
    for (int i = 0; i < 4; ++i)
        buttons.push_back(boundButton(kButtons[i], steps[i], 80 + 160 * i));
    // Only the first two timelines exist, so the step bound to OnShowAnim3 has nothing to play.
    putScene("tech_short",
             apptest::sceneSource("inGameSelectTechView", {{"anim_1", 0.5f}, {"anim_2", 0.5f}}, buttons));
    auto* view = dynamic_cast<inGameSelectTechView*>(show("tech_short"));
    ASSERT_NE(view, nullptr);
    run(0.55f);
    ASSERT_TRUE(press(view, "OnShowAnim2"));
    run(0.55f);
    ASSERT_TRUE(press(view, "OnShowAnim3"));
    // Still busy right after the press: the next button is enabled by the following frame, not
    // inside the handler.
    EXPECT_TRUE(view->isBusy());
    EXPECT_FALSE(enabled(view, "btn_confirm"));
    run(1.0f / 60.0f);
    EXPECT_TRUE(enabled(view, "btn_confirm"));
    EXPECT_FALSE(view->isBusy());
}

} // namespace
