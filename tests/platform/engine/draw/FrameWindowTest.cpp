// The window's placing of frames: scaled to fit and centred, and mouse points taken back into
// the frame's pixels (what the touches are given); the mouse and keys as the finger and back key.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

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

namespace {

void pushMouse(Uint32 type, Uint8 button, int x, int y) {
    SDL_Event e = {};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = x;
        e.motion.y = y;
    } else {
        e.button.button = button;
        e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.button.x = x;
        e.button.y = y;
    }
    SDL_PushEvent(&e);
}

void pushKey(SDL_Keycode key, bool repeat) {
    SDL_Event e = {};
    e.type = SDL_KEYDOWN;
    e.key.state = SDL_PRESSED;
    e.key.repeat = repeat ? 1 : 0;
    e.key.keysym.sym = key;
    SDL_PushEvent(&e);
}

} // namespace

TEST(FrameWindow, TheMouseIsTheFingerAndEscapeTheBackKey) {
    // SDL's display-less driver: a real window and event queue, nothing on a screen. A small
    // frame gets a window of its own size, so window points are frame pixels.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    FrameWindow* window = FrameWindow::getInstance();
    std::string error;
    if (!window->open("test", 100, 200, &error)) {
        unsetenv("SDL_VIDEODRIVER");
        GTEST_SKIP() << "SDL has no dummy video driver: " << error;
    }
    window->poll(); // whatever opening the window queued

    pushMouse(SDL_MOUSEMOTION, 0, 5, 5);                    // hovering: no finger
    pushMouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 7, 7); // not the finger's button
    pushMouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 20);
    pushMouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 11, 21); // already down
    pushMouse(SDL_MOUSEMOTION, 0, 30, 40);
    pushMouse(SDL_MOUSEMOTION, 0, 500, 40); // dragged out of the window: held at its edge
    pushMouse(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 7, 7);
    pushMouse(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 50, 60);
    pushMouse(SDL_MOUSEMOTION, 0, 70, 80); // released: no finger
    pushMouse(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 70, 80);
    pushKey(SDLK_ESCAPE, false);
    pushKey(SDLK_ESCAPE, true); // held down: one back
    pushKey(SDLK_a, false);
    const std::vector<FrameWindow::Event> events = window->poll();
    window->close();
    unsetenv("SDL_VIDEODRIVER");

    using Kind = FrameWindow::Event::Kind;
    struct Want {
        Kind kind;
        float x, y;
    } const want[] = {
        {Kind::TOUCH_DOWN, 10, 20}, {Kind::TOUCH_MOVE, 30, 40}, {Kind::TOUCH_MOVE, 100, 40},
        {Kind::TOUCH_UP, 50, 60},   {Kind::BACK, 0, 0},
    };
    ASSERT_EQ(events.size(), std::size(want));
    for (size_t i = 0; i < events.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(events[i].kind, want[i].kind);
        EXPECT_FLOAT_EQ(events[i].x, want[i].x);
        EXPECT_FLOAT_EQ(events[i].y, want[i].y);
    }
}
