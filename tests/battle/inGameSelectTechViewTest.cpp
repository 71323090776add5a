#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "battle/inGameSelectTechView.h"
#include "engine/Control.h"
#include "support/BattleTest.h"

namespace {

using battletest::BattleTest;

class inGameSelectTechViewTest : public BattleTest {
protected:
    static constexpr const char* kButtons[] = {"btn_next_1", "btn_next_2", "btn_confirm", "btn_start"};

    inGameSelectTechView* openSample() {
        putContentScenes({"inGame_3s1_tech"});
        return dynamic_cast<inGameSelectTechView*>(show("inGame_3s1_tech"));
    }
    static bool enabled(inGameSelectTechView* view, const char* name) {
        auto* button = dynamic_cast<engine::Control*>(view->getNode(name));
        return button && button->isEnabled();
    }
    size_t clicks() const {
        return static_cast<size_t>(std::count(sound->posts.begin(), sound->posts.end(), "btn_level"));
    }
};

TEST_F(inGameSelectTechViewTest, OnlyItsFourStepsBind) {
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
    run(view->getAnimationTime("anim_1") - 0.05f);
    EXPECT_FALSE(enabled(view, "btn_next_1"));
    run(0.1f);
    EXPECT_TRUE(enabled(view, "btn_next_1"));

    // Two quick taps play the step once.
    view->OnShowAnim2(nullptr, 32);
    view->OnShowAnim2(nullptr, 32);
    EXPECT_EQ(clicks(), 1u);
    EXPECT_TRUE(view->isBusy());
    EXPECT_EQ(playing(view), "anim_2");
    view->OnShowAnim3(nullptr, 32); // busy: nothing
    EXPECT_EQ(clicks(), 1u);
    run(view->getAnimationTime("anim_2") + 0.05f);
    EXPECT_TRUE(enabled(view, "btn_next_2"));
    EXPECT_FALSE(view->isBusy());
    EXPECT_FALSE(enabled(view, "btn_confirm"));

    view->OnShowAnim3(nullptr, 32);
    run(view->getAnimationTime("anim_3") + 0.05f);
    EXPECT_TRUE(enabled(view, "btn_confirm"));
    view->OnShowAnim4(nullptr, 32);
    run(view->getAnimationTime("anim_4") + 0.05f);
    EXPECT_TRUE(enabled(view, "btn_start"));

    std::vector<float> completions;
    view->_onComplete = [&](float dt) { completions.push_back(dt); };
    view->OnShowAnimOut(nullptr, 32);
    EXPECT_EQ(playing(view), "anim_out");
    run(view->getAnimationTime("anim_out") - 0.05f);
    EXPECT_TRUE(completions.empty());
    run(0.1f);
    ASSERT_EQ(completions.size(), 1u);
    EXPECT_GT(completions[0], 0.0f);
    // The overlay takes no further step.
    EXPECT_TRUE(view->isBusy());
    view->OnShowAnimOut(nullptr, 32);
    view->OnShowAnim2(nullptr, 32);
    run(1.0f);
    EXPECT_EQ(completions.size(), 1u);
    EXPECT_EQ(clicks(), 4u);
}

TEST_F(inGameSelectTechViewTest, AStepWithoutItsTimelineEnablesTheNextButtonAtTheNextFrame) {
    std::vector<std::string> buttons;
    for (const char* name : kButtons)
        buttons.push_back(apptest::memberNode("CCControlButton", name));
    putScene("tech_short",
             apptest::sceneSource("inGameSelectTechView", {{"anim_1", 0.5f}, {"anim_2", 0.5f}}, buttons));
    auto* view = dynamic_cast<inGameSelectTechView*>(show("tech_short"));
    ASSERT_NE(view, nullptr);
    view->OnShowAnim3(nullptr, 32);
    EXPECT_TRUE(view->isBusy());
    EXPECT_FALSE(enabled(view, "btn_confirm"));
    run(1.0f / 60.0f);
    EXPECT_TRUE(enabled(view, "btn_confirm"));
    EXPECT_FALSE(view->isBusy());
}

} // namespace
