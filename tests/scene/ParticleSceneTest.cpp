// The sample particle scene, built by the scene tool and read by the real reader: it plays,
// steps and draws, its rockets burst into sparks and its glow draws through its material.
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "particles/QParticleSystem.h"
#include "scene/NodeLoaderLibrary.h"
#include "scene/QORReader.h"
#include "support/BuiltContentTest.h"

namespace {

using QLP::QParticleSystem;

class ParticleScene : public apptest::BuiltContentTest {
protected:
    // The director is given its view before the scene runs. Frame and design size are both 640 x
    // 1280, so one design unit is one pixel. A first frame is stepped before a test adds anything
    // to the scene.
    void SetUp() override {
        BuiltContentTest::SetUp();
        auto* view = engine::GLView::create("test");
        view->setFrameSize(640, 1280);
        view->setDesignResolutionSize(640, 1280, engine::ResolutionPolicy::FIXED_WIDTH);
        engine::Director::getInstance()->setOpenGLView(view);
        scene = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(scene);
        frame();
    }
    // The sample's root, on the stage.
    engine::Node* load() {
        // The reader is left to the autorelease pool. When the read fails, the null root is
        // returned without being added, for the test to assert on.
        auto* reader = new QORReader(NodeLoaderLibrary::getInstance());
        reader->autorelease();
        engine::Node* root = reader->readNodeGraphFromFile("particles_demo");
        if (root) scene->addChild(root);
        return root;
    }
    // Null when the child at that index is of another class; the index itself has to exist.
    static QParticleSystem* child(engine::Node* root, int index) {
        return dynamic_cast<QParticleSystem*>(root->getChildren().at(static_cast<size_t>(index)));
    }

    engine::Scene* scene = nullptr;
};

} // namespace

TEST_F(ParticleScene, TheSampleReadsPlaysAndDraws) {
    // Capturing starts before the load, because the messages that must be absent would be logged
    // during it.
    engine::LogCapture logs;
    engine::Node* root = load();
    ASSERT_NE(root, nullptr);
    ASSERT_EQ(root->getChildrenCount(), 3);
    QParticleSystem* fountain = child(root, 0);
    QParticleSystem* rockets = child(root, 1);
    QParticleSystem* glow = child(root, 2);
    ASSERT_TRUE(fountain && rockets && glow);
    EXPECT_FALSE(logs.contains("Unexpected property"));
    EXPECT_FALSE(logs.contains("not applied"));

    EXPECT_NE(fountain->getTexture(), nullptr);
    EXPECT_EQ(fountain->GetLengthInSec(), 2);
    EXPECT_TRUE(fountain->getVelocityModuleEnabled());
    EXPECT_EQ(fountain->GetEmissionModule().GetEmissionDataRef().m_BurstCount, 2);
    EXPECT_GE(fountain->getQuadCapacity(), 20); // pre-sized by the bursts
    EXPECT_NE(glow->getMaterial(), nullptr);

    // Enough frames for rockets to live out their 0.3 s, since the sparks' particles come from
    // those deaths.
    frames(40);
    EXPECT_GT(fountain->GetParticleCount(), 20u);
    EXPECT_GT(rockets->GetParticleCount(), 0u);
    ASSERT_EQ(rockets->getChildrenCount(), 1);
    auto* sparks = dynamic_cast<QParticleSystem*>(rockets->getChildren().at(0));
    ASSERT_NE(sparks, nullptr);
    EXPECT_TRUE(sparks->GetState().isSubEmitter);
    EXPECT_GT(sparks->GetParticleCount(), 0u); // rockets lived 0.3 s and burst
    // Each burst adds six sparks, so the total is a multiple of 6, such as 18 after three bursts;
    // another total would mean a partial burst.
    EXPECT_EQ(sparks->GetParticleCount() % 6, 0u);

    const auto& commands = engine::Director::getInstance()->getRenderer()->getRecordedCommands();
    size_t quads = 0, custom = 0;
    for (const engine::RecordedCommand& command : commands) {
        if (command.type == engine::RecordedCommand::Type::QUADS) ++quads;
        if (command.type == engine::RecordedCommand::Type::CUSTOM) ++custom;
    }
    EXPECT_GE(quads, 3u);  // fountain, rockets, sparks
    EXPECT_EQ(custom, 1u); // the glow's material
}
