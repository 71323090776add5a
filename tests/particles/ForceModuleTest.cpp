// Forces: the shared mode of the three curves, the space conversion, the per-frame random
// path, the box a force can move particles by, and the inert external forces.
#include <gtest/gtest.h>

#include "support/Curves.h"
#include "support/ExpectVec.h"
#include "support/ParticleNodeTest.h"
#include "support/Particles.h"
#include "particles/ExternalForcesModule.h"
#include "particles/ForceModule.h"

using engine::Mat4;
using engine::Vec3;
using namespace QLP;
using particletest::Constant;
using particletest::ExpectVec;
using particletest::MakeParticles;
using particletest::OneCurve;
using particletest::TwoCurves;

namespace {

constexpr float kHalfPi = 1.5707963f;

// Drives the module directly, without a node: the state is built on nullptr, so a test fills in
// the settings and matrices it needs by hand. The three axes are constants unless a test replaces
// them before Run.
struct Fixture {
    ParticleSystemReadOnlyState settings;
    ParticleSystemState state{nullptr};
    ForceModule module;

    Fixture(float fx = 0, float fy = 0, float fz = 0) {
        module.x = Constant(fx);
        module.y = Constant(fy);
        module.z = Constant(fz);
    }
    // Updates the range from 0 to the particle count. Velocities are not reset between calls, so a
    // second Run adds to what the first one left.
    void Run(ParticleSystemParticles& ps, float dt) {
        module.Update(settings, state, ps, 0, particletest::Count(ps), dt);
    }
};

// A flat curve at 0 paired with a flat curve at 1: the particle's age has no influence, and the
// value read is the random mix factor itself.
MinMaxCurve ZeroToOne() {
    return TwoCurves({{0, 0}, {1, 0}}, {{0, 1}, {1, 1}});
}

} // namespace

TEST(ForceModule, AConstantForceAddsForceTimesStepTimesRenderScale) {
    for (float renderScale : {1.0f, 2.0f}) {
        SCOPED_TRACE(renderScale);
        Fixture f(2, 0, 0);
        f.settings.renderScale = renderScale;
        ParticleSystemParticles ps = MakeParticles({{Vec3(0, 1, 0)}});
        // Each step adds 2 · 0.5 · renderScale, so x grows by the render scale per call while the
        // starting y of 1 stays as it was.
        f.Run(ps, 0.5f);
        ExpectVec(ps.velocity[0], Vec3(renderScale, 1, 0));
        f.Run(ps, 0.5f);
        ExpectVec(ps.velocity[0], Vec3(2 * renderScale, 1, 0));
    }
}

TEST(ForceModule, ALocalForceInAWorldSystemTurnsWithTheNode) {
    Fixture f(1, 0, 0);
    f.settings.moveWithTransform = false;
    // The translation of 3 must not reach the velocity, since a force is a direction: the quarter
    // turn alone counts, and it takes x to y.
    f.state.localToWorld = Mat4::rotationZ(kHalfPi) * Mat4::translation(3, 0, 0);
    ParticleSystemParticles ps = MakeParticles({{}});
    f.Run(ps, 1);
    ExpectVec(ps.velocity[0], Vec3(0, 1, 0));
    // A world force in that world system is not turned.
    f.module.inWorldSpace = true;
    // The velocity carries on from (0, 1, 0), and the unturned force adds 1 on x.
    f.Run(ps, 1);
    ExpectVec(ps.velocity[0], Vec3(1, 1, 0));
}

TEST(ForceModule, MixedStatesReadARandomPairOnItsMaxSide) {
    Fixture f;
    f.module.x = Constant(1);
    f.module.y = OneCurve({{0, 0}, {1, 4}});
    f.module.z = TwoCurves({{0, 0}, {1, 0}}, {{0, 5}, {1, 5}});
    // Both particles are read at 0.5, where the line from 0 to 4 gives 2. Their seeds differ, yet
    // z must be the pair's maximum of 5 for both: no random value takes part in the mixed case.
    ParticleSystemParticles ps = MakeParticles({{Vec3(), 0.5f, 1}, {Vec3(), 0.5f, 2}});
    f.Run(ps, 1);
    ExpectVec(ps.velocity[0], Vec3(1, 2, 5));
    ExpectVec(ps.velocity[1], Vec3(1, 2, 5));
    // All three random pairs: a fixed value between per particle.
    Fixture g;
    g.module.x = g.module.y = g.module.z = ZeroToOne();
    ParticleSystemParticles qs = MakeParticles({{Vec3(), 0.5f, 1}, {Vec3(), 0.5f, 1}, {Vec3(), 0.5f, 2}});
    g.Run(qs, 1);
    EXPECT_EQ(qs.velocity[0], qs.velocity[1]);
    EXPECT_NE(qs.velocity[0], qs.velocity[2]);
    EXPECT_GT(qs.velocity[0].x, 0);
    EXPECT_LT(qs.velocity[0].x, 1);
}

