// How many particles a step emits: rate over time and distance, the carried fraction, the
// burst windows and the cuts that keep forged values from sizing anything.
#include <cmath>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "particles/EmissionModule.h"

using engine::Vec3;
using namespace QLP;

namespace {

ParticleSystemEmissionData Rate(float perSecond) {
    ParticleSystemEmissionData data;
    data.rate.scalar = perSecond;
    return data;
}

// amount is the whole count of the step and rateCount the part of it that comes from the rate, so
// their difference is what the bursts added.
struct Step {
    unsigned amount = 0, rateCount = 0;
};

// The state is the caller's, so successive calls with the same one carry the fraction from step to
// step. The default room is the largest unsigned value and cuts nothing. When from is greater than
// to, the step has wrapped past the end of the cycle given by length.
Step Emit(const ParticleSystemEmissionData& data, ParticleSystemEmissionState& state, float from, float to,
          float dt, float length = 5, const Vec3& velocity = Vec3(0, 0, 0), unsigned room = 0xFFFFFFFFu) {
    ParticleSystemReadOnlyState settings;
    Step step;
    EmissionModule::Emit(settings, state, step.amount, step.rateCount, data, velocity, from, to, dt, length,
                         room);
    return step;
}

} // namespace

TEST(EmissionModule, RateTenAtSixtyFramesEmitsInTheSeventhAndThirteenthSteps) {
    const ParticleSystemEmissionData data = Rate(10);
    ParticleSystemEmissionState state;
    std::vector<int> emittedAt;
    float t = 0;
    // Each step adds 10 · 0.016 = 0.16. Six steps reach 0.96, the seventh 1.12: one particle is
    // emitted and 0.12 is carried. Six more make 0.12 + 0.96 = 1.08, which is why the second
    // particle comes at step 13 and not 14.
    for (int step = 1; step <= 14; ++step) {
        const float next = t + 0.016f;
        const Step s = Emit(data, state, t, next, 0.016f);
        EXPECT_EQ(s.amount, s.rateCount);
        for (unsigned k = 0; k < s.amount; ++k)
            emittedAt.push_back(step);
        if (step == 7) {
            EXPECT_NEAR(state.m_ToEmitAccumulator, 0.12f, 1e-5f);
        }
        // The spacing is the distance between two particles measured in steps, 1 / 0.16 = 6.25,
        // and so it may exceed 1.
        EXPECT_NEAR(state.m_ParticleSpacing, 1 / 0.16f, 1e-3f);
        t = next;
    }
    EXPECT_EQ(emittedAt, (std::vector<int>{7, 13}));
}

TEST(EmissionModule, NoRateStillFiresBursts) {
    // NaN is in the list because it fails every ordered comparison; a check written only as "rate
    // <= 0" would let it through.
    for (float rate : {0.0f, -3.0f, std::numeric_limits<float>::quiet_NaN()}) {
        ParticleSystemEmissionData data = Rate(rate);
        data.m_BurstCount = 1;
        data.time0 = 0;
        data.cnt0 = 12;
        ParticleSystemEmissionState state;
        const Step s = Emit(data, state, 0, 0.02f, 0.02f);
        EXPECT_EQ(s.rateCount, 0u) << rate;
        EXPECT_EQ(s.amount, 12u) << rate; // the burst at 0 fires in the first step
        // With no rate the spacing falls back to 1, since 1 / (rate · dt) would divide by zero.
        EXPECT_EQ(state.m_ParticleSpacing, 1.0f) << rate;
        EXPECT_EQ(state.m_ToEmitAccumulator, 0.0f) << rate;
    }
}

TEST(EmissionModule, TwoConstantsEmitAtTheMaxConstant) {
    ParticleSystemEmissionData data;
    MinMaxCurve& rate = data.rate;
    rate.minMaxState = kMMCTwoConstants;
    rate.scalar = 2;
    // The scalar multiplies the curve values: the max gives 2 · 50 = 100 over one second, where
    // the min would give only 2 · 1 = 2.
    const Keyframe low(0, 1), high(0, 50);
    rate.editorCurves.min.Assign(&low, &low + 1);
    rate.editorCurves.max.Assign(&high, &high + 1);
    rate.BuildCurves();
    ParticleSystemEmissionState state;
    EXPECT_EQ(Emit(data, state, 0.5f, 1.5f, 1).rateCount, 100u);
}

