#pragma once
// Particle node tests: a fresh director with a 640 x 1280 view and a running scene, the
// render recorder's frames, and nodes whose emission and shape are switched off unless a test
// wants them, so that what a test sees comes from the particles it made.

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "platform/engine/support/EngineFixture.h"
#include "particles/ParticleSystemManager.h"
#include "particles/QParticleSystem.h"

namespace particletest {

using enginetest::kFrame;

// A blank texture of the given pixel size.
inline engine::Texture2D* makeTexture(int width, int height, bool premultiplied = true) {
    std::vector<uint8_t> rgba(static_cast<size_t>(width) * static_cast<size_t>(height) * 4, 255);
    auto* texture = new engine::Texture2D();
    texture->initWithData(rgba.data(), rgba.size(), width, height, premultiplied);
    texture->setPath("particle.png");
    texture->autorelease();
    return texture;
}

class ParticleNodeTest : public enginetest::RunningSceneTest {
protected:
    void TearDown() override {
        RunningSceneTest::TearDown();
        engine::TextureCache::getInstance()->reset();
    }

    // One frame; the commands it recorded.
    const std::vector<engine::RecordedCommand>& frame() {
        steps(1);
        return director->getRenderer()->getRecordedCommands();
    }
    const engine::FrameStats& stats() const { return director->getRenderer()->getLastFrameStats(); }

    // A node not on the stage, with nothing that emits or places on its own.
    static QLP::QParticleSystem* quietNode() {
        QLP::QParticleSystem* node = QLP::QParticleSystem::create();
        node->GetEmissionModule().enabled = false;
        node->GetShapeModule().enabled = false;
        return node;
    }

    // Appends a particle at position moving with velocity, living lifetime seconds.
    static void addParticle(QLP::QParticleSystem* node, const engine::Vec3& position,
                            const engine::Vec3& velocity = engine::Vec3(0, 0, 0), float lifetime = 10) {
        QLP::ParticleSystemParticle p;
        p.position = position;
        p.velocity = velocity;
        p.lifetime = p.startLifetime = lifetime;
        node->GetParticles().AddParticle(&p);
    }

    // A node on the stage drawn through a material file of one pass with the given program;
    // extra lines follow the program line.
    QLP::QParticleSystem* materialNode(const std::string& name, const std::string& program,
                                       const std::string& extra = "") {
        const std::string path = testing::TempDir() + name + ".material";
        std::ofstream(path) << "technique t\npass\nprogram " << program << "\n" << extra;
        QLP::QParticleSystem* node = quietNode();
        scene->addChild(node);
        node->setUseMaterialFile(true);
        node->setMaterialFile(path);
        return node;
    }

    static QLP::ParticleSystemManager& manager() { return QLP::ParticleSystemManager::Get(); }
};

} // namespace particletest
