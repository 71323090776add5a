// The engine particle system of this build: its simulation over the shared emitter core, the
// visibility switch, emit-first-frame, the registry with its count factor and the exit callback.
#include "support/RenderFixture.h"
#include "support/ResourceFixture.h"

#include "engine/BuildSwitches.h"

using namespace engine;
using enginetest::kFrame;
using enginetest::makeTexture;
using enginetest::RenderTest;

namespace {

// Runs live emitters through fixture frames and checks how many particles exist, what gets drawn
// and when a system leaves the stage. Tests take a long-lived emitter from the helper, change the
// setting in question, advance time with steps and then read counts or recorded commands. The
// build switches and the particle count factor are static, so they reach beyond the emitter of one
// test and teardown puts them back. Particles that live 10 s do not die during the short runs,
// which lets a count stand for what was emitted.
class EngineParticles : public RenderTest {
protected:
    void TearDown() override {
        BuildSwitches::reset();
        ParticleSystem::setTotalParticleCountFactor(1);
        RenderTest::TearDown();
    }

    // A long-lived emitter on stage: rate particles a second, each living 10 s.
    ParticleSystemQuad* emitter(int capacity, float rate) {
        auto* system = ParticleSystemQuad::createWithTotalParticles(capacity);
        system->setTexture(makeTexture(8, 8));
        system->setLife(10);
        system->setStartSize(4);
        system->setEndSize(ParticleSystem::START_SIZE_EQUAL_TO_END_SIZE);
        system->setStartColor(Color4F(1, 1, 1, 1));
        system->setEndColor(Color4F(1, 1, 1, 1));
        system->setEmissionRate(rate);
        system->setDuration(ParticleSystem::DURATION_INFINITY);
        scene->addChild(system);
        return system;
    }
};

} // namespace

TEST_F(EngineParticles, EmitsMovesAndDrawsItsLiveParticlesAsOneQuadCommand) {
    auto* system = emitter(100, 60);
    system->setGravity(Vec2(0, -100));
    steps(30);
    // 30 steps at 60 particles a second cover about half a second; the tolerance of 1 allows for
    // rounding in the accumulated time.
    EXPECT_NEAR(system->getParticleCount(), 30, 1);
    const auto& commands = frame();
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0].quads.size(), static_cast<size_t>(system->getParticleCount()));
    // The oldest has fallen under gravity.
    float lowest = 0;
    for (const auto& q : commands[0].quads)
        lowest = std::min(lowest, q.bl.vertices.y);
    // A fall from rest for 0.5 s at 100 units/s² is 0.5 · 100 · 0.25 = 12.5, so -10 leaves room
    // for stepwise integration.
    EXPECT_LT(lowest, -10);
}

TEST_F(EngineParticles, EmitFirstFrameFillsAtOnce) {
    auto* system = emitter(200, 10);
    // The emit counter starts at the rate, 10, and each particle uses up 1/rate = 0.1 of it, so
    // the first update emits 10 / 0.1 = 100, still below the capacity of 200.
    system->setEmitFirstFrameEnabled(true);
    steps(1);
    EXPECT_EQ(system->getParticleCount(), 100);
}

TEST_F(EngineParticles, TheCountFactorScalesTheCapOfEverySystem) {
    ParticleSystem::setTotalParticleCountFactor(0.5f);
    auto* system = emitter(40, 1000);
    // At 1000 a second ten steps would emit well over 100 particles, so the count is set by the
    // cap: 40 · 0.5 = 20.
    steps(10);
    EXPECT_EQ(system->getParticleCount(), 20);
}

TEST_F(EngineParticles, TheRegistryHoldsTheSystemsOnStage) {
    // Compared with the size beforehand, so systems registered elsewhere do not upset the check.
    const size_t before = ParticleSystem::getAllParticleSystems().size();
    auto* system = emitter(10, 1);
    steps(1); // the scene enters
    ASSERT_EQ(ParticleSystem::getAllParticleSystems().size(), before + 1);
    EXPECT_EQ(ParticleSystem::getAllParticleSystems().back(), system);
    // Leaving the stage unregisters the system at once, without another step.
    system->removeFromParent();
    EXPECT_EQ(ParticleSystem::getAllParticleSystems().size(), before);
}

TEST_F(EngineParticles, AutoRemoveTakesTheNodeOffWhenTheLastParticleDies) {
    auto* system = emitter(5, 100);
    system->setLife(0.1f);
    system->setDuration(0.05f);
    system->setAutoRemoveOnFinish(true);
    // The automatic removal drops the scene's reference; this one keeps the pointer valid for the
    // checks after it.
    system->retain();
    // Three steps are about 0.05 s, less than the 0.1 s life, so particles are still alive and the
    // node must stay.
    steps(3);
    EXPECT_GT(system->getParticleCount(), 0);
    EXPECT_EQ(system->getParent(), scene);
    // Now about 0.22 s have passed, beyond the 0.05 s of emission plus the 0.1 s life of the last
    // particle.
    steps(10);
    EXPECT_EQ(system->getParent(), nullptr);
    EXPECT_FALSE(director->getScheduler()->isUpdateScheduled(system));
    // Balances the retain above.
    system->release();
}

