// The simulation step: sub-steps, the start delay, the end of a non-looping cycle, the
// particle limit, the partial first step of new particles and death at birth.
#include <cmath>
#include <limits>
#include <vector>

#include "support/ParticleNodeTest.h"

using engine::Mat4;
using engine::Vec3;
using namespace QLP;
using particletest::ParticleNodeTest;

namespace {

// Every test here drives a node through the static step functions directly, with chosen step
// lengths, and then reads the particle store and the state back. The base fixture supplies
// quietNode and addParticle.
class ParticleStep : public ParticleNodeTest {
protected:
    // A playing node with gravity and one resting particle at the origin.
    QParticleSystem* fallingNode() {
        // The particle starts at rest, so whatever velocity and displacement a test later measures
        // comes from gravity alone.
        QParticleSystem* node = quietNode();
        node->GetInitialModule().gravityModifier = 1;
        node->Play();
        addParticle(node, Vec3(0, 0, 0));
        return node;
    }
};

} // namespace

// Sub-step count is the frame divided by 0.03 s, rounded up: 0.1 / 0.03 = 3.33 gives 4, while
// exactly 0.03 must still give 1 and not tip over into 2.
TEST_F(ParticleStep, AFrameIsCutIntoEqualSubStepsOfAtMostThirtyMilliseconds) {
    struct Row {
        const char* name;
        float dt;
        int subSteps;
    } rows[] = {{"0.1 s: four of 0.025 s", 0.1f, 4}, {"0.02 s: one", 0.02f, 1}, {"0.03 s: one", 0.03f, 1}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A fresh node for each row, since t and the particle's motion would otherwise carry over
        // from the row before.
        QParticleSystem* node = fallingNode();
        QParticleSystem::Update1(*node, node->GetParticles(), row.dt);
        // Gravity, then motion, once per sub-step h: y = -9.8 h² (1 + 2 + ... + n).
        const float h = row.dt / static_cast<float>(row.subSteps);
        // Velocity is updated before position, so the first sub-step already moves the particle;
        // the other order would sum 0 + 1 + ... + (n - 1). For 0.1 s: h = 0.025, the sum is 10 and
        // y = -9.8 × 0.000625 × 10 = -0.06125.
        const float sum = static_cast<float>(row.subSteps * (row.subSteps + 1) / 2);
        EXPECT_NEAR(node->GetParticles().position[0].y, -9.8f * h * h * sum, 1e-5f);
        // Unlike the position, the velocity does not depend on how the frame is cut: 0.1 s gives
        // -0.98 for any number of sub-steps.
        EXPECT_NEAR(node->GetParticles().velocity[0].y, -9.8f * row.dt, 1e-5f);
        EXPECT_NEAR(node->GetState().t, row.dt, 1e-6f);
        // Equal sub-steps use up the whole frame, so nothing is carried to the next one.
        EXPECT_NEAR(node->GetState().accumulatedDt, 0, 1e-6f);
    }
}

TEST_F(ParticleStep, SpeedZeroOrBelowFreezesTheNode) {
    // A negative speed must act like zero. Scaled plainly, -2 × 0.1 s would be a step of -0.2 s
    // that runs time and motion backwards.
    for (float speed : {0.0f, -2.0f}) {
        QParticleSystem* node = fallingNode();
        node->GetReadOnlyState().speed = speed;
        QParticleSystem::Update1(*node, node->GetParticles(), 0.1f);
        EXPECT_EQ(node->GetParticles().position[0], Vec3(0, 0, 0));
        EXPECT_EQ(node->GetState().t, 0.0f);
        // The frozen time is dropped rather than saved up; a remainder here would make the node
        // jump once its speed is raised again.
        EXPECT_EQ(node->GetState().accumulatedDt, 0.0f);
    }
}

TEST_F(ParticleStep, SpeedScalesTheFrame) {
    QParticleSystem* node = fallingNode();
    node->GetReadOnlyState().speed = 2;
    // 0.01 s at speed 2 is 0.02 s of simulated time, still short enough for a single sub-step.
    QParticleSystem::Update1(*node, node->GetParticles(), 0.01f);
    EXPECT_NEAR(node->GetState().t, 0.02f, 1e-6f);
}

