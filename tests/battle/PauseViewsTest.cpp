#include <gtest/gtest.h>

#include <string>

#include "base/DataManager.h"
#include "battle/GamePauseView.h"
#include "battle/GameQuitView.h"
#include "engine/UserDefault.h"
#include "support/ResultsTest.h"
#include "ui/WqClassLoader.h"

namespace {

using battletest::ResultsTest;

class PauseViewsTest : public ResultsTest {
protected:
    GamePauseView* pauseView() {
        auto* view = dynamic_cast<GamePauseView*>(loadFromCCB("outGame_pause", nullptr));
        if (!view) return nullptr;
        view->setLevel(6);
        view->_onResume = [this] { ++resumes; };
        scene->addChild(view, 999);
        return view;
    }
    bool onScene(const engine::Node* view) const {
        for (engine::Node* child : scene->getChildren())
            if (child == view) return true;
        return false;
    }
    int resumes = 0;
};

TEST_F(PauseViewsTest, TheSwitchesOpenAsSaved) {
    DataManager* data = DataManager::getInstance();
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

TEST_F(PauseViewsTest, EveryPressTogglesItsSwitchAndSavesIt) {
    GamePauseView* view = pauseView();
    engine::UserDefault* store = engine::UserDefault::getInstance();
    view->onSwitchVibrate(nullptr, 0);
    EXPECT_EQ(playing(view->getWqCoreLayer("ccb_vibrate")), "switch_off");
    EXPECT_FALSE(store->getBoolForKey("qx_a7", true));
    view->onSwitchVibrate(nullptr, 0);
    EXPECT_EQ(playing(view->getWqCoreLayer("ccb_vibrate")), "switch_on");
    EXPECT_TRUE(store->getBoolForKey("qx_a7", false));

    view->onSwitchMusic(nullptr, 0);
    EXPECT_EQ(sound->posts.back(), "MUSIC_PAUSE");
    EXPECT_FALSE(store->getBoolForKey("qx_a8", true));
    view->onSwitchMusic(nullptr, 0);
    EXPECT_EQ(sound->posts.back(), "MUSIC_RESUME");
    EXPECT_TRUE(store->getBoolForKey("qx_a8", false));

    view->onSwitchSound(nullptr, 0);
    EXPECT_EQ(sound->posts.back(), "SFX_MUTE");
    EXPECT_FALSE(store->getBoolForKey("qx_a9", true));
}

TEST_F(PauseViewsTest, ResumeAndItsCloseButtonResumeAfterTheClosingTimeline) {
    for (const char* handler : {"onResume", "onCloseResume"}) {
        SCOPED_TRACE(handler);
        resumes = 0;
        GamePauseView* view = pauseView();
        QORControlHandler press = view->onResolveQORCCControlSelector(view, handler);
        ASSERT_TRUE(press);
        press(nullptr, 32);
        EXPECT_EQ(playing(view), "off");
        EXPECT_EQ(sound->posts.back(), "UI_back");
        EXPECT_EQ(resumes, 0);
        run(view->getAnimationTime("off") + 0.05f);
        EXPECT_EQ(resumes, 1);
        EXPECT_FALSE(onScene(view));
    }
    resumes = 0;
    GamePauseView* view = pauseView();
    view->onClose(nullptr, 0);
    EXPECT_EQ(sound->posts.back(), "btn_setting_close");
    run(view->getAnimationTime("off") + 0.05f);
    EXPECT_EQ(resumes, 0);
    EXPECT_FALSE(onScene(view));
}

TEST_F(PauseViewsTest, NoOnTheQuitConfirmationKeepsTheBattlePausedAndYesLeavesForTheMap) {
    LevelManager* director = startResultsBattle();
    director->onPauseButton();
    ASSERT_EQ(director->getState(), BattleState::Pause);
    auto* view = childAt<GamePauseView>(director->getBattleScene(), 999);
    ASSERT_NE(view, nullptr);

    view->onBackToMain(nullptr, 0);
    EXPECT_EQ(sound->posts.back(), "outGame_quit");
    auto* quit = dynamic_cast<GameQuitView*>(view->getChildByName("outGame_quit"));
    ASSERT_NE(quit, nullptr);
    EXPECT_EQ(text(quit, "label_level"), "Level 1");
    quit->onClickBtn2(nullptr, 0);
    EXPECT_EQ(posted("btn_quit_no"), 1u);
    run(quit->getAnimationTime("off") + 0.05f);
    EXPECT_EQ(view->getChildByName("outGame_quit"), nullptr);
    EXPECT_EQ(childAt<GamePauseView>(director->getBattleScene(), 999), view);
    EXPECT_EQ(director->getState(), BattleState::Pause);
    EXPECT_TRUE(mapViews.empty());

    view->onBackToMain(nullptr, 0);
    dynamic_cast<GameQuitView*>(view->getChildByName("outGame_quit"))->onClickBtn1(nullptr, 0);
    EXPECT_EQ(posted("btn_quit_yes"), 1u);
    EXPECT_EQ(mapViews.size(), 1u);
    EXPECT_EQ(eventCount("TA_LevelQuit"), 1u);
}

TEST_F(PauseViewsTest, AResumeRightAfterNoOnTheQuitConfirmationStillResumes) {
    GamePauseView* view = pauseView();
    view->onBackToMain(nullptr, 0);
    auto* quit = dynamic_cast<GameQuitView*>(view->getChildByName("outGame_quit"));
    ASSERT_NE(quit, nullptr);
    quit->onClickBtn2(nullptr, 0);
    view->onResume(nullptr, 0);
    run(view->getAnimationTime("off") + 0.05f);
    EXPECT_EQ(resumes, 1);
    EXPECT_FALSE(onScene(view));
}

} // namespace
