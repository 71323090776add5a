#pragma once
// Particle-node tests: a resource root of their own, a running scene on a 640 x 1280 view, the
// particle switches and the count factor put back afterwards, and a fixed C-library seed.

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "base/EngineConfig.h"
#include "base/VktParticleSystemQuad.h"
#include "engine/engine.h"
#include "support/ResourceRootTest.h"

namespace apptest {

constexpr float kFrame = 1.0f / 60.0f;

class VktParticleTest : public ResourceRootTest {
protected:
    void SetUp() override {
        ResourceRootTest::SetUp();
        _opacity = EngineConfig::getParticleOpacity();
        _optimize = EngineConfig::isParticleUpdateOptimize();
        _emitRate = EngineConfig::isSceneParticleUseEmitrate();
        _visibleReset = EngineConfig::getParticleVisibleReset();
        director = engine::Director::getInstance();
        auto* view = engine::GLView::create("particles");
        view->setFrameSize(640, 1280);
        view->setDesignResolutionSize(640, 1280, engine::ResolutionPolicy::FIXED_WIDTH);
        director->setOpenGLView(view);
        director->getRenderer()->reset();
        scene = engine::Scene::create();
        director->runWithScene(scene);
        srand48(7);
    }

    void TearDown() override {
        EngineConfig::setParticleOpacity(_opacity);
        EngineConfig::setParticleUpdateOptimize(_optimize);
        EngineConfig::setSceneParticleUseEmitrate(_emitRate);
        EngineConfig::setParticleVisibleReset(_visibleReset);
        VktParticleSystem::setTotalParticleCountFactor(1);
        ResourceRootTest::TearDown();
    }

    void steps(int n, float dt = kFrame) {
        for (int i = 0; i < n; ++i)
            director->step(dt);
    }

    // One frame; the commands it recorded.
    const std::vector<engine::RecordedCommand>& frame() {
        steps(1);
        return director->getRenderer()->getRecordedCommands();
    }

    // A blank texture of the given pixel size, known to the recorder by its path.
    static engine::Texture2D* makeTexture(int width, int height, bool premultiplied = true,
                                          const std::string& path = "spark.png") {
        std::vector<uint8_t> rgba(static_cast<size_t>(width) * static_cast<size_t>(height) * 4, 255);
        auto* texture = new engine::Texture2D();
        texture->initWithData(rgba.data(), rgba.size(), width, height, premultiplied);
        texture->setPath(path);
        texture->autorelease();
        return texture;
    }

    // A long-lived emitter on stage (it enters at the next step): rate particles a second, each
    // living 10 s, white, size 4, emitting forever.
    VktParticleSystemQuad* emitter(int capacity, float rate) {
        auto* system = VktParticleSystemQuad::createWithTotalParticles(capacity);
        system->setTexture(makeTexture(8, 8));
        system->setLife(10);
        system->setStartSize(4);
        system->setEndSize(VktParticleSystem::START_SIZE_EQUAL_TO_END_SIZE);
        system->setStartColor(engine::Color4F(1, 1, 1, 1));
        system->setEndColor(engine::Color4F(1, 1, 1, 1));
        system->setEmissionRate(rate);
        system->setDuration(VktParticleSystem::DURATION_INFINITY);
        scene->addChild(system);
        return system;
    }

    // A fixture file of this folder's support/particles.
    static std::string fixture(const std::string& name) {
        std::ifstream in(std::string(MERIVAND_SOURCE_DIR) + "/tests/support/particles/" + name,
                         std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }

    engine::Director* director = nullptr;
    engine::Scene* scene = nullptr;

private:
    bool _opacity = false, _optimize = false, _emitRate = false, _visibleReset = false;
};

} // namespace apptest
