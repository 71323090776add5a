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
using particletest::Count;
using particletest::ExpectVec;
using particletest::MakeParticles;
using particletest::OneCurve;
using particletest::TwoCurves;

namespace {

// Particles with a chosen age and seed are run through the velocity module, and the velocity it
// leaves in animatedVelocity is compared with curve values worked out by hand. Fixture holds the
// three inputs an update needs, the settings, the state with the node's matrix, and the module, so
// a test changes only the fields it is about and then calls Run. One test runs a whole node
// instead, to see that velocity move a particle. The last compares one long run with many runs of
// a single particle.
constexpr float kHalfPi = 1.5707963f;

struct Fixture {
    ParticleSystemReadOnlyState settings;
    ParticleSystemState state{nullptr};
    VelocityModule module;

    // Updates the whole store as one range, from 0 to its size.
    void Run(ParticleSystemParticles& ps) { module.Update(settings, state, ps, 0, particletest::Count(ps)); }
};

} // namespace

TEST(VelocityModule, ARandomPairAmongSingleCurvesReadsItsMaxCurveOnly) {
    Fixture f;
    // The lower curve is 0 and the upper one 4 throughout, so a random mix would differ from seed
    // to seed. All three seeds must give exactly 4, since the three axes share one mode and y and
    // z are not random pairs.
    f.module.x = TwoCurves({{0, 0}, {1, 0}}, {{0, 4}, {1, 4}});
    f.module.y = OneCurve({{0, 0}, {1, 2}});
    f.module.z = Constant(3);
    ParticleSystemParticles ps = MakeParticles({{Vec3(), 0.5f, 1}, {Vec3(), 0.5f, 2}, {Vec3(), 0.5f, 3}});
    f.Run(ps);
    for (size_t i = 0; i < ps.array_size(); ++i)
        ExpectVec(ps.animatedVelocity[i], Vec3(4, 1, 3));
}

// Between constant curves at 0 and 1 the result on each axis is the random factor itself. The
// first two particles share a seed but not an age, and the first and third share an age but not a
// seed, so the factor is seen to depend on the seed alone.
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

// A conversion happens when the curves and the system use different spaces. The node is turned by
// +90 degrees, which takes (1, 0, 0) to (0, 1, 0) on the way out and to (0, -1, 0) on the way in.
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
        // The translation is there to be ignored: a velocity is a direction, so only the turn may
        // act on it.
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

// Three steps of 0.025 s cover 0.075 s, so the particle moves to (0.075, 0.15, 0.225). If the
// curve's velocity were added to the particle's own velocity in every step, it would speed up and
// end further away.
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
    // The curve's share is kept apart in animatedVelocity, and the particle's own velocity stays
    // untouched.
    EXPECT_EQ(ps.velocity[0], Vec3(0, 0, 0));
}

// Runs of many particles are cut into chunks: every particle still gets what a run of it alone
// gives, bit for bit, in every evaluation mode and with the space conversion too.
TEST(VelocityModule, AManyParticleRunGivesEachParticleWhatItsOwnRunGives) {
    struct Row {
        const char* name;
        MinMaxCurve x, y, z;
    } rows[] = {{"constants", Constant(1.5f), Constant(-2), Constant(0.25f)},
                {"single curves", OneCurve({{0, 0}, {1, 2}}), OneCurve({{0, 3}, {1, -1}}),
                 OneCurve({{0, 1}, {1, 1}})},
                {"random between curves", TwoCurves({{0, 0}, {1, 1}}, {{0, 2}, {1, 4}}),
                 TwoCurves({{0, -1}, {1, 0}}, {{0, 1}, {1, 3}}),
                 TwoCurves({{0, 0}, {1, 0}}, {{0, 1}, {1, 1}})},
                {"general curves", OneCurve({{0, 0}, {0.25f, 2}, {0.5f, -1}, {0.75f, 3}, {1, 1}}),
                 OneCurve({{0, 1}, {0.2f, 0}, {0.4f, 2}, {0.6f, 1}, {1, 5}}), Constant(2)}};
    for (Row& row : rows) {
        // The space conversion depends on whether this flag matches the system's space, so trying
        // both values covers a converted and an unconverted run whichever space the settings start
        // with.
        for (bool inWorldSpace : {false, true}) {
            SCOPED_TRACE(::testing::Message() << row.name << (inWorldSpace ? ", in world space" : ""));
            Fixture f;
            f.module.x = row.x;
            f.module.y = row.y;
            f.module.z = row.z;
            f.module.inWorldSpace = inWorldSpace;
            // A turn by 30 degrees mixes x and y with factors that are not whole numbers, so a
            // different order of arithmetic in the long run would show in the last bits.
            f.state.localToWorld = Mat4::rotationZ(kHalfPi / 3) * Mat4::translation(2, 1, 0);
            ParticleSystemParticles ps;
            for (uint32_t i = 0; i < 700; ++i) {
                ParticleSystemParticle p;
                p.startLifetime = 1;
                // Lifetimes run from 1 down to 1/97 and then repeat, so none of them is 0 and the
                // ages cover nearly the whole curve.
                p.lifetime = 1 - static_cast<float>(i % 97) / 97;
                // The product wraps modulo 2^32, which is well defined for unsigned numbers, and
                // since the factor is odd all 700 seeds are different.
                p.randomSeed = i * 2654435761u;
                // The starting velocity differs from particle to particle, so a result written to
                // or read from a neighbour's place would not go unnoticed.
                p.animatedVelocity = Vec3(static_cast<float>(i) * 0.01f, -1, 0.5f);
                ps.AddParticle(&p);
            }
            // Copied before the long run, so both stores start from the same values.
            ParticleSystemParticles alone = ps;
            f.Run(ps);
            for (unsigned i = 0; i < Count(alone); ++i)
                f.module.Update(f.settings, f.state, alone, i, i + 1);
            // Exact equality is meant here, with no tolerance: a particle's result must not depend
            // on where its chunk begins or how long it is.
            for (size_t i = 0; i < ps.array_size(); ++i)
                ASSERT_EQ(ps.animatedVelocity[i], alone.animatedVelocity[i]) << i;
        }
    }
}
