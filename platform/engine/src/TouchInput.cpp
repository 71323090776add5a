/*
 * Passes touches to one replaceable handler and converts points between window pixels and design
 * space. The handler is shared under a mutex; the conversions read the current view each time and
 * return the point unchanged when there is no usable view.
 */
#include "engine/TouchInput.h"

#include <mutex>
#include <utility>

#include "engine/Director.h"
#include "engine/GLView.h"

namespace engine {

namespace {
std::mutex gMutex;
TouchInput::Handler& handler() {
    static TouchInput::Handler h;
    return h;
}

// The part of the window the design space is drawn into; centred, as the resolution policies
// place it (it is larger than the window for the cropping policy).
struct Viewport {
    Vec2 origin;
    float scaleX = 1, scaleY = 1;
    float designHeight = 0;
};

bool viewport(Viewport& out) {
    GLView* view = Director::getInstance()->getOpenGLView();
    if (!view || view->getScaleX() <= 0 || view->getScaleY() <= 0) return false;
    const Size frame = view->getFrameSize();
    const Size win = view->getWinSize();
    out.scaleX = view->getScaleX();
    out.scaleY = view->getScaleY();
    // A 400 by 200 design at scale 2 in an 800 by 600 window gets origin (0, 100). Cropping makes
    // an origin negative.
    out.origin =
        Vec2((frame.width - win.width * out.scaleX) / 2, (frame.height - win.height * out.scaleY) / 2);
    out.designHeight = win.height;
    return true;
}
} // namespace

TouchInput::Handler TouchInput::setHandler(Handler next) {
    std::lock_guard<std::mutex> lock(gMutex);
    Handler previous = std::move(handler());
    handler() = std::move(next);
    return previous;
}

bool TouchInput::hasHandler() {
    std::lock_guard<std::mutex> lock(gMutex);
    return static_cast<bool>(handler());
}

void TouchInput::deliver(TouchPhase phase, const std::vector<TouchPoint>& touches) {
    if (touches.empty()) return;
    Handler h;
    {
        std::lock_guard<std::mutex> lock(gMutex);
        // Copied so that the call runs unlocked: a handler that calls setHandler would otherwise
        // deadlock on gMutex.
        h = handler();
    }
    if (h) h(phase, touches);
}

Vec2 TouchInput::windowToDesign(const Vec2& pixels) {
    Viewport vp;
    if (!viewport(vp)) return pixels;
    // The y axis flips. With the viewport above, pixel (100, 150) becomes (50, 200 - 50 / 2) =
    // (50, 175).
    return Vec2((pixels.x - vp.origin.x) / vp.scaleX, vp.designHeight - (pixels.y - vp.origin.y) / vp.scaleY);
}

Vec2 TouchInput::designToWindow(const Vec2& point) {
    Viewport vp;
    if (!viewport(vp)) return point;
    return Vec2(vp.origin.x + point.x * vp.scaleX, vp.origin.y + (vp.designHeight - point.y) * vp.scaleY);
}

} // namespace engine