TEST_F(EngineParticles, WithTheSwitchOffHidingLeavesItEmitting) {
    auto* system = emitter(100, 60);
    system->setVisible(false);
    EXPECT_TRUE(system->isActive());
    steps(10);
    // Ten steps emit about ten particles; 5 is a loose lower bound.
    EXPECT_GT(system->getParticleCount(), 5); // hidden systems still simulate
    EXPECT_TRUE(frame().empty());
}

TEST_F(EngineParticles, WithTheSwitchOnShowingRestartsAndDropsTheParticlesAtOnce) {
    BuildSwitches::setParticleVisibilityRestarts(true);
    auto* system = emitter(100, 60);
    steps(10);
    system->setVisible(true); // already visible: nothing happens
    EXPECT_GT(system->getParticleCount(), 5);
    system->setVisible(false);
    EXPECT_FALSE(system->isActive());
    // None of these can die in the next five steps, so an equal count afterwards means that
    // nothing new was emitted.
    const int live = system->getParticleCount();
    steps(5);
    EXPECT_EQ(system->getParticleCount(), live); // stopped, the live ones go on
    system->setVisible(true);
    EXPECT_TRUE(system->isActive());
    EXPECT_EQ(system->getParticleCount(), 0); // the engine drops them at once
    // The elapsed time starts over too, so a system with a finite duration would get its whole
    // duration again.
    EXPECT_FLOAT_EQ(system->getElapsed(), 0);
}

TEST_F(EngineParticles, ShowingOnlyDoesNotRestartAStoppedSystem) {
    BuildSwitches::setParticleVisibilityRestarts(true);
    auto* system = emitter(10, 1);
    system->setVisible(false);
    // Hiding through setVisible must really have stopped the system, or the last check would prove
    // nothing.
    ASSERT_FALSE(system->isActive());
    system->setVisibleOnly(true);
    EXPECT_TRUE(system->isVisible());
    EXPECT_FALSE(system->isActive());
}

TEST_F(EngineParticles, ASkippedHiddenUpdateNeitherAgesNorEmits) {
    BuildSwitches::setParticleSkipHiddenUpdate(true);
    auto* system = emitter(100, 60);
    steps(10);
    const int live = system->getParticleCount();
    // setVisibleOnly hides without stopping the emitter, so the unchanged count comes from the
    // skipped update; 30 more steps would otherwise add about 30 particles.
    system->setVisibleOnly(false);
    steps(30);
    EXPECT_EQ(system->getParticleCount(), live);
}

TEST_F(EngineParticles, TheDisplayedColourAndOpacityTintTheQuads) {
    auto* system = emitter(10, 600);
    system->setColor(Color3B(255, 0, 128));
    system->setOpacity(128);
    const auto& commands = frame();
    ASSERT_EQ(commands.size(), 1u);
    // Blue comes to 128 · 128/255 = 64.25, stored as 64; red is 128 and not 255 because opacity
    // scales the colour channels as well as alpha.
    const Color4B c = commands[0].quads[0].tl.colors;
    // Each channel times the displayed colour and opacity: 255·(255, 0, 128)/255·128/255.
    EXPECT_EQ(c, Color4B(128, 0, 64, 128));
}

class EngineParticleFiles : public enginetest::ResourceTest {};

TEST_F(EngineParticleFiles, AListLoadsWithItsPictureAndTheExitCallbackGetsItsName) {
    putPng("fx/spark.png", 4, 4, [](int, int) { return Color4B(255, 255, 255, 255); });
    // The list names no emission rate, and its texture name is relative to the list's own folder.
    put("fx/trail.plist", std::string(R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
<key>maxParticles</key><integer>30</integer>
<key>emitterType</key><integer>0</integer>
<key>particleLifespan</key><real>1.5</real>
<key>sourcePositionx</key><real>12</real>
<key>sourcePositiony</key><real>34</real>
<key>textureFileName</key><string>spark.png</string>
</dict></plist>)"));
    auto* system = ParticleSystemQuad::create("fx/trail.plist");
    ASSERT_NE(system, nullptr);
    EXPECT_EQ(system->getTotalParticles(), 30);
    // Derived from the list as particles over lifespan: 30 / 1.5 = 20.
    EXPECT_FLOAT_EQ(system->getEmissionRate(), 20);
    EXPECT_EQ(system->getPosition(), Vec2(12, 34));
    ASSERT_NE(system->getTexture(), nullptr);
    EXPECT_EQ(system->getTexture()->getPixelsWide(), 4);

    auto* scene = Scene::create();
    director->runWithScene(scene);
    scene->addChild(system);
    // The scene has to enter first, or the removal below would not be an exit from the stage.
    steps(1);
    std::string seen;
    system->setCbOnExit([&seen](const std::string& name, ParticleSystem*) { seen = name; });
    system->removeFromParent();
    // The name handed to the callback is the path given to create.
    EXPECT_EQ(seen, "fx/trail.plist");
}
