// Velocity over lifetime: the shared mode of the three curves, the space conversion, the
// drift of constant curves and the per-particle random factors.
#include <gtest/gtest.h>

#include "support/Curves.h"
#include "support/ExpectVec.h"
#include "support/ParticleNodeTest.h"
#include "support/Particles.h"
#include "particles/VelocityModule.h"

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

struct Fixture {
    ParticleSystemReadOnlyState settings;
    ParticleSystemState state{nullptr};
    VelocityModule module;

    void Run(ParticleSystemParticles& ps) { module.Update(settings, state, ps, 0, particletest::Count(ps)); }
};

} // namespace

TEST(VelocityModule, ARandomPairAmongSingleCurvesReadsItsMaxCurveOnly) {
    Fixture f;
    f.module.x = TwoCurves({{0, 0}, {1, 0}}, {{0, 4}, {1, 4}});
    f.module.y = OneCurve({{0, 0}, {1, 2}});
    f.module.z = Constant(3);
    ParticleSystemParticles ps = MakeParticles({{Vec3(), 0.5f, 1}, {Vec3(), 0.5f, 2}, {Vec3(), 0.5f, 3}});
    f.Run(ps);
    for (size_t i = 0; i < ps.array_size(); ++i)
        ExpectVec(ps.animatedVelocity[i], Vec3(4, 1, 3));
}

TEST(VelocityModule, EqualSeedsGetEqualFactors) {
    Fixture f;
    for (MinMaxCurve* c : {&f.module.x, &f.module.y, &f.module.z})
        *c = TwoCurves({{0, 0}, {1, 0}}, {{0, 1}, {1, 1}});
    ParticleSystemParticles ps = MakeParticles({{Vec3(), 0.2f, 42}, {Vec3(), 0.9f, 42}, {Vec3(), 0.2f, 43}});
    f.Run(ps);
    EXPECT_EQ(ps.animatedVelocity[0], ps.animatedVelocity[1]);
    EXPECT_NE(ps.animatedVelocity[0], ps.animatedVelocity[2]);
    // Three different draws, one per axis.
    EXPECT_NE(ps.animatedVelocity[0].x, ps.animatedVelocity[0].y);
    EXPECT_NE(ps.animatedVelocity[0].y, ps.animatedVelocity[0].z);
}

TEST(VelocityModule, TheSpaceConversionTurnsTheCurvesByTheNode) {
    struct Row {
        const char* name;
        bool moveWithTransform, inWorldSpace;
        Vec3 expected;
    } rows[] = {
        {"world curves in a local system: into the node's space", true, true, Vec3(0, -1, 0)},
        {"local curves in a world system: out of it", false, false, Vec3(0, 1, 0)},
        {"same spaces: unchanged", true, false, Vec3(1, 0, 0)},
        {"both world: unchanged", false, true, Vec3(1, 0, 0)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Fixture f;
        f.settings.moveWithTransform = row.moveWithTransform;
        f.state.localToWorld = Mat4::rotationZ(kHalfPi) * Mat4::translation(5, 6, 7);
        f.module.inWorldSpace = row.inWorldSpace;
        f.module.x = Constant(1);
        f.module.y = Constant(0);
        f.module.z = Constant(0);
        ParticleSystemParticles ps = MakeParticles({{}});
        f.Run(ps);
        ExpectVec(ps.animatedVelocity[0], row.expected);
    }
}

namespace {
class VelocityNode : public particletest::ParticleNodeTest {};
} // namespace

TEST_F(VelocityNode, ConstantCurvesDriftWithoutAccelerating) {
    QParticleSystem* node = quietNode();
    node->GetVelocityModule().enabled = true;
    node->GetVelocityModule().x.scalar = 1;
    node->GetVelocityModule().y.scalar = 2;
    node->GetVelocityModule().z.scalar = 3;
    node->Play();
    addParticle(node, Vec3(0, 0, 0));
    for (int frame = 0; frame < 3; ++frame)
        QParticleSystem::Update1(*node, node->GetParticles(), 0.025f);
    const ParticleSystemParticles& ps = node->GetParticles();
    ExpectVec(ps.position[0], Vec3(1, 2, 3) * 0.075f);
    ExpectVec(ps.animatedVelocity[0], Vec3(1, 2, 3));
    EXPECT_EQ(ps.velocity[0], Vec3(0, 0, 0));
}
