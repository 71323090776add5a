#pragma once
// Drawing tests: a small scene is built, one frame is stepped, and the drawn frame's pixels
// are read. The view is 160 x 320 pixels showing a 160 x 320 design space, so a design point
// (x, y) is the window pixel (x, 320 - y) counted from the top.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/draw/FrameDrawer.h"
#include "engine/engine.h"

namespace drawtest {

constexpr int kWidth = 160;
constexpr int kHeight = 320;

// A texture made of one colour a quadrant (top-left, top-right, bottom-left, bottom-right of
// the picture), premultiplied as the texture cache's pictures are.
inline engine::Texture2D* quadrantTexture(int size, const engine::Color4B colours[4]) {
    std::vector<uint8_t> rgba(static_cast<size_t>(size) * static_cast<size_t>(size) * 4);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const engine::Color4B& c = colours[(y < size / 2 ? 0 : 2) + (x < size / 2 ? 0 : 1)];
            uint8_t* p =
                &rgba[(static_cast<size_t>(y) * static_cast<size_t>(size) + static_cast<size_t>(x)) * 4];
            p[0] = c.r;
            p[1] = c.g;
            p[2] = c.b;
            p[3] = c.a;
        }
    auto* texture = new engine::Texture2D();
    texture->initWithData(rgba.data(), rgba.size(), size, size, true);
    texture->autorelease();
    return texture;
}

inline engine::Texture2D* solidTexture(int width, int height, const engine::Color4B& colour) {
    std::vector<uint8_t> rgba(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    for (size_t i = 0; i < rgba.size(); i += 4) {
        rgba[i] = colour.r;
        rgba[i + 1] = colour.g;
        rgba[i + 2] = colour.b;
        rgba[i + 3] = colour.a;
    }
    auto* texture = new engine::Texture2D();
    texture->initWithData(rgba.data(), rgba.size(), width, height, true);
    texture->autorelease();
    return texture;
}

// Each channel within the tolerance.
inline ::testing::AssertionResult near(const engine::Color4B& actual, const engine::Color4B& expected,
                                       int tolerance, bool withAlpha = false) {
    const int d[4] = {actual.r - expected.r, actual.g - expected.g, actual.b - expected.b,
                      withAlpha ? actual.a - expected.a : 0};
    for (int v : d)
        if (std::abs(v) > tolerance)
            return ::testing::AssertionFailure()
                   << "(" << int(actual.r) << ", " << int(actual.g) << ", " << int(actual.b) << ", "
                   << int(actual.a) << ") is not (" << int(expected.r) << ", " << int(expected.g) << ", "
                   << int(expected.b) << ", " << int(expected.a) << ") within " << tolerance;
    return ::testing::AssertionSuccess();
}

class DrawTest : public ::testing::Test {
protected:
    void SetUp() override {
        director = engine::Director::getInstance();
        director->reset();
        auto* view = engine::GLView::create("draw");
        view->setFrameSize(kWidth, kHeight);
        view->setDesignResolutionSize(kWidth, kHeight, engine::ResolutionPolicy::FIXED_WIDTH);
        director->setOpenGLView(view);
        drawer = engine::FrameDrawer::getInstance();
        ASSERT_TRUE(drawer->start()) << "no OpenGL ES context (Mesa's EGL and llvmpipe are needed)";
        scene = engine::Scene::create();
        director->runWithScene(scene);
    }
    void TearDown() override {
        drawer->reset();
        director->reset();
        engine::TextureCache::getInstance()->reset();
        engine::GLProgramCache::getInstance()->reset();
        engine::GLProgramState::removeUnusedGLProgramStates();
    }

    // Steps one frame (drawn by the director's hook) and answers its pixels.
    const engine::Image::Pixels& drawOneFrame() {
        director->step(1.0f / 60.0f);
        return drawer->getPixels();
    }
    // The pixel at window pixel (x, y) from the top-left.
    engine::Color4B pixel(int x, int y) { return drawer->getPixel(x, y); }
    // The pixel whose centre is nearest the design point.
    engine::Color4B at(float x, float y) { return drawer->getPixel(int(x), kHeight - 1 - int(y)); }

    engine::Director* director = nullptr;
    engine::FrameDrawer* drawer = nullptr;
    engine::Scene* scene = nullptr;
};

} // namespace drawtest
