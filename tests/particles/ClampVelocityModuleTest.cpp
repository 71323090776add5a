// Limiting and damping particle speeds, and drag.
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "support/ExpectVec.h"
#include "particles/ClampVelocityModule.h"

using engine::Vec3;
using namespace QLP;
using particletest::ExpectVec;

namespace {

// Particles with the given velocities, a start lifetime of 1 and half of it left.
ParticleSystemParticles Moving(std::initializer_list<Vec3> velocities, const Vec3& animated = Vec3(0, 0, 0)) {
    ParticleSystemParticles ps;
    for (const Vec3& v : velocities) {
        ParticleSystemParticle p;
        p.velocity = v;
        p.lifetime = 0.5f;
        p.startLifetime = 1;
        // Size 2 gives the disc of radius 1 that the by-size drag row works with; another size
        // changes that row's result.
        p.size = 2;
        p.randomSeed = 77;
        ps.AddParticle(&p);
    }
    // The animated velocity goes straight into the store's own array, the same value for each
    // particle, once they have all been added.
    for (size_t i = 0; i < ps.array_size(); ++i)
        ps.animatedVelocity[i] = animated;
    return ps;
}

struct Fixture {
    ParticleSystemReadOnlyState settings;
    ParticleSystemState state{nullptr};
    ClampVelocityModule module;

    Fixture() {
        // A fresh module is disabled, as the consistency test checks, so it is switched on here.
        // Dampen keeps its default, and the tests that do not set it expect the whole excess to go
        // in one step.
        module.enabled = true;
        module.drag.scalar = 0; // no drag unless a test asks
    }
    void Run(ParticleSystemParticles& ps, float dt) {
        module.Update(settings, state, ps, 0, static_cast<unsigned>(ps.array_size()), dt);
    }
};

} // namespace

TEST(ClampVelocityModule, FullDampenCutsTheSpeedToTheLimit) {
    Fixture f;
    f.module.magnitude.scalar = 2;
    // One particle for each case: speed 5 above the limit, 1 below it, exactly 2 at it, and 0,
    // which has no direction to scale along. The first is scaled by 2 / 5, so (3, 4, 0) becomes
    // (1.2, 1.6, 0). The others are compared exactly because they must not be touched.
    ParticleSystemParticles ps = Moving({Vec3(3, 4, 0), Vec3(1, 0, 0), Vec3(0, 2, 0), Vec3(0, 0, 0)});
    f.Run(ps, 1.0f / 60);
    ExpectVec(ps.velocity[0], Vec3(1.2f, 1.6f, 0));
    EXPECT_EQ(ps.velocity[1], Vec3(1, 0, 0)); // below the limit
    EXPECT_EQ(ps.velocity[2], Vec3(0, 2, 0)); // at the limit: unchanged
    EXPECT_EQ(ps.velocity[3], Vec3(0, 0, 0));
}

TEST(ClampVelocityModule, DampenRemovesItsShareOfTheExcessPerThirtiethOfASecond) {
    // The excess over the limit is 5 - 2 = 3, and the share that stays is (1 - dampen) to the
    // power of dt · 30. Half per thirtieth leaves 1.5, so the speed is 3.5; a second thirtieth
    // leaves 0.75, so it is 2.75. With dt 0 the power is 1 even at full dampen, and nothing is
    // removed.
    struct Row {
        const char* name;
        float dampen, dt, expectedSpeed;
    } rows[] = {
        {"half per thirtieth", 0.5f, 1.0f / 30, 3.5f},
        {"two thirtieths", 0.5f, 2.0f / 30, 2.75f},
        {"no time, no change", 1.0f, 0, 5.0f},
        {"dampen 0: no limit", 0.0f, 1.0f / 30, 5.0f},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Fixture f;
        f.module.magnitude.scalar = 2;
        f.module.dampen = row.dampen;
        ParticleSystemParticles ps = Moving({Vec3(3, 4, 0)});
        f.Run(ps, row.dt);
        EXPECT_NEAR(ps.velocity[0].length(), row.expectedSpeed, 1e-5f);
    }
}

TEST(ClampVelocityModule, TheLimitActsOnTheTotalAndLeavesAnimatedVelocityAlone) {
    Fixture f;
    f.module.magnitude.scalar = 1;
    // The first total is (0, 3, 0), which is cut to (0, 1, 0). The animated part already supplies
    // that, so the particle's own velocity must drop to zero. In the second the two parts cancel,
    // and a total of length 0 must come through without a division by it.
    ParticleSystemParticles ps = Moving({Vec3(0, 2, 0), Vec3(0, -1, 0)}, Vec3(0, 1, 0));
    f.Run(ps, 0.1f);
    ExpectVec(ps.velocity[0] + ps.animatedVelocity[0], Vec3(0, 1, 0));
    ExpectVec(ps.animatedVelocity[0], Vec3(0, 1, 0));
    ExpectVec(ps.velocity[1], Vec3(0, -1, 0)); // total zero stays zero
}

