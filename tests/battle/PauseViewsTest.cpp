/*
 * Presses the handlers of the pause screen and its quit confirmation and checks what each press
 * leaves behind: the timeline playing, the last sound posted, the saved switch and the number of
 * resumes. Most tests load the view themselves and count its resume callback, while the quit test
 * takes the view that a real battle puts up. Closing takes time: a press starts the "off"
 * timeline, and the callback and the removal follow when it ends. The tests therefore run that
 * timeline's length plus 0.05 s before they look at the result.
 */
#include <gtest/gtest.h>

#include <string>

#include "base/DataManager.h"
#include "battle/GamePauseView.h"
#include "battle/GameQuitView.h"
#include "engine/UserDefault.h"
#include "support/ResultsTest.h"
#include "support/TouchPress.h"
#include "ui/WqClassLoader.h"

namespace {

using apptest::press;
using battletest::ResultsTest;

class PauseViewsTest : public ResultsTest {
protected:
    // The battle's pause screen, or the menus' settings popup of the same class (the one with
    // the plain close button).
    GamePauseView* pauseView(const std::string& file = "outGame_pause") {
        // The cast gives null when the file does not build this class, so each test asserts the
        // view before using it.
        auto* view = dynamic_cast<GamePauseView*>(loadFromCCB(file.c_str(), nullptr));
        if (!view) return nullptr;
        view->setLevel(6);
        view->_onResume = [this] { ++resumes; };
        scene->addChild(view, 999);
        return view;
    }
    // Only compares pointers and never reads through the view, so it may be asked about one that
    // has already been removed.
    bool onScene(const engine::Node* view) const {
        for (engine::Node* child : scene->getChildren())
            if (child == view) return true;
        return false;
    }
    int resumes = 0;
};

TEST_F(PauseViewsTest, TheSwitchesOpenAsSaved) {
    DataManager* data = DataManager::getInstance();
    // Saved before the view is made, since the switches take their state when it opens. The music
    // differs from the other two, so a view that shows all alike would fail.
    data->setUsrEffect(true);
    data->setUsrMusic(false);
    data->setUsrVibrate(true);
    GamePauseView* view = pauseView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(playing(view->getWqCoreLayer("ccb_sfx")), "on");
    EXPECT_EQ(playing(view->getWqCoreLayer("ccb_music")), "off");
    EXPECT_EQ(playing(view->getWqCoreLayer("ccb_vibrate")), "on");
    EXPECT_EQ(playing(view), "on");
    EXPECT_EQ(text(view, "label_level"), "Level 6");
    EXPECT_EQ(posted("btn_setting_open"), 1u);
}

// The switches start on, so the first press turns each one off and a second one turns it on again.
TEST_F(PauseViewsTest, EveryPressTogglesItsSwitchAndSavesIt) {
    GamePauseView* view = pauseView();
    engine::UserDefault* store = engine::UserDefault::getInstance();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(press(view, "onSwitchVibrate"));
    EXPECT_EQ(playing(view->getWqCoreLayer("ccb_vibrate")), "switch_off");
    // The default is the opposite of the expected value, here and below, so a key that was never
    // written fails the check.
    EXPECT_FALSE(store->getBoolForKey("qx_a7", true));
    ASSERT_TRUE(press(view, "onSwitchVibrate"));
    EXPECT_EQ(playing(view->getWqCoreLayer("ccb_vibrate")), "switch_on");
    EXPECT_TRUE(store->getBoolForKey("qx_a7", false));

    ASSERT_TRUE(press(view, "onSwitchMusic"));
    EXPECT_EQ(sound->posts.back(), "MUSIC_PAUSE");
    EXPECT_FALSE(store->getBoolForKey("qx_a8", true));
    ASSERT_TRUE(press(view, "onSwitchMusic"));
    EXPECT_EQ(sound->posts.back(), "MUSIC_RESUME");
    EXPECT_TRUE(store->getBoolForKey("qx_a8", false));

    ASSERT_TRUE(press(view, "onSwitchSound"));
    EXPECT_EQ(sound->posts.back(), "SFX_MUTE");
    EXPECT_FALSE(store->getBoolForKey("qx_a9", true));
}

TEST_F(PauseViewsTest, ResumeAndItsCloseButtonResumeAfterTheClosingTimeline) {
    for (const char* handler : {"onResume", "onCloseResume"}) {
        SCOPED_TRACE(handler);
        // Both handlers share one counter and one scene, so the count starts over for each new
        // view.
        resumes = 0;
        GamePauseView* view = pauseView();
        ASSERT_NE(view, nullptr);
        ASSERT_TRUE(press(view, handler));
        EXPECT_EQ(playing(view), "off");
        EXPECT_EQ(sound->posts.back(), "UI_back");
        EXPECT_EQ(resumes, 0);
        run(view->getAnimationTime("off") + 0.05f);
        EXPECT_EQ(resumes, 1);
        EXPECT_FALSE(onScene(view));
    }
    resumes = 0;
    // The popup's scene has to be in place before pauseView loads it. Its onClose plays the same
    // closing timeline but never calls the resume callback.
    putContentScenes({"outGame_pause_out"});
    GamePauseView* view = pauseView("outGame_pause_out");
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(press(view, "onClose"));
    EXPECT_EQ(sound->posts.back(), "btn_setting_close");
    run(view->getAnimationTime("off") + 0.05f);
    EXPECT_EQ(resumes, 0);
    EXPECT_FALSE(onScene(view));
}

// No takes away just the confirmation, and the same pause view stays on a battle that is still
// paused. Yes acts at once, so nothing has to run before the map is checked.
TEST_F(PauseViewsTest, NoOnTheQuitConfirmationKeepsTheBattlePausedAndYesLeavesForTheMap) {
    LevelManager* director = startResultsBattle();
    director->onPauseButton();
    ASSERT_EQ(director->getState(), BattleState::Pause);
    auto* view = childAt<GamePauseView>(director->getBattleScene(), 999);
    ASSERT_NE(view, nullptr);

    ASSERT_TRUE(press(view, "onBackToMain"));
    EXPECT_EQ(sound->posts.back(), "outGame_quit");
    auto* quit = dynamic_cast<GameQuitView*>(view->getChildByName("outGame_quit"));
    ASSERT_NE(quit, nullptr);
    EXPECT_EQ(text(quit, "label_level"), "Level 1");
    ASSERT_TRUE(press(quit, "onClickBtn2"));
    EXPECT_EQ(posted("btn_quit_no"), 1u);
    run(quit->getAnimationTime("off") + 0.05f);
    // Once the old confirmation is gone its name is free, so the next lookup can only find the new
    // one.
    EXPECT_EQ(view->getChildByName("outGame_quit"), nullptr);
    EXPECT_EQ(childAt<GamePauseView>(director->getBattleScene(), 999), view);
    EXPECT_EQ(director->getState(), BattleState::Pause);
    EXPECT_TRUE(mapViews.empty());

    ASSERT_TRUE(press(view, "onBackToMain"));
    ASSERT_TRUE(press(view->getChildByName("outGame_quit"), "onClickBtn1"));
    EXPECT_EQ(posted("btn_quit_yes"), 1u);
    EXPECT_EQ(mapViews.size(), 1u);
    EXPECT_EQ(eventCount("TA_LevelQuit"), 1u);
}

// The closing confirmation still covers the pause screen: a tap on resume then is taken by
// its background; the first press once it is gone resumes.
TEST_F(PauseViewsTest, AResumeRightAfterNoOnTheQuitConfirmationStillResumes) {
    GamePauseView* view = pauseView();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(press(view, "onBackToMain"));
    auto* quit = dynamic_cast<GameQuitView*>(view->getChildByName("outGame_quit"));
    ASSERT_NE(quit, nullptr);
    // Read before the press, as the confirmation is gone by the time the run ends.
    const float closing = quit->getAnimationTime("off");
    ASSERT_TRUE(press(quit, "onClickBtn2"));
    // A tap at the button's place on the screen, which the confirmation's background can catch.
    // The resume count of 0 after the run shows that it did, and that the tap is not kept for
    // later.
    apptest::tapAt(apptest::centreOf(apptest::boundControl(view, "onResume")));
    run(closing + 0.05f);
    EXPECT_EQ(view->getChildByName("outGame_quit"), nullptr);
    EXPECT_EQ(resumes, 0);
    ASSERT_TRUE(onScene(view));

    ASSERT_TRUE(press(view, "onResume"));
    run(view->getAnimationTime("off") + 0.05f);
    EXPECT_EQ(resumes, 1);
    EXPECT_FALSE(onScene(view));
}

} // namespace
