/*
 * Maps a design resolution onto the real frame size. A policy chooses the scale factors and the
 * logical screen size, which are recomputed when the frame or the design changes, and the visible
 * area follows from them. The GL context attributes are one value shared by all views.
 */
#include "engine/GLView.h"

#include <algorithm>

namespace engine {
namespace {
GLContextAttrs gContextAttrs;
}

GLView* GLView::create(const std::string& viewName) {
    GLView* view = new GLView();
    view->_viewName = viewName;
    view->autorelease();
    return view;
}

GLView* GLView::createWithRect(const std::string& viewName, const Rect& rect) {
    GLView* view = create(viewName);
    view->setFrameSize(rect.size.width, rect.size.height);
    return view;
}

void GLView::setFrameSize(float width, float height) {
    _frameSize = Size(width, height);
    if (_policy != ResolutionPolicy::UNKNOWN) updateDesignResolution();
}

void GLView::setDesignResolutionSize(float width, float height, ResolutionPolicy policy) {
    // Ignoring such sizes keeps updateDesignResolution from dividing by zero.
    if (width <= 0 || height <= 0) return;
    _designSize = Size(width, height);
    _policy = policy;
    updateDesignResolution();
}

void GLView::updateDesignResolution() {
    // For a 1920x1080 frame and a 960x640 design the ratios are 2 and 1.6875. NO_BORDER takes 2
    // and SHOW_ALL 1.6875; FIXED_HEIGHT uses 1.6875 and widens the screen to about 1138,
    // FIXED_WIDTH uses 2 and sets its height to 540.
    _scaleX = _frameSize.width / _designSize.width;
    _scaleY = _frameSize.height / _designSize.height;
    _screenSize = _designSize;
    switch (_policy) {
    case ResolutionPolicy::NO_BORDER:
        _scaleX = _scaleY = std::max(_scaleX, _scaleY);
        break;
    case ResolutionPolicy::SHOW_ALL:
        _scaleX = _scaleY = std::min(_scaleX, _scaleY);
        break;
    case ResolutionPolicy::FIXED_HEIGHT:
        _scaleX = _scaleY;
        _screenSize.width = _frameSize.width / _scaleX;
        break;
    case ResolutionPolicy::FIXED_WIDTH:
        _scaleY = _scaleX;
        _screenSize.height = _frameSize.height / _scaleY;
        break;
    default:
        break;
    }
}

Size GLView::getVisibleSize() const {
    if (_policy == ResolutionPolicy::NO_BORDER)
        return Size(_frameSize.width / _scaleX, _frameSize.height / _scaleY);
    return _screenSize;
}

Vec2 GLView::getVisibleOrigin() const {
    // With a 1920x1080 frame, a 960x640 design and scale 2, 960x540 is visible. The 100 cropped
    // units are split evenly, so the origin is (0, 50).
    if (_policy == ResolutionPolicy::NO_BORDER)
        return Vec2((_screenSize.width - _frameSize.width / _scaleX) / 2,
                    (_screenSize.height - _frameSize.height / _scaleY) / 2);
    return Vec2::ZERO;
}

void GLView::setGLContextAttrs(const GLContextAttrs& attrs) {
    gContextAttrs = attrs;
}
GLContextAttrs GLView::getGLContextAttrs() {
    return gContextAttrs;
}

} // namespace engine