TEST_F(ParticleStep, AStoppedNodeOnlyKeepsItsParticles) {
    QParticleSystem* node = fallingNode();
    // Only the flag is cleared, after Play and after the particle was added, so the particle has
    // to stay in place while the node ignores the frame.
    node->GetState().playing = false;
    QParticleSystem::Update1(*node, node->GetParticles(), 0.1f);
    EXPECT_EQ(node->GetParticles().position[0], Vec3(0, 0, 0));
    EXPECT_EQ(node->GetState().accumulatedDt, 0.0f);
}

TEST_F(ParticleStep, TheStartDelayIsConsumedFirst) {
    QParticleSystem* node = fallingNode();
    node->GetReadOnlyState().startDelay = 0.5f;
    // fallingNode has already called Play, before the delay was set, so the node is started again
    // with the delay in place.
    node->Play();
    // 0.5 and 0.125 are exact in binary, so four frames bring delayT to exactly zero and the
    // checks can use equality. The fourth frame ends the delay with no time left over to simulate.
    for (int frame = 1; frame <= 4; ++frame) {
        QParticleSystem::Update1(*node, node->GetParticles(), 0.125f);
        EXPECT_EQ(node->GetState().t, 0.0f) << frame;
        EXPECT_EQ(node->GetParticles().position[0], Vec3(0, 0, 0)) << frame;
    }
    EXPECT_EQ(node->GetState().delayT, 0.0f);
    QParticleSystem::Update1(*node, node->GetParticles(), 0.125f);
    EXPECT_NEAR(node->GetState().t, 0.125f, 1e-6f);
}

// What remains of a frame after the delay can be shorter than the frame's own sub-step. It is then
// kept in accumulatedDt instead of being simulated as a shorter step.
TEST_F(ParticleStep, ATimeShortOfASubStepWaitsForTheNextFrame) {
    QParticleSystem* node = fallingNode();
    node->GetReadOnlyState().startDelay = 0.01f;
    node->Play();
    QParticleSystem::Update1(*node, node->GetParticles(), 0.015f); // 0.005 s left after the delay
    EXPECT_EQ(node->GetState().t, 0.0f);
    EXPECT_NEAR(node->GetState().accumulatedDt, 0.005f, 1e-6f);
    // The carried 0.005 s and the new 0.015 s make 0.02 s. One sub-step of 0.015 s runs and 0.005
    // s is carried again, so t trails the real time by a constant amount.
    QParticleSystem::Update1(*node, node->GetParticles(), 0.015f);
    EXPECT_NEAR(node->GetState().t, 0.015f, 1e-6f);
    EXPECT_NEAR(node->GetState().accumulatedDt, 0.005f, 1e-6f);
}

TEST_F(ParticleStep, ANonLoopingSystemStopsEmittingAtItsLength) {
    QParticleSystem* node = quietNode();
    node->GetEmissionModule().enabled = true;
    node->GetEmissionModule().GetEmissionData().rate.scalar = 50;
    node->GetReadOnlyState().looping = false;
    node->GetReadOnlyState().lengthInSec = 1;
    // Half the cycle length, so particles born late in the cycle outlive it and can be watched
    // dying after emission has ended.
    node->GetInitialModule().startLifetime.scalar = 0.5f;
    node->Play();
    // 1/64 is a power of two, so t adds up without rounding: 63/64 after 63 frames and exactly 1
    // after 64. The equality checks on t depend on this.
    const float frame = 1.0f / 64; // one exact sub-step
    for (int i = 0; i < 63; ++i)
        QParticleSystem::Update1(*node, node->GetParticles(), frame);
    EXPECT_FALSE(node->GetState().stopEmitting);
    QParticleSystem::Update1(*node, node->GetParticles(), frame);
    EXPECT_TRUE(node->GetState().stopEmitting);
    EXPECT_EQ(node->GetState().t, 1.0f);
    // The count has to be above zero here, or the later checks that it does not rise and finally
    // reaches zero would prove nothing.
    const size_t alive = node->GetParticleCount();
    EXPECT_GT(alive, 0u);
    QParticleSystem::Update1(*node, node->GetParticles(), frame);
    // Time is held at the length instead of wrapping or running on, while the particles keep
    // ageing.
    EXPECT_EQ(node->GetState().t, 1.0f);
    EXPECT_LE(node->GetParticleCount(), alive); // living out their lives, no new ones
    // 40 frames are 0.625 s, longer than the 0.5 s lifetime, so even a particle born in the last
    // emitting step is gone.
    for (int i = 0; i < 40; ++i)
        QParticleSystem::Update1(*node, node->GetParticles(), frame);
    EXPECT_EQ(node->GetParticleCount(), 0u);
}

