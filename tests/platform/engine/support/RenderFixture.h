#pragma once
// Render tests: run a scene for one frame and read what the recorder kept.

#include <string>
#include <vector>

#include "support/EngineFixture.h"

namespace enginetest {

// A blank texture of the given pixel size, known to the recorder by its path.
inline engine::Texture2D* makeTexture(int width, int height, bool premultiplied = true,
                                      const std::string& path = "test.png") {
    std::vector<uint8_t> rgba(static_cast<size_t>(width) * static_cast<size_t>(height) * 4, 255);
    auto* texture = new engine::Texture2D();
    texture->initWithData(rgba.data(), rgba.size(), width, height, premultiplied);
    texture->setPath(path);
    texture->autorelease();
    return texture;
}

class RenderTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        director->getRenderer()->reset();
        scene = engine::Scene::create();
        director->runWithScene(scene);
    }
    void TearDown() override {
        EngineTest::TearDown();
        engine::SpriteFrameCache::getInstance()->reset();
        engine::TextureCache::getInstance()->reset();
    }

    // One frame; the commands it recorded.
    const std::vector<engine::RecordedCommand>& frame() {
        steps(1);
        return director->getRenderer()->getRecordedCommands();
    }
    const engine::FrameStats& stats() const { return director->getRenderer()->getLastFrameStats(); }

    engine::Scene* scene = nullptr;
};

// Compares positions to a thousandth of a point (the transforms go through float matrices).
inline void expectPoint(const engine::Vec3& actual, float x, float y) {
    EXPECT_NEAR(actual.x, x, 1e-3f);
    EXPECT_NEAR(actual.y, y, 1e-3f);
}

inline void expectTex(const engine::Tex2F& actual, float u, float v) {
    EXPECT_NEAR(actual.u, u, 1e-5f);
    EXPECT_NEAR(actual.v, v, 1e-5f);
}

} // namespace enginetest
