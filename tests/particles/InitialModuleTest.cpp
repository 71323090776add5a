// Start values of new particles, gravity and the per-frame reset, the generator's seeding.
#include <cmath>
#include <functional>
#include <limits>

#include <gtest/gtest.h>

#include "support/ExpectVec.h"
#include "particles/InitialModule.h"
#include "particles/ShapeModule.h"

using engine::Color4B;
using engine::Mat4;
using engine::Vec3;
using namespace QLP;
using particletest::ExpectVec;

namespace {

// Replaces the curve's keys without building anything. A curve meant to be read in its optimized
// form needs BuildCurves afterwards.
void SetKeys(AnimationCurve& curve, std::initializer_list<Keyframe> keys) {
    curve.Assign(keys.begin(), keys.end());
}

struct Fixture {
    ParticleSystemReadOnlyState settings;
    ParticleSystemState state{nullptr};
    InitialModule module;
    ParticleSystemParticles ps;

    explicit Fixture(uint32_t seed = 5) {
        // Setting the seed in the settings is not enough: ResetSeed carries it into the module's
        // generator, so it has to come second.
        settings.randomSeed = seed;
        module.ResetSeed(settings);
    }
    // n new particles started at system time t with the emitter matrix.
    void Start(size_t n, float t = 0, const Mat4& matrix = Mat4::IDENTITY) {
        // The old size must be read before the resize. It is the index of the first new particle,
        // and Start is told to begin there, so particles from earlier calls are left as they are.
        const size_t first = ps.array_size();
        ps.array_resize(first + n);
        module.Start(settings, state, ps, matrix, static_cast<unsigned>(first), t);
    }
};

} // namespace

TEST(InitialModule, EachParticleTakesTwoDrawsTheSecondAsItsSeed) {
    Fixture f(5);
    f.Start(3);
    // A second generator with the same seed replays the module's draws one by one.
    Rand expected(5);
    for (size_t i = 0; i < 3; ++i) {
        expected.Get(); // the start values' draw
        EXPECT_EQ(f.ps.randomSeed[i], expected.Get()) << i;
    }
    const Rand& after = f.module.GetRandom();
    // The states must match after six draws for three particles. An extra draw anywhere in Start
    // would shift the values of each later particle.
    EXPECT_EQ(after.x, expected.x);
    EXPECT_EQ(after.w, expected.w);
}

TEST(InitialModule, DefaultStartValues) {
    Fixture f;
    // The rotational speed array is optional and must be switched on before Start for the check
    // below to have an element to read.
    f.ps.SetUsesRotationalSpeed();
    // A quarter turn about x takes the Z axis (0, 0, 1) to (0, -1, 0), and the translation becomes
    // the start position.
    f.Start(1, 0, Mat4::translation(4, 5, 6) * Mat4::rotationX(1.5707964f));
    ExpectVec(f.ps.position[0], Vec3(4, 5, 6));
    ExpectVec(f.ps.velocity[0], Vec3(0, -1, 0)); // the emitter's Z axis
    EXPECT_EQ(f.ps.animatedVelocity[0], Vec3(0, 0, 0));
    EXPECT_EQ(f.ps.lifetime[0], 1.0f);
    EXPECT_EQ(f.ps.startLifetime[0], 1.0f);
    EXPECT_EQ(f.ps.size[0], 1.0f);
    EXPECT_EQ(f.ps.rotation[0], 1.0f);
    EXPECT_EQ(f.ps.rotationalSpeed[0], 0.0f);
    EXPECT_EQ(f.ps.color[0], Color4B(255, 255, 255, 255));
}

TEST(InitialModule, OneRandomValueServesLifetimeSizeAndRotation) {
    Fixture f(9);
    for (MinMaxCurve* curve : {&f.module.startLifetime, &f.module.startSize, &f.module.startRotation}) {
        curve->minMaxState = kMMCTwoConstants;
        SetKeys(curve->editorCurves.min, {Keyframe(0, 1)});
        SetKeys(curve->editorCurves.max, {Keyframe(0, 3)});
        curve->isOptimized = false; // two constants mix from their keys either way
    }
    f.Start(1);
    // The first draw of the same seed is the one that Start spends on the start values. All three
    // curves mix 1 and 3 with it, so the results must be equal, not just each within range.
    const float r = ToRandom01(Rand(9).Get());
    const float expected = (1 - r) * 1 + r * 3;
    EXPECT_FLOAT_EQ(f.ps.lifetime[0], expected);
    EXPECT_FLOAT_EQ(f.ps.size[0], expected);
    EXPECT_FLOAT_EQ(f.ps.rotation[0], expected);
}