TEST_F(ParticleStep, TheLimitCutsABurst) {
    QParticleSystem* node = quietNode();
    node->GetEmissionModule().enabled = true;
    ParticleSystemEmissionData& data = node->GetEmissionModule().GetEmissionData();
    // With no rate emission the counts below come from the two bursts alone.
    data.rate.scalar = 0;
    data.m_BurstCount = 2;
    data.time0 = 0;
    data.cnt0 = 30;
    // With frames of 0.02 s the second burst falls in the third one, between 0.04 and 0.06 s, so
    // the first frame sees only the burst at time 0.
    data.time1 = 0.05f;
    data.cnt1 = 30;
    node->GetInitialModule().maxNumParticles = 40;
    node->Play();
    QParticleSystem::Update1(*node, node->GetParticles(), 0.02f);
    EXPECT_EQ(node->GetParticleCount(), 30u);
    // These frames end at 0.08 s, past the second burst and well within the particles' lifetime,
    // so none of the first 30 has died to make room.
    for (int frame = 0; frame < 3; ++frame)
        QParticleSystem::Update1(*node, node->GetParticles(), 0.02f);
    EXPECT_EQ(node->GetParticleCount(), 40u); // ten of the second burst fit
}

TEST_F(ParticleStep, ForgedParticleLimitsNeverSizeTheStore) {
    struct Row {
        int limit;
        size_t expected;
    } rows[] = {{-5, 0}, {2000000000, static_cast<size_t>(kMaxParticleCeiling)}};
    for (const Row& row : rows) {
        QParticleSystem* node = quietNode();
        node->GetInitialModule().maxNumParticles = row.limit;
        // The request is larger than either limit, so the result shows the limit itself: a
        // negative one counts as zero and a huge one is cut to kMaxParticleCeiling. 3000000000
        // fits 32 unsigned bits but not a signed int, where it would turn negative and slip under
        // any limit.
        EXPECT_EQ(node->LimitParticleCount(3000000000u), row.expected) << row.limit;
    }
}

TEST_F(ParticleStep, RateTenAtSixtyFramesGivesTheFirstParticlesInFramesSevenAndThirteen) {
    QParticleSystem* node = quietNode();
    node->GetEmissionModule().enabled = true;
    node->GetEmissionModule().GetEmissionData().rate.scalar = 10;
    node->Play();
    std::vector<size_t> counts;
    for (int frame = 1; frame <= 13; ++frame) {
        // Each frame adds 10 × 0.016 = 0.16 of a particle. Six frames reach 0.96, the seventh 1.12
        // and emits one, keeping 0.12; twelve frames reach 1.92 and the thirteenth 2.08.
        QParticleSystem::Update1(*node, node->GetParticles(), 0.016f);
        counts.push_back(node->GetParticleCount());
    }
    EXPECT_EQ(counts, (std::vector<size_t>{0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 2}));
}

// Rate particles are spread through their step by the carried fraction and spacing; burst
// particles take no partial step.
TEST_F(ParticleStep, NewParticlesTakeAPartialFirstStep) {
    QParticleSystem* node = quietNode();
    ParticleSystemParticles& ps = node->GetParticles();
    // StartModules fills slots that already exist, from the given index to the end of the store,
    // so the store is sized first. Of these twelve, the first 11 are passed as rate particles and
    // the last counts as a burst particle.
    ps.array_resize(12);
    ParticleSystemEmissionState emission;
    emission.m_ToEmitAccumulator = 0.5f;
    emission.m_ParticleSpacing = 0.1f;
    QParticleSystem::StartModules(*node, node->GetReadOnlyState(), node->GetState(), emission, Vec3(0, 0, 0),
                                  Mat4::IDENTITY, ps, 0, 1.0f, 0.5f, 11, 0);
    ASSERT_EQ(ps.array_size(), 12u);
    for (size_t k = 0; k < 12; ++k) {
        // Fractions run 0.05, 0.15, ... 0.95, and the eleventh would be 1.05, so it shows the cap
        // at one whole step. That particle is left with lifetime 0 and is still in the store: only
        // a lifetime below zero removes it at birth.
        const float frac = k < 11 ? std::min((static_cast<float>(k) + 0.5f) * 0.1f, 1.0f) : 0.0f;
        SCOPED_TRACE(k);
        EXPECT_NEAR(ps.position[k].z, frac, 1e-6f); // moving along +Z at speed 1
        EXPECT_NEAR(ps.lifetime[k], 1 - frac, 1e-6f);
    }
}