TEST(EmissionModule, ARateCurveIsReadAtTheEndOfTheStretch) {
    ParticleSystemEmissionData data;
    data.rate.minMaxState = kMMCCurve;
    data.rate.scalar = 100;
    Keyframe keys[2] = {Keyframe(0, 0), Keyframe(1, 1)};
    // The slopes match the line between the keys, so the curve's value equals its time and the
    // expected rate can be worked out by hand.
    keys[0].outSlope = keys[1].inSlope = 1; // a straight ramp
    data.rate.editorCurves.max.Assign(keys, keys + 2);
    ASSERT_TRUE(data.rate.BuildCurves());
    ParticleSystemEmissionState state;
    // Length 2: the step ending at 1 s reads the ramp at 0.5, rate 50, for 0.5 s.
    const Step s = Emit(data, state, 0.5f, 1, 0.5f, 2);
    // Carried fraction and whole count are added before comparing, because rounding may leave 24
    // particles and nearly 1 carried instead of 25. Reading the ramp at the start of the stretch,
    // 0.25, would give only 12.5.
    EXPECT_NEAR(static_cast<float>(s.rateCount) + state.m_ToEmitAccumulator, 25.0f, 1e-4f);
}

TEST(EmissionModule, AWrappedStepCountsBothStretchesAndBothWindows) {
    ParticleSystemEmissionData data = Rate(100);
    data.m_BurstCount = 4;
    data.time0 = 0.005f; // in [0, 0.01): fires
    data.time1 = 1.995f; // in (1.9899, 2.0001): fires
    data.time2 = 1.98f;  // before the step
    data.time3 = 0.02f;  // after it
    // The counts are powers of ten, so each burst has its own digit in the sum and a wrong total
    // shows which one fired or failed to.
    data.cnt0 = 1;
    data.cnt1 = 10;
    data.cnt2 = 100;
    data.cnt3 = 1000;
    ParticleSystemEmissionState state;
    const Step s = Emit(data, state, 1.99f, 0.01f, 0.02f, 2);
    // E(0.01, 0.01) + E(2, 2 - 1.99): two particles, to float precision.
    EXPECT_NEAR(static_cast<float>(s.rateCount) + state.m_ToEmitAccumulator, 2.0f, 1e-4f);
    EXPECT_EQ(s.amount, s.rateCount + 1 + 10);
}

TEST(EmissionModule, ABurstAtTheEndOfTheCycleFiresInTheWrappingStep) {
    ParticleSystemEmissionData data = Rate(0);
    data.m_BurstCount = 1;
    // The burst lies exactly on the cycle's length. The step ending at 1.999 stops short of it,
    // and the next one, from 1.999 round to 0.009, covers the end of the cycle and fires it.
    data.time0 = 2;
    data.cnt0 = 5;
    ParticleSystemEmissionState state;
    EXPECT_EQ(Emit(data, state, 1.98f, 1.999f, 0.019f, 2).amount, 0u);
    EXPECT_EQ(Emit(data, state, 1.999f, 0.009f, 0.01f, 2).amount, 5u);
}

TEST(EmissionModule, ABurstJustBeforeAWindowFiresInTwoSteps) {
    ParticleSystemEmissionData data = Rate(0);
    data.m_BurstCount = 1;
    data.time0 = 0.1f;
    data.cnt0 = 3;
    ParticleSystemEmissionState state;
    // A window opens 0.0001 before the step's start. The first step passes 0.1 and fires; the
    // second opens at 0.10005 - 0.0001 = 0.09995 and still includes it; the third opens at 0.1199
    // and does not.
    EXPECT_EQ(Emit(data, state, 0.08f, 0.10005f, 0.02005f).amount, 3u);
    EXPECT_EQ(Emit(data, state, 0.10005f, 0.12f, 0.01995f).amount, 3u); // within 0.0001 of the start
    EXPECT_EQ(Emit(data, state, 0.12f, 0.14f, 0.02f).amount, 0u);
}

TEST(EmissionModule, OnlyTheBurstsInUseFire) {
    // All four bursts lie inside the step and their counts are powers of two, so the sum tells
    // which fired. With a count of 2 the last two are ignored though their times are set, and a
    // count of 9 acts as 4, the number of slots.
    struct Row {
        uint8_t burstCount;
        unsigned expected;
    } rows[] = {{0, 0}, {2, 1 + 2}, {4, 1 + 2 + 4 + 8}, {9, 1 + 2 + 4 + 8}};
    for (const Row& row : rows) {
        ParticleSystemEmissionData data = Rate(0);
        data.m_BurstCount = row.burstCount;
        data.time0 = 0.1f, data.time1 = 0.2f, data.time2 = 0.3f, data.time3 = 0.4f;
        data.cnt0 = 1, data.cnt1 = 2, data.cnt2 = 4, data.cnt3 = 8;
        ParticleSystemEmissionState state;
        EXPECT_EQ(Emit(data, state, 0.05f, 0.5f, 0.45f).amount, row.expected) << int(row.burstCount);
    }
}

