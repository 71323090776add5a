/*
 * Checks that the unlock screen completes through its button alone, at most once, and that screens
 * without a scene file come back as null. Buttons are pressed by resolving the handler name on the
 * view and calling the result, so no scene or touch is needed.
 */
#include <string>

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "scene/NodeLoaderLibrary.h"
#include "screens/DownBarView.h"
#include "screens/UnLockView.h"

namespace {

void pressButton(UnLockView* view) {
    QORControlHandler handler = view->onResolveQORCCControlSelector(view, "onClickBtn");
    ASSERT_TRUE(handler);
    handler(view, 32);
}

// The screen completes at its button, once; the end of a timeline completes nothing.
TEST(UnLockView, TheButtonCallsOnClickOnceAndTheTimelinesEndDoesNot) {
    UnLockView* view = UnLockView::create();
    ASSERT_NE(view, nullptr);
    int clicks = 0;
    view->_onClick = [&] { ++clicks; };
    for (const char* name : {"unlock_shop", "unlock_equip", "unlock_talent"})
        view->completedAnimationSequenceNamed(name);
    EXPECT_EQ(clicks, 0);
    // Two presses in a row: the first completes the screen, the second finds it completed.
    pressButton(view);
    pressButton(view);
    EXPECT_EQ(clicks, 1);
}

TEST(UnLockView, OnClickStartsAsAFunctionThatDoesNothing) {
    UnLockView* view = UnLockView::create();
    ASSERT_TRUE(view->_onClick);
    pressButton(view);
    UnLockView* cleared = UnLockView::create();
    cleared->_onClick = nullptr; // cleared by its owner: the button is harmless
    pressButton(cleared);
    EXPECT_TRUE(cleared->getIsCompleted());
}

TEST(ScreenLayers, AMissingSceneFileGivesNoScreen) {
    engine::LogCapture logs;
    engine::FileUtils::getInstance()->reset();
    engine::FileUtils::getInstance()->setDefaultResourceRootPath("/nonexistent-merivand-root/");
    EXPECT_EQ(DownBarView::Layer(), nullptr);
    EXPECT_EQ(UnLockView::Layer(), nullptr);
    // The file lookup and the loader library are shared by the whole process, so both are put back
    // for later tests.
    engine::FileUtils::getInstance()->reset();
    NodeLoaderLibrary::destroyInstance();
}

} // namespace