TEST(ClampVelocityModule, PerAxisLimitsKeepTheSign) {
    Fixture f;
    f.module.separateAxis = true;
    f.module.x.scalar = 1;
    f.module.y.scalar = 2;
    f.module.z.scalar = 10;
    // Each axis is cut by its own limit: -5 against 1 gives -1, 3 against 2 gives 2, and -4 lies
    // within 10 and stays. The limit applies to the size of the component, and the sign is put
    // back afterwards.
    ParticleSystemParticles ps = Moving({Vec3(-5, 3, -4)});
    f.Run(ps, 0.1f);
    ExpectVec(ps.velocity[0], Vec3(-1, 2, -4));
}

TEST(ClampVelocityModule, AConstantXReadsCurvedAxesAsTheirScalars) {
    Fixture f;
    f.module.separateAxis = true;
    // The state of x decides how all three axes are read, so a constant x makes y use its scalar
    // even though y is set to a curve.
    f.module.x.scalar = 1;
    f.module.y.minMaxState = kMMCCurve;
    f.module.y.scalar = 3; // its curve would give 3 × 1 as well; make it differ
    // Both keys are 0.1, so reading the curve would limit y to 3 · 0.1 = 0.3. A result of 3 can
    // only come from the scalar.
    Keyframe keys[2] = {Keyframe(0, 0.1f), Keyframe(1, 0.1f)};
    f.module.y.editorCurves.max.Assign(keys, keys + 2);
    ASSERT_TRUE(f.module.y.BuildCurves());
    ParticleSystemParticles ps = Moving({Vec3(0, 5, 0)});
    f.Run(ps, 0.1f);
    ExpectVec(ps.velocity[0], Vec3(0, 3, 0));
}

TEST(ClampVelocityModule, PerAxisLimitsInWorldSpaceTurnWithTheNode) {
    Fixture f;
    f.settings.moveWithTransform = true; // particles in the node's space
    // A quarter turn takes (0, 5, 0) to (-5, 0, 0). The x limit cuts that to (-1, 0, 0), and
    // turning back gives (0, 1, 0). Without the turn y would meet its limit of 100 and stay at 5.
    f.state.localToWorld = engine::Mat4::rotationZ(1.5707964f);
    f.module.separateAxis = true;
    f.module.inWorldSpace = true;
    f.module.x.scalar = 1;
    f.module.y.scalar = 100;
    f.module.z.scalar = 100;
    // Turned into the limits' space the motion lies along x, where the limit is 1.
    ParticleSystemParticles ps = Moving({Vec3(0, 5, 0)});
    f.Run(ps, 0.1f);
    ExpectVec(ps.velocity[0], Vec3(0, 1, 0), 1e-4f);
}

TEST(ClampVelocityModule, DragSlowsButNeverReverses) {
    // The speed lost is drag · dt, times the disc's area or the squared speed where switched on.
    // Linear: 4 - 2 · 0.5 = 3. The large step would take 50 from 4 and stops at 0. By size the
    // area is π, so 1/π · π · 1 = 1 is lost. By velocity it is 0.01 · 16 = 0.16, which leaves
    // 3.84.
    struct Row {
        const char* name;
        bool bySize, byVelocity;
        float drag, dt;
        Vec3 expected;
    } rows[] = {
        {"linear", false, false, 2, 0.5f, Vec3(3, 0, 0)},
        {"a step larger than the speed stops", false, false, 100, 0.5f, Vec3(0, 0, 0)},
        {"by size: a disc of radius 1", true, false, 1 / 3.14159265f, 1, Vec3(3, 0, 0)},
        {"by velocity: the squared speed", false, true, 0.01f, 1, Vec3(3.84f, 0, 0)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Fixture f;
        f.module.dampen = 0; // drag applies without a limit
        f.module.drag.scalar = row.drag;
        f.module.multiplyDragByParticleSize = row.bySize;
        f.module.multiplyDragByParticleVelocity = row.byVelocity;
        ParticleSystemParticles ps = Moving({Vec3(4, 0, 0)});
        f.Run(ps, row.dt);
        ExpectVec(ps.velocity[0], row.expected, 1e-4f);
    }
}

TEST(ClampVelocityModule, ConsistencyClampsAndRebuilds) {
    ClampVelocityModule module;
    EXPECT_FALSE(module.enabled);
    // Each value starts outside its range: dampen is held to at most 1, the limits to at least 0
    // and drag to at most 100000.
    module.dampen = 3;
    module.x.scalar = -1;
    module.magnitude.scalar = -2;
    module.drag.scalar = 1e9f;
    module.CheckConsistency();
    EXPECT_EQ(module.dampen, 1.0f);
    EXPECT_EQ(module.x.scalar, 0.0f);
    EXPECT_EQ(module.magnitude.scalar, 0.0f);
    EXPECT_EQ(module.drag.scalar, 100000.0f);
}