TEST(EmissionModule, BeforeTheStartNothingFires) {
    ParticleSystemEmissionData data = Rate(100);
    data.m_BurstCount = 1;
    data.time0 = 0;
    ParticleSystemEmissionState state;
    // From and to are both 0, so the step covers no time although dt is positive. A rate of 100
    // over 0.02 s would otherwise give two particles, and the burst at 0 has to wait for the first
    // step that moves.
    const Step s = Emit(data, state, 0, 0, 0.02f);
    EXPECT_EQ(s.amount, 0u);
}

TEST(EmissionModule, DistanceEmissionFollowsTheEmitterSpeed) {
    ParticleSystemEmissionData data = Rate(2); // per unit of distance
    data.m_Type = kEmissionTypeDistance;
    data.m_BurstCount = 1; // bursts take no part
    ParticleSystemEmissionState state;
    EXPECT_EQ(Emit(data, state, 0.1f, 0.2f, 0.1f).amount, 0u);
    // The speed is the length of (30, 40, 0), which is 50, so the emitter covers 5 units in 0.1 s
    // and emits two for each.
    const Step moving = Emit(data, state, 0.2f, 0.3f, 0.1f, 5, Vec3(30, 40, 0));
    EXPECT_EQ(moving.amount, 10u); // 2 × 50 × 0.1
    EXPECT_EQ(moving.rateCount, 10u);
}

TEST(EmissionModule, DistanceEmissionAtRenderScaleZeroEmitsNothing) {
    ParticleSystemEmissionData data = Rate(2);
    data.m_Type = kEmissionTypeDistance;
    // EmissionModule::Emit is called directly because the helper above builds its own settings and
    // offers no way to change the render scale.
    ParticleSystemReadOnlyState settings;
    settings.renderScale = 0;
    ParticleSystemEmissionState state;
    // Both counts start at a value other than 0, so the check on amount shows that it was written
    // and not merely left alone.
    unsigned amount = 7, rateCount = 7;
    EmissionModule::Emit(settings, state, amount, rateCount, data, Vec3(30, 40, 0), 0.2f, 0.3f, 0.1f, 5);
    EXPECT_EQ(amount, 0u);
    EXPECT_EQ(state.m_ToEmitAccumulator, 0.0f);
}

// A rate a scene file can forge never becomes an integer it cannot hold.
TEST(EmissionModule, AnEndlessRateIsCutToTheRoom) {
    for (float rate : {std::numeric_limits<float>::infinity(), 1e30f}) {
        ParticleSystemEmissionState state;
        const Step s = Emit(Rate(rate), state, 0.1f, 0.2f, 0.1f, 5, Vec3(0, 0, 0), 250);
        EXPECT_EQ(s.amount, 250u) << rate;
        EXPECT_EQ(s.rateCount, 250u) << rate;
        // An infinite remainder would stay in the state and spoil every later step, so it must be
        // finite even when the rate is not.
        EXPECT_TRUE(std::isfinite(state.m_ToEmitAccumulator)) << rate;
    }
    // Within the room the fraction carries on as usual.
    ParticleSystemEmissionState state;
    // 0.25 + 55 · 0.1 = 5.75, five whole particles. The room allows three; the other two are
    // dropped and not carried over, and only the fraction 0.75 remains.
    state.m_ToEmitAccumulator = 0.25f;
    const Step s = Emit(Rate(55), state, 0.1f, 0.2f, 0.1f, 5, Vec3(0, 0, 0), 3);
    EXPECT_EQ(s.amount, 3u);
    EXPECT_NEAR(state.m_ToEmitAccumulator, 0.75f, 1e-5f);
}

TEST(EmissionModule, ConsistencyDropsNegativeRatesAndBurstTimes) {
    EmissionModule module;
    ParticleSystemEmissionData& data = module.GetEmissionData();
    data.rate.scalar = -4;
    // Two bursts are in use, so only time0 and time1 are checked. The third keeps its -1, which
    // has no effect while the count stays at 2.
    data.m_BurstCount = 2;
    data.time0 = -1;
    data.time1 = 0.5f;
    data.time2 = -1; // not in use
    data.cnt0 = 0;
    module.CheckConsistency();
    EXPECT_EQ(data.rate.scalar, 0.0f);
    EXPECT_EQ(data.time0, 0.0f);
    EXPECT_EQ(data.time1, 0.5f);
    EXPECT_EQ(data.time2, -1.0f);
    EXPECT_TRUE(module.enabled);
}
