#include <string>

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "scene/NodeLoaderLibrary.h"
#include "screens/DownBarView.h"
#include "screens/UnLockView.h"

namespace {

TEST(UnLockView, TheEndOfAnUnlockTimelineCallsOnClick) {
    UnLockView* view = UnLockView::create();
    ASSERT_NE(view, nullptr);
    int clicks = 0;
    view->_onClick = [&] { ++clicks; };
    for (const char* name : {"unlock_shop", "unlock_equip", "unlock_talent"})
        view->completedAnimationSequenceNamed(name);
    EXPECT_EQ(clicks, 3);
    view->completedAnimationSequenceNamed("idle");
    view->completedAnimationSequenceNamed(nullptr);
    EXPECT_EQ(clicks, 3);
}

TEST(UnLockView, OnClickStartsAsAFunctionThatDoesNothing) {
    UnLockView* view = UnLockView::create();
    ASSERT_TRUE(view->_onClick);
    view->completedAnimationSequenceNamed("unlock_shop");
    view->_onClick = nullptr; // cleared by its owner: the end of the timeline is harmless
    view->completedAnimationSequenceNamed("unlock_shop");
}

TEST(ScreenLayers, AMissingSceneFileGivesNoScreen) {
    engine::LogCapture logs;
    engine::FileUtils::getInstance()->reset();
    engine::FileUtils::getInstance()->setDefaultResourceRootPath("/nonexistent-merivand-root/");
    EXPECT_EQ(DownBarView::Layer(), nullptr);
    EXPECT_EQ(UnLockView::Layer(), nullptr);
    engine::FileUtils::getInstance()->reset();
    NodeLoaderLibrary::destroyInstance();
}

} // namespace
