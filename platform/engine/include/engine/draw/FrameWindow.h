#pragma once
// A real window for the drawn frames (library engine_draw, SDL2), where a display is there:
// each frame shown at the design resolution scaled to fit the window (letterboxed), the mouse
// played as the finger (press, drag, release become touch down, move and up, in the frame's
// pixels) and Escape as the back key.

#include <string>
#include <vector>

#include "engine/Image.h"
#include "engine/Math.h"

namespace engine {

class FrameWindow {
public:
    struct Event {
        enum class Kind { TOUCH_DOWN, TOUCH_MOVE, TOUCH_UP, BACK, CLOSE };
        Kind kind = Kind::CLOSE;
        float x = 0, y = 0; // frame pixels from the top-left (touches)
    };

    static FrameWindow* getInstance();

    // Opens a window for frames of that size; false with the reason (no display, most often).
    bool open(const std::string& title, int frameWidth, int frameHeight, std::string* error);
    void close();
    bool isOpen() const { return _window != nullptr; }

    // Shows a frame (RGBA rows from the top), scaled to fit.
    void show(const Image::Pixels& frame);
    // What the person did since the last call.
    std::vector<Event> poll();

    // Where a frame of that size sits in a window of that size: scaled to fit, centred.
    static Rect fitted(const Size& frame, const Size& window);
    // A window point back in frame pixels (clamped to the frame).
    static Vec2 windowToFrame(const Vec2& point, const Size& frame, const Size& window);

private:
    FrameWindow() = default;
    Size windowSize() const;

    void* _window = nullptr;   // SDL_Window
    void* _renderer = nullptr; // SDL_Renderer
    void* _texture = nullptr;  // SDL_Texture
    int _frameWidth = 0, _frameHeight = 0;
    bool _pressed = false;
};

} // namespace engine
