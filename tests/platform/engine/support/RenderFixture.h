#pragma once
// Render tests: run a scene for one frame and read what the recorder kept.

#include <vector>

#include "support/EngineFixture.h"

namespace enginetest {

class RenderTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        director->getRenderer()->reset();
        scene = engine::Scene::create();
        director->runWithScene(scene);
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