TEST_F(ParticleStep, NewParticlesStartWhereTheEmitterWasAtTheirBirth) {
    QParticleSystem* node = quietNode();
    // A particle that does not follow the transform keeps the place it is given at birth, so that
    // place must account for where the emitter was at that moment.
    node->GetReadOnlyState().moveWithTransform = false;
    ParticleSystemParticles& ps = node->GetParticles();
    ps.array_resize(1);
    ParticleSystemEmissionState emission;
    emission.m_ParticleSpacing = 1;
    // The first particle's fraction is 0.25 × spacing 1 = 0.25 of a step. With two more steps
    // still to run it was born 2.25 steps of 0.1 s ago, when the emitter, at 10 units a second,
    // was 2.25 units back.
    emission.m_ToEmitAccumulator = 0.25f;
    // Without a speed of its own the particle is displaced only by the emitter's motion.
    node->GetInitialModule().startSpeed.scalar = 0;
    QParticleSystem::StartModules(*node, node->GetReadOnlyState(), node->GetState(), emission, Vec3(10, 0, 0),
                                  Mat4::IDENTITY, ps, 0, 0.1f, 0.5f, 1, 2);
    // Back by the emitter's motion over the remaining two steps and the fraction.
    EXPECT_NEAR(ps.position[0].x, -10 * 2.25f * 0.1f, 1e-5f);
}

TEST_F(ParticleStep, StartSpeedAndInheritedVelocityMakeTheVelocity) {
    QParticleSystem* node = quietNode();
    node->GetInitialModule().startSpeed.scalar = 3;
    node->GetInitialModule().inheritVelocity = 0.5f;
    // The scale multiplies the start speed only. If it also applied to the inherited part, x would
    // come out as 4 instead of 2.
    node->GetReadOnlyState().renderScale = 2;
    ParticleSystemParticles& ps = node->GetParticles();
    ps.array_resize(1);
    ParticleSystemEmissionState emission;
    QParticleSystem::StartModules(*node, node->GetReadOnlyState(), node->GetState(), emission, Vec3(4, 0, 0),
                                  Mat4::IDENTITY, ps, 0, 0.1f, 0.5f, 0, 0);
    EXPECT_EQ(ps.velocity[0], Vec3(2, 0, 6)); // +Z × 2 × 3 plus half the emitter's velocity
}

TEST_F(ParticleStep, AParticleShorterThanItsFirstStepDiesAtBirth) {
    QParticleSystem* node = quietNode();
    // Shorter than the second particle's partial step of 0.5 × 0.1 = 0.05 s, which takes it below
    // zero inside StartModules. The first has fraction 0, keeps its 0.001 s and survives until the
    // full step that follows.
    node->GetInitialModule().startLifetime.scalar = 0.001f;
    ParticleSystemParticles& ps = node->GetParticles();
    ps.array_resize(2);
    ParticleSystemEmissionState emission;
    emission.m_ParticleSpacing = 0.5f;
    // Two rate particles, with fractions 0 and 0.5 of a 0.1 s step: the second dies.
    QParticleSystem::StartModules(*node, node->GetReadOnlyState(), node->GetState(), emission, Vec3(0, 0, 0),
                                  Mat4::IDENTITY, ps, 0, 0.1f, 0.5f, 2, 0);
    EXPECT_EQ(ps.array_size(), 1u);
    QParticleSystem::SimulateParticles(node->GetReadOnlyState(), node->GetState(), ps, 0, 0.1f);
    EXPECT_EQ(ps.array_size(), 0u);
}

