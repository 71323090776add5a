// The window's placing of frames: scaled to fit and centred, and mouse points taken back into
// the frame's pixels (what the touches are given).
#include <gtest/gtest.h>

#include "engine/draw/FrameWindow.h"

using engine::FrameWindow;
using engine::Rect;
using engine::Size;
using engine::Vec2;

TEST(FrameWindow, FramesAreScaledToFitAndCentred) {
    struct Row {
        const char* name;
        Size window;
        Rect shown;
    } rows[] = {
        {"the frame's own size", Size(640, 1280), Rect(0, 0, 640, 1280)},
        {"half the size", Size(320, 640), Rect(0, 0, 320, 640)},
        {"wider: bars left and right", Size(800, 800), Rect(200, 0, 400, 800)},
        {"taller: bars above and below", Size(320, 1000), Rect(0, 180, 320, 640)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const Rect shown = FrameWindow::fitted(Size(640, 1280), row.window);
        EXPECT_FLOAT_EQ(shown.getMinX(), row.shown.getMinX());
        EXPECT_FLOAT_EQ(shown.getMinY(), row.shown.getMinY());
        EXPECT_FLOAT_EQ(shown.size.width, row.shown.size.width);
        EXPECT_FLOAT_EQ(shown.size.height, row.shown.size.height);
    }
}

TEST(FrameWindow, MousePointsBecomeFramePixels) {
    const Size frame(640, 1280), window(800, 800); // shown at (200, 0), 400 x 800
    struct Row {
        const char* name;
        Vec2 mouse, inFrame;
    } rows[] = {
        {"top-left corner", Vec2(200, 0), Vec2(0, 0)},
        {"centre", Vec2(400, 400), Vec2(320, 640)},
        {"near the bottom", Vec2(300, 790), Vec2(160, 1264)},
        {"left of the frame: clamped", Vec2(50, 400), Vec2(0, 640)},
        {"below the window: clamped", Vec2(400, 900), Vec2(320, 1280)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const Vec2 p = FrameWindow::windowToFrame(row.mouse, frame, window);
        EXPECT_FLOAT_EQ(p.x, row.inFrame.x);
        EXPECT_FLOAT_EQ(p.y, row.inFrame.y);
    }
}