TEST(InitialModule, ANegativeLifetimeOrSizeStartsAtZero) {
    Fixture f;
    f.module.startLifetime.scalar = -2;
    f.module.startSize.scalar = -1;
    f.module.startRotation.scalar = -30; // not clamped
    f.Start(1);
    EXPECT_EQ(f.ps.lifetime[0], 0.0f);
    EXPECT_EQ(f.ps.size[0], 0.0f);
    EXPECT_EQ(f.ps.rotation[0], -30.0f);
}

// A start value that is not a number (a NaN scalar, or a curve whose infinite slope makes its
// polynomial evaluate to NaN) starts at 0 like a negative one: such a particle dies at once
// instead of living for ever.
TEST(InitialModule, AStartLifetimeOrSizeThatIsNoNumberStartsAtZero) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    auto nanScalar = [nan](MinMaxCurve& curve) { curve.scalar = nan; };
    // BuildCurves comes last because it works from the keys, so the slopes must be in place by
    // then.
    auto infiniteSlope = [inf](MinMaxCurve& curve) {
        curve.minMaxState = kMMCCurve;
        Keyframe first(0, 1), last(1, 0);
        first.outSlope = -inf;
        last.inSlope = -inf;
        SetKeys(curve.editorCurves.max, {first, last});
        curve.BuildCurves();
    };
    struct Row {
        const char* name;
        std::function<void(MinMaxCurve&)> spoil;
    } rows[] = {{"a NaN scalar", nanScalar}, {"a curve with a slope of -inf", infiniteSlope}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Fixture f;
        row.spoil(f.module.startLifetime);
        row.spoil(f.module.startSize);
        // A start time above 0 makes the curve be read between its two keys, where the infinite
        // slopes enter the polynomial.
        f.Start(2, 0.5f);
        for (size_t i = 0; i < 2; ++i) {
            EXPECT_EQ(f.ps.lifetime[i], 0.0f) << i;
            // The start lifetime must be cleared along with the remaining one, so both agree that
            // the particle has no life left.
            EXPECT_EQ(f.ps.startLifetime[i], 0.0f) << i;
            EXPECT_EQ(f.ps.size[i], 0.0f) << i;
        }
    }
}

TEST(InitialModule, InheritedValuesScaleAndReplace) {
    Fixture f;
    f.settings.renderScale = 2;
    f.module.startSize.minMaxState = kMMCCurve;
    SetKeys(f.module.startSize.editorCurves.max, {Keyframe(0, 0), Keyframe(1, 1)});
    // Slopes of 1 at both ends turn the curve into a straight line, so its value equals the time
    // it is read at. They are set before BuildCurves, which would otherwise work with the old
    // slopes.
    f.module.startSize.editorCurves.max.GetKey(0).outSlope = 1;
    f.module.startSize.editorCurves.max.GetKey(1).inSlope = 1;
    ASSERT_TRUE(f.module.startSize.BuildCurves());
    SubEmitterInheritValues inherited;
    inherited.color = Color4B(127, 255, 0, 63);
    inherited.size = 3;
    inherited.rotation = 10;
    inherited.lifetime = 0.5f;
    inherited.time = 0.25f;
    f.module.SetInheritedParams(inherited);
    f.Start(1, 4.0f); // the system time would read the curve at 0.8
    // The inherited time of 0.25 wins over the system time: 0.25 from the curve, times render
    // scale 2, times inherited size 3, is 1.5.
    EXPECT_NEAR(f.ps.size[0], 0.25f * 2 * 3, 1e-5f);
    // Rotation is added, not multiplied: the default 1 plus the inherited 10.
    EXPECT_EQ(f.ps.rotation[0], 11.0f);
    EXPECT_EQ(f.ps.lifetime[0], 0.5f);
    EXPECT_EQ(f.ps.color[0], Color4B(127, 255, 0, 63)); // (c · (k + 1)) >> 8 of white
}

TEST(InitialModule, StartColourMixesByTheDrawnByte) {
    Fixture f(11);
    f.module.startColor.minMaxState = kMMGRandomBetweenTwoColors;
    f.module.startColor.minColor = Color4B(0, 0, 0, 0);
    f.module.startColor.maxColor = Color4B(255, 255, 255, 255);
    f.Start(1);
    // The colour uses bits 15 to 22 of the first draw, the same draw that the other start values
    // use, so no further draw is taken for it.
    const uint32_t b = (Rand(11).Get() >> 15) & 0xFF;
    EXPECT_EQ(f.ps.color[0], LerpColor(Color4B(0, 0, 0, 0), Color4B(255, 255, 255, 255), b));
}

