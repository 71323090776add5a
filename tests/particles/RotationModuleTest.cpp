// Rotation over lifetime and by speed: rates added to the rotational speed, only where the
// store keeps one.
#include <gtest/gtest.h>

#include "support/Curves.h"
#include "support/Particles.h"
#include "particles/RotationBySpeedModule.h"
#include "particles/RotationModule.h"

using engine::Vec3;
using namespace QLP;
using particletest::MakeParticles;
using particletest::OneCurve;
using particletest::TwoCurves;

namespace {

// Runs both rotation modules over the same particles and reads the rates they leave in
// rotationalSpeed. Each module adds to what is already there, so a test that wants one of them
// alone sets the other's scalar to 0. The rotational speed array is empty until
// SetUsesRotationalSpeed is called, and that call has to come before the array is read or written
// by index.
struct Fixture {
    ParticleSystemReadOnlyState settings;
    ParticleSystemState state{nullptr};
    RotationModule rotation;
    RotationBySpeedModule bySpeed;

    void Run(ParticleSystemParticles& ps) {
        rotation.Update(settings, state, ps, 0, particletest::Count(ps));
        bySpeed.Update(settings, state, ps, 0, particletest::Count(ps));
    }
};

} // namespace

TEST(RotationModules, WithoutRotationalSpeedNothingChanges) {
    Fixture f;
    // Both modules are given something to add, so an unchanged store shows that they skipped it
    // and not that their rates were 0.
    f.rotation.curve = TwoCurves({{0, 5}, {1, 7}}, {{0, 50}, {1, 70}});
    f.bySpeed.range = engine::Vec2(1, 1);
    ParticleSystemParticles ps = MakeParticles({{Vec3(3, 0, 0)}});
    f.Run(ps);
    EXPECT_TRUE(ps.rotationalSpeed.empty());
    EXPECT_EQ(ps.rotation[0], 0);
}

TEST(RotationModules, AConstantRateAddsTheScalarWhateverTheSeed) {
    Fixture f;
    f.rotation.curve.scalar = 90;
    f.bySpeed.curve.scalar = 10;
    ParticleSystemParticles ps = MakeParticles({{Vec3(), 0.2f, 1}, {Vec3(5, 0, 0), 0.7f, 123456}});
    ps.SetUsesRotationalSpeed();
    // A start value of 1 shows that the rates are added and not assigned: 1 + 90 + 10 = 101,
    // beside 0 + 90 + 10 = 100 for the first particle.
    ps.rotationalSpeed[1] = 1;
    f.Run(ps);
    EXPECT_EQ(ps.rotationalSpeed[0], 100);
    EXPECT_EQ(ps.rotationalSpeed[1], 101);
}

TEST(RotationModules, TheSpeedRangeTimesTheRenderScaleMapsToTheCurve) {
    struct Row {
        const char* name;
        // The render scale of 2 turns the range 1 to 3 into speeds 2 to 6, which map to 0 to 10 on
        // the curve, with speeds outside held at the nearer end. Equal bounds make a step at 1 · 2
        // = 2: exactly 2 still gives the start of the curve, 2.5 its end.
        float rangeX, rangeY, speed, expected;
    } rows[] = {
        {"at range.x", 1, 3, 2, 0},
        {"at range.y", 1, 3, 6, 10},
        {"above range.y", 1, 3, 60, 10},
        {"at rest with range.x > 0", 1, 3, 0, 0},
        {"equal bounds, above", 1, 1, 2.5f, 10},
        {"equal bounds, at", 1, 1, 2, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Fixture f;
        f.settings.renderScale = 2;
        f.rotation.curve.scalar = 0;
        f.bySpeed.range = engine::Vec2(row.rangeX, row.rangeY);
        f.bySpeed.curve = OneCurve({{0, 0}, {1, 10}});
        ParticleSystemParticles ps = MakeParticles({{Vec3(0, 0, row.speed)}});
        ps.SetUsesRotationalSpeed();
        f.Run(ps);
        EXPECT_NEAR(ps.rotationalSpeed[0], row.expected, 1e-4f);
    }
}

TEST(RotationModules, EqualSeedsGetEqualFactorsAndTheModulesDrawApart) {
    Fixture f;
    // Flat curves at 0 and 100 make the result 100 times the particle's random factor, whatever
    // its age.
    f.rotation.curve = TwoCurves({{0, 0}, {1, 0}}, {{0, 100}, {1, 100}});
    f.bySpeed.curve.scalar = 0;
    // The first two particles share seed 42 and the third has 43, so any difference can come only
    // from the seed.
    ParticleSystemParticles ps = MakeParticles({{Vec3(), 0.5f, 42}, {Vec3(), 0.5f, 42}, {Vec3(), 0.5f, 43}});
    ps.SetUsesRotationalSpeed();
    f.Run(ps);
    EXPECT_EQ(ps.rotationalSpeed[0], ps.rotationalSpeed[1]);
    EXPECT_NE(ps.rotationalSpeed[0], ps.rotationalSpeed[2]);

    // The by-speed module's factor for the same particle is another draw.
    Fixture g;
    g.rotation.curve.scalar = 0;
    g.bySpeed.curve = TwoCurves({{0, 0}, {1, 0}}, {{0, 100}, {1, 100}});
    ParticleSystemParticles qs = MakeParticles({{Vec3(), 0.5f, 42}});
    qs.SetUsesRotationalSpeed();
    g.Run(qs);
    // Seed, age and curves match those of the first run, so a different result must come from a
    // different factor. With a shared one, particles that turn fast by age would also turn fast by
    // speed.
    EXPECT_NE(qs.rotationalSpeed[0], ps.rotationalSpeed[0]);
}
