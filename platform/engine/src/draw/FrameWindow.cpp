/*
 * Presents finished RGBA frames in a resizable SDL window and turns mouse and keyboard input into
 * events in frame coordinates. open() builds the window, a software renderer and a streaming
 * texture of the frame's size; show() and poll() do nothing without them. Both rely on fitted(),
 * which centres the frame with its proportions kept, so a click maps to the frame point seen under
 * the cursor. _pressed carries a held button from one poll() to the next, and close() undoes
 * open() so that it can be called again.
 */
#include "engine/draw/FrameWindow.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
SDL_Window* asWindow(void* p) {
    return static_cast<SDL_Window*>(p);
}
SDL_Renderer* asRenderer(void* p) {
    return static_cast<SDL_Renderer*>(p);
}
SDL_Texture* asTexture(void* p) {
    return static_cast<SDL_Texture*>(p);
}
} // namespace

FrameWindow* FrameWindow::getInstance() {
    static FrameWindow* window = new FrameWindow(); // lives with the process
    return window;
}

// The smaller ratio wins, so the whole frame shows, with bars on the other axis. A 1280 x 720
// frame in a 1000 x 1000 window scales by 0.78125 to 1000 x 562.5, with 218.75 above and below.
Rect FrameWindow::fitted(const Size& frame, const Size& window) {
    if (frame.width <= 0 || frame.height <= 0 || window.width <= 0 || window.height <= 0) return Rect::ZERO;
    const float scale = std::min(window.width / frame.width, window.height / frame.height);
    const Size shown(frame.width * scale, frame.height * scale);
    return Rect((window.width - shown.width) / 2, (window.height - shown.height) / 2, shown.width,
                shown.height);
}

// The inverse of fitted(). In that same window (500, 500) gives (640, 360), while a point in the
// upper bar gives a negative y that is clamped to 0, so a drag off the picture stays on its edge.
Vec2 FrameWindow::windowToFrame(const Vec2& point, const Size& frame, const Size& window) {
    const Rect shown = fitted(frame, window);
    if (shown.size.width <= 0 || shown.size.height <= 0) return Vec2::ZERO;
    const float x = (point.x - shown.getMinX()) * frame.width / shown.size.width;
    const float y = (point.y - shown.getMinY()) * frame.height / shown.size.height;
    return Vec2(std::clamp(x, 0.0f, frame.width), std::clamp(y, 0.0f, frame.height));
}

bool FrameWindow::open(const std::string& title, int frameWidth, int frameHeight, std::string* error) {
    // A second call keeps the open window; its title and sizes are ignored.
    if (_window) return true;
    // The host's process keeps its own signal handling.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Software presentation only: the frames come from our own GL context, which a second
    // one made current on this thread would displace.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        if (error) *error = SDL_GetError();
        return false;
    }
    // As large as the display allows without passing 90% of it, never above the frame's size.
    float scale = 1;
    SDL_Rect usable;
    // If the bounds cannot be read, scale stays 1. With 1920 x 1040 usable, a 1280 x 1440 frame
    // gets min(1, 1.35, 0.65), a window of 832 x 936.
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0)
        scale = std::min({1.0f, 0.9f * static_cast<float>(usable.w) / static_cast<float>(frameWidth),
                          0.9f * static_cast<float>(usable.h) / static_cast<float>(frameHeight)});
    const int w = std::max(1, static_cast<int>(std::lround(static_cast<float>(frameWidth) * scale)));
    const int h = std::max(1, static_cast<int>(std::lround(static_cast<float>(frameHeight) * scale)));
    SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE) : nullptr;
    SDL_Texture* texture = renderer ? SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ABGR8888,
                                                        SDL_TEXTUREACCESS_STREAMING, frameWidth, frameHeight)
                                    : nullptr;
    // Each step above yields null once an earlier one has failed, so this one test covers all
    // three. The error is copied first because the clean-up calls may replace SDL's message.
    if (!texture) {
        if (error) *error = SDL_GetError();
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    // The frame's alpha must not blend it with the black that show() clears to.
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    _window = window;
    _renderer = renderer;
    _texture = texture;
    _frameWidth = frameWidth;
    _frameHeight = frameHeight;
    _pressed = false;
    return true;
}