TEST_F(ParticleStep, ParticlesBornWithoutLifetimeHaveAgeZero) {
    // Age is 1 - remaining / start lifetime, with the start lifetime as first argument: 1 - 0.5 /
    // 2 = 0.75. A start lifetime of 0 would give 0 / 0, which is not a number, so it must be
    // caught and yield 0.
    EXPECT_EQ(NormalizedAge(0, 0), 0.0f);
    EXPECT_EQ(NormalizedAge(2, 0.5f), 0.75f);
}

TEST_F(ParticleStep, WithEmissionOffExistingParticlesStillMove) {
    QParticleSystem* node = quietNode();
    node->Play();
    addParticle(node, Vec3(0, 0, 0), Vec3(1, 0, 0));
    // Ten frames of 0.02 s at speed 1 make 0.2 units; switching emission off must not skip the
    // integration of particles already there.
    for (int frame = 0; frame < 10; ++frame)
        QParticleSystem::Update1(*node, node->GetParticles(), 0.02f);
    EXPECT_EQ(node->GetParticleCount(), 1u);
    EXPECT_NEAR(node->GetParticles().position[0].x, 0.2f, 1e-5f);
}

TEST_F(ParticleStep, AZeroLengthNeitherDividesNorWrapsByZero) {
    QParticleSystem* node = quietNode();
    node->GetEmissionModule().enabled = true;
    // Wrapping t with a remainder by zero, or dividing it by the length, would yield NaN, which
    // then spreads to whatever is computed from it.
    node->GetReadOnlyState().lengthInSec = 0;
    node->Play();
    for (int frame = 0; frame < 5; ++frame)
        QParticleSystem::Update1(*node, node->GetParticles(), 0.05f);
    EXPECT_TRUE(std::isfinite(node->GetState().t));
    // 0.25 s have been simulated by now, so this bound shows that t does not just run on when the
    // cycle has no length.
    EXPECT_LT(node->GetState().t, 0.1f + 1e-6f);
    for (size_t i = 0; i < node->GetParticleCount(); ++i)
        EXPECT_TRUE(std::isfinite(node->GetParticles().position[i].z));
}

TEST_F(ParticleStep, TheDeadAreReplacedByTheLastParticleInOrderAndEveryLifetimeStepsOnce) {
    // Particles at x = 0, 1, 2, ... with long (L) or short (s) lives; one step of 0.02 s.
    struct Row {
        const char* lives;
        std::vector<float> survivorsX;
    } rows[] = {{"LsLss", {0, 2}}, {"LsLsL", {0, 4, 2}}, {"ssL", {2}}, {"sss", {}}, {"LLL", {0, 1, 2}}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.lives);
        QParticleSystem* node = quietNode();
        node->Play();
        // A particle's letter index is also its x, so the x values left afterwards tell which
        // particles survived and in which slot each ended up.
        for (int i = 0; row.lives[i]; ++i)
            addParticle(node, Vec3(static_cast<float>(i), 0, 0), Vec3(0, 0, 0),
                        row.lives[i] == 'L' ? 10 : 0.01f);
        // A dead slot takes the last particle and is examined again, since the replacement may be
        // dead too. In LsLss slot 1 takes particle 4, then 3, then 2, which lives: 0, 2. In LsLsL
        // it takes particle 4, then slot 3 dies as the last one: 0, 4, 2.
        QParticleSystem::Update1(*node, node->GetParticles(), 0.02f);
        const ParticleSystemParticles& ps = node->GetParticles();
        std::vector<float> xs;
        for (size_t i = 0; i < ps.array_size(); ++i) {
            xs.push_back(ps.position[i].x);
            // A particle moved into a dead one's slot must be aged there once: skipped it would
            // still have 10 s, and aged twice it would have 9.96.
            EXPECT_EQ(ps.lifetime[i], 10 - 0.02f);
        }
        EXPECT_EQ(xs, row.survivorsX);
    }
}

