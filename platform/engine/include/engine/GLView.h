#pragma once
// The GL view of a headless surface: a frame (window) size in pixels and a design resolution.

#include <string>

#include "engine/Math.h"
#include "engine/Ref.h"

namespace engine {

enum class ResolutionPolicy {
    EXACT_FIT,
    NO_BORDER,
    SHOW_ALL,
    FIXED_HEIGHT,
    FIXED_WIDTH, // the design width is kept; the visible height follows the window's aspect
    UNKNOWN,
};

struct GLContextAttrs {
    int redBits = 8, greenBits = 8, blueBits = 8, alphaBits = 8;
    int depthBits = 24, stencilBits = 8;
    int multisamplingCount = 0;
};

class GLView : public Ref {
public:
    static GLView* create(const std::string& viewName);
    static GLView* createWithRect(const std::string& viewName, const Rect& rect);

    const std::string& getViewName() const { return _viewName; }

    void setFrameSize(float width, float height);
    const Size& getFrameSize() const { return _frameSize; }

    void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
    const Size& getDesignResolutionSize() const { return _designSize; }
    ResolutionPolicy getResolutionPolicy() const { return _policy; }

    Size getWinSize() const { return _screenSize; } // the design size after the policy
    Size getVisibleSize() const;
    Vec2 getVisibleOrigin() const;
    float getScaleX() const { return _scaleX; }
    float getScaleY() const { return _scaleY; }

    static void setGLContextAttrs(const GLContextAttrs& attrs);
    static GLContextAttrs getGLContextAttrs();

private:
    GLView() = default;
    void updateDesignResolution();
    std::string _viewName;
    Size _frameSize{640, 1280};
    Size _designSize{640, 1280};
    Size _screenSize{640, 1280}; // the design size after the policy
    ResolutionPolicy _policy = ResolutionPolicy::UNKNOWN;
    float _scaleX = 1, _scaleY = 1;
};

} // namespace engine