void FrameWindow::close() {
    if (!_window) return;
    // The texture goes before its renderer, since destroying a renderer frees its textures too.
    SDL_DestroyTexture(asTexture(_texture));
    SDL_DestroyRenderer(asRenderer(_renderer));
    SDL_DestroyWindow(asWindow(_window));
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    _window = _renderer = _texture = nullptr;
}

// In the window's own units, which mouse events use; on a high-DPI display show() works in output
// pixels instead.
Size FrameWindow::windowSize() const {
    int w = 0, h = 0;
    if (_window) SDL_GetWindowSize(asWindow(_window), &w, &h);
    return Size(static_cast<float>(w), static_cast<float>(h));
}

void FrameWindow::show(const Image::Pixels& frame) {
    // The size must match the texture's exactly, as SDL_UpdateTexture reads _frameHeight rows from
    // the buffer.
    if (!_window || frame.width != _frameWidth || frame.height != _frameHeight || frame.rgba.empty()) return;
    SDL_UpdateTexture(asTexture(_texture), nullptr, frame.rgba.data(), frame.width * 4);
    int ow = 0, oh = 0;
    SDL_GetRendererOutputSize(asRenderer(_renderer), &ow, &oh);
    const Rect shown = fitted(Size(static_cast<float>(_frameWidth), static_cast<float>(_frameHeight)),
                              Size(static_cast<float>(ow), static_cast<float>(oh)));
    const SDL_Rect target = {
        static_cast<int>(std::lround(shown.getMinX())), static_cast<int>(std::lround(shown.getMinY())),
        static_cast<int>(std::lround(shown.size.width)), static_cast<int>(std::lround(shown.size.height))};
    SDL_SetRenderDrawColor(asRenderer(_renderer), 0, 0, 0, 255);
    SDL_RenderClear(asRenderer(_renderer));
    SDL_RenderCopy(asRenderer(_renderer), asTexture(_texture), nullptr, &target);
    SDL_RenderPresent(asRenderer(_renderer));
}

std::vector<FrameWindow::Event> FrameWindow::poll() {
    std::vector<Event> events;
    if (!_window) return events;
    const Size frame(static_cast<float>(_frameWidth), static_cast<float>(_frameHeight));
    // The window size is read for each event, as the window may be resized between them.
    auto touch = [&](Event::Kind kind, int x, int y) {
        const Vec2 at =
            windowToFrame(Vec2(static_cast<float>(x), static_cast<float>(y)), frame, windowSize());
        events.push_back({kind, at.x, at.y});
    };
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
        case SDL_QUIT:
            events.push_back({Event::Kind::CLOSE, 0, 0});
            break;
        case SDL_MOUSEBUTTONDOWN:
            // _pressed pairs the events: a TOUCH_UP or TOUCH_MOVE is reported only after a
            // TOUCH_DOWN, and plain hovering yields nothing.
            if (e.button.button == SDL_BUTTON_LEFT && !_pressed) {
                _pressed = true;
                touch(Event::Kind::TOUCH_DOWN, e.button.x, e.button.y);
            }
            break;
        case SDL_MOUSEMOTION:
            if (_pressed) touch(Event::Kind::TOUCH_MOVE, e.motion.x, e.motion.y);
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.button == SDL_BUTTON_LEFT && _pressed) {
                _pressed = false;
                touch(Event::Kind::TOUCH_UP, e.button.x, e.button.y);
            }
            break;
        case SDL_KEYDOWN:
            // Key repeat is skipped, so holding the key gives one BACK.
            if (e.key.keysym.sym == SDLK_ESCAPE && !e.key.repeat) events.push_back({Event::Kind::BACK, 0, 0});
            break;
        default:
            break;
        }
    }
    return events;
}

} // namespace engine