TEST(ForceModule, PerFrameRandomsChangeEveryStepAndFollowTheParticleOrder) {
    // Each call builds a fresh module, so both runs start from the same generator state and differ
    // in nothing but the particles' seeds.
    auto firstStep = [](uint32_t firstSeed, uint32_t secondSeed) {
        Fixture f;
        f.module.randomizePerFrame = true;
        f.module.x = f.module.y = ZeroToOne();
        f.module.z = Constant(1);
        ParticleSystemParticles ps = MakeParticles({{Vec3(), 0.5f, firstSeed}, {Vec3(), 0.5f, secondSeed}});
        f.Run(ps, 1);
        return ps;
    };
    const ParticleSystemParticles ab = firstStep(10, 20);
    const ParticleSystemParticles ba = firstStep(20, 10);
    // The draws go to the slots in order, whatever the particles' seeds.
    EXPECT_EQ(ab.velocity[0], ba.velocity[0]);
    EXPECT_NE(ab.velocity[0], ab.velocity[1]);
    EXPECT_EQ(ab.velocity[0].z, 1); // the constant axis

    Fixture f;
    f.module.randomizePerFrame = true;
    f.module.x = ZeroToOne();
    ParticleSystemParticles ps = MakeParticles({{}});
    f.Run(ps, 1);
    const float first = ps.velocity[0].x;
    f.Run(ps, 1);
    // Velocity accumulates, so the first step's amount is subtracted to leave the second draw
    // alone.
    EXPECT_NE(ps.velocity[0].x - first, first);
}

TEST(ForceModule, TheBoxOfAConstantForceRunsFromZeroToHalfFTSquared) {
    // A force of 4 over 2 seconds moves a particle by ½ · 4 · 2² = 8, and the box spans from 0 to
    // that offset on either side. In the world space row the inverse of the quarter turn takes x
    // to -y, hence -8 on y. The translation of 9 leaves no trace.
    struct Row {
        const char* name;
        float force;
        bool inWorldSpace;
        Vec3 min, max;
    } rows[] = {
        {"positive", 4, false, Vec3(0, 0, 0), Vec3(8, 0, 0)},
        {"negative", -4, false, Vec3(-8, 0, 0), Vec3(0, 0, 0)},
        {"in world space, turned into the node's", 4, true, Vec3(0, -8, 0), Vec3(0, 0, 0)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Fixture f(row.force, 0, 0);
        f.module.inWorldSpace = row.inWorldSpace;
        engine::AABB box;
        f.module.CalculateProceduralBounds(box, Mat4::rotationZ(kHalfPi) * Mat4::translation(9, 9, 9), 2);
        ExpectVec(box._min, row.min, 1e-4f);
        ExpectVec(box._max, row.max, 1e-4f);
    }
}

namespace {
class ForceNode : public particletest::ParticleNodeTest {};
} // namespace

TEST_F(ForceNode, ExternalForcesChangeNoParticle) {
    // Indexed by the enabled flag: slot 0 holds the run with the module off, slot 1 the run with
    // it on.
    ParticleSystemParticles results[2];
    for (int enabled = 0; enabled < 2; ++enabled) {
        QParticleSystem* node = quietNode();
        node->GetExternalForcesModule().enabled = enabled == 1;
        node->GetExternalForcesModule().multiplier = 50;
        node->GetInitialModule().gravityModifier = 1;
        node->Play();
        addParticle(node, Vec3(1, 2, 3), Vec3(0, 4, 0));
        addParticle(node, Vec3(-1, 0, 0), Vec3(2, 0, 0));
        for (int frame = 0; frame < 4; ++frame)
            QParticleSystem::Update1(*node, node->GetParticles(), 0.1f);
        results[enabled].array_assign(node->GetParticles());
    }
    // Equality is exact here: both runs must go through the same arithmetic, not merely end up
    // close.
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(results[0].position[i], results[1].position[i]);
        EXPECT_EQ(results[0].velocity[i], results[1].velocity[i]);
    }
}