TEST(InitialModule, TinyGravityIsSkippedButTheFrameValuesClear) {
    // With a modifier of 1e-6 gravity is about 9.8e-6 long, and its square of roughly 1e-10 lies
    // below the limit. With a modifier of 1 a step of 0.1 takes 0.98 off y.
    struct Row {
        const char* name;
        float modifier;
        Vec3 expectedVelocity;
    } rows[] = {
        {"below 1e-8 squared", 1e-6f, Vec3(1, 2, 3)},
        {"whole gravity", 1, Vec3(1, 2 - 9.8f * 0.1f, 3)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Fixture f;
        f.module.gravityModifier = row.modifier;
        f.ps.SetUsesRotationalSpeed();
        f.Start(1);
        // Written after Start so that the update has something to clear. Velocity lasts from frame
        // to frame, while the animated velocity and the rotational speed are rebuilt each frame
        // and must return to 0 even when gravity is skipped.
        f.ps.velocity[0] = Vec3(1, 2, 3);
        f.ps.animatedVelocity[0] = Vec3(7, 7, 7);
        f.ps.rotationalSpeed[0] = 4;
        f.module.Update(f.settings, f.state, f.ps, 0, 1, 0.1f);
        ExpectVec(f.ps.velocity[0], row.expectedVelocity);
        EXPECT_EQ(f.ps.animatedVelocity[0], Vec3(0, 0, 0));
        EXPECT_EQ(f.ps.rotationalSpeed[0], 0.0f);
    }
}

TEST(InitialModule, GravityInLocalSpaceTurnsIntoTheNodesSpace) {
    Fixture f;
    f.module.gravityModifier = 1;
    f.state.localToWorld = Mat4::rotationZ(1.5707964f);
    // World down is -y. The node is turned by a quarter about z, and the inverse of that turn
    // takes -y to -x.
    ExpectVec(f.module.GetGravity(f.settings, f.state), Vec3(-9.8f, 0, 0), 1e-4f);
    f.settings.moveWithTransform = false;
    ExpectVec(f.module.GetGravity(f.settings, f.state), Vec3(0, -9.8f, 0));
}

TEST(InitialModule, SeedZeroTakesTheNextGlobalSeedsInModuleOrder) {
    // The global counter is shared by the whole process, so it has to be reset before the check to
    // give known seeds. The reset at the end keeps the two seeds used here from shifting later
    // tests.
    ResetGlobalRandomSeed();
    ParticleSystemReadOnlyState settings; // seed 0
    InitialModule initial;
    ShapeModule shape;
    initial.AwakeFromLoad(nullptr, settings);
    shape.AwakeFromLoad(nullptr, settings);
    // The seed ends up in the generator's x. The module woken first gets the first number, so
    // changing the order of the two calls would swap the seeds.
    EXPECT_EQ(initial.GetRandom().x, 4920u);
    EXPECT_EQ(shape.GetRandom().x, 4921u);
    ResetGlobalRandomSeed();
}

TEST(InitialModule, ConsistencyClampsLifetimeSizeAndLimit) {
    // The lifetime is held between 0.05 and 100000. A negative size and a negative particle limit
    // go to 0, while a negative rotation is valid and stays.
    struct Row {
        float lifetime, expected;
    } rows[] = {{0, 0.05f}, {1e6f, 100000}, {2, 2}};
    for (const Row& row : rows) {
        InitialModule module;
        module.startLifetime.scalar = row.lifetime;
        module.startSize.scalar = -3;
        module.startRotation.scalar = -45;
        module.maxNumParticles = -10;
        module.CheckConsistency();
        EXPECT_EQ(module.startLifetime.scalar, row.expected);
        EXPECT_EQ(module.startSize.scalar, 0.0f);
        EXPECT_EQ(module.startRotation.scalar, -45.0f);
        EXPECT_EQ(module.maxNumParticles, 0);
    }
}

TEST(InitialModule, TheLimitAsACountStaysWithinTheCeiling) {
    InitialModule module;
    // Negative limits count as 0, and the ceiling itself is still allowed. The last row is a huge
    // value that still fits an int, which must not be used as an array size.
    struct Row {
        int set, expected;
    } rows[] = {
        {-5, 0}, {1000, 1000}, {kMaxParticleCeiling, kMaxParticleCeiling}, {2000000000, kMaxParticleCeiling}};
    for (const Row& row : rows) {
        module.maxNumParticles = row.set;
        EXPECT_EQ(module.GetSafeMaxNumParticles(), row.expected) << row.set;
    }
}