// Emitting 100 a second for 5 s, lifetimes that are not numbers must not pile up particles that
// never die: they die within their first step, as lifetime 0 does, while lifetime 1 keeps about
// a second's worth.
TEST_F(ParticleStep, ParticlesWhoseStartLifetimeIsNoNumberDieInTheirFirstStep) {
    // The bounds allow for rounding and for births at the very end of the last step. A NaN
    // lifetime is the hard case because each ordered comparison with NaN is false, so a test such
    // as lifetime < 0 never removes the particle.
    struct Row {
        const char* name;
        float lifetime;
        size_t least, most;
    } rows[] = {{"lifetime 1", 1, 99, 102},
                {"lifetime 0", 0, 0, 1},
                {"a NaN lifetime", std::numeric_limits<float>::quiet_NaN(), 0, 1}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        QParticleSystem* node = quietNode();
        node->GetEmissionModule().enabled = true;
        node->GetEmissionModule().GetEmissionData().rate.scalar = 100;
        MinMaxCurveData lifetime;
        lifetime.scalar = row.lifetime; // constant, through the scene loader's setter
        node->setInitialModuleLifetime(lifetime);
        node->Play();
        // 320 frames of 1/64 s are 5 s, or about 500 births. If nothing died the count would be
        // far above the upper bounds.
        for (int i = 0; i < 5 * 64; ++i)
            QParticleSystem::Update1(*node, node->GetParticles(), 1.0f / 64);
        EXPECT_GE(node->GetParticleCount(), row.least);
        EXPECT_LE(node->GetParticleCount(), row.most);
    }
}

// With the initial module the only one before the integration, the step runs both as one pass:
// bit for bit what the module's update and then the integration give, dead particles included.
TEST_F(ParticleStep, TheInitialModulesOnePassStepMatchesItsUpdateThenTheIntegration) {
    for (float gravity : {0.0f, 1.0f}) {
        for (bool spins : {false, true}) {
            SCOPED_TRACE(::testing::Message() << "gravity " << gravity << ", spins " << spins);
            // Both nodes get identical input; one takes the combined step, the other the two
            // separate calls, whose result serves as the expected one.
            QParticleSystem* stepped = quietNode();
            QParticleSystem* reference = quietNode();
            for (QParticleSystem* node : {stepped, reference}) {
                node->GetInitialModule().gravityModifier = gravity;
                node->Play();
                // Every fifth particle, eight of the 37 and the first among them, has less life
                // than the 0.02 s step, so removals are mixed in with survivors.
                for (int i = 0; i < 37; ++i) {
                    const float f = static_cast<float>(i);
                    addParticle(node, Vec3(f, -f * 0.5f, 0.25f), Vec3(1 - f * 0.1f, f * 0.3f, -0.5f),
                                i % 5 == 0 ? 0.01f : 1 + f);
                    node->GetParticles().rotation[static_cast<size_t>(i)] = f * 7;
                }
                // Switching this on after the particles exist gives them a rotational speed array,
                // so the step is compared both with and without that optional attribute.
                if (spins) node->GetParticles().SetUsesRotationalSpeed();
            }
            QParticleSystem::UpdateModulesIncremental(*stepped, stepped->GetReadOnlyState(),
                                                      stepped->GetState(), stepped->GetParticles(), 0, 0.02f);
            ParticleSystemParticles& ref = reference->GetParticles();
            // The module update takes an explicit end index and must come before the integration,
            // because the integration removes dead particles and shrinks the store.
            QParticleSystem::UpdateModulesPreSimulationIncremental(
                *reference, reference->GetReadOnlyState(), reference->GetState(), ref, 0,
                static_cast<unsigned>(ref.array_size()), 0.02f);
            QParticleSystem::SimulateParticles(reference->GetReadOnlyState(), reference->GetState(), ref, 0,
                                               0.02f);
            const ParticleSystemParticles& ps = stepped->GetParticles();
            // The loop indexes both stores, so unequal counts must stop the test. Comparing slot
            // by slot also demands that both paths move survivors into the same places.
            ASSERT_EQ(ps.array_size(), ref.array_size());
            for (size_t i = 0; i < ps.array_size(); ++i) {
                EXPECT_EQ(ps.position[i], ref.position[i]) << i;
                EXPECT_EQ(ps.velocity[i], ref.velocity[i]) << i;
                EXPECT_EQ(ps.animatedVelocity[i], ref.animatedVelocity[i]) << i;
                EXPECT_EQ(ps.lifetime[i], ref.lifetime[i]) << i;
                EXPECT_EQ(ps.rotation[i], ref.rotation[i]) << i;
            }
        }
    }
}
