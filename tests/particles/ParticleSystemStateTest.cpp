// A system's settings, its clock and the library's seed counter.
#include <gtest/gtest.h>

#include "engine/Director.h"
#include "particles/ParticleSystemState.h"

using namespace QLP;

// These tests drive the clock by calling Tick on a state with hand-set settings, then read back
// its time and loop count. Tick writes only to the state, while CheckConsistency pulls the
// settings themselves into range. The director's content scale and the seed counter are shared by
// the whole process, so the tests that touch them put them back before they end.
TEST(ParticleSystemState, LoopingTickWrapsOnceAndCountsTheLoop) {
    ParticleSystemReadOnlyState settings;
    settings.lengthInSec = 1;
    ParticleSystemState state(nullptr);
    state.t = 0.98f;
    // 0.98 + 0.05 = 1.03 runs past the length of 1, so one length is taken off and one loop is
    // counted.
    state.Tick(settings, 0.05f);
    EXPECT_NEAR(state.t, 0.03f, 1e-6f);
    EXPECT_EQ(state.numLoops, 1);
}

TEST(ParticleSystemState, NonLoopingTickStopsAtTheLength) {
    ParticleSystemReadOnlyState settings;
    settings.lengthInSec = 1;
    settings.looping = false;
    ParticleSystemState state(nullptr);
    // Thirty ticks of 0.05 make 1.5 seconds, so the last ten or so push against the end and must
    // leave t at exactly 1.
    for (int i = 0; i < 30; ++i) {
        state.Tick(settings, 0.05f);
        EXPECT_LE(state.t, 1.0f);
    }
    EXPECT_EQ(state.t, 1.0f);
    EXPECT_EQ(state.numLoops, 0);
}

TEST(ParticleSystemState, AZeroLengthWrapsByTheSmallestLength) {
    ParticleSystemReadOnlyState settings;
    settings.lengthInSec = 0; // stored unclamped from a scene file
    ParticleSystemState state(nullptr);
    // A length of 0 counts as 0.1 here. Only one length comes off per tick: 0.25 becomes 0.15 with
    // one loop, where a full modulo would give 0.05 and two.
    state.Tick(settings, 0.25f);
    EXPECT_NEAR(state.t, 0.15f, 1e-6f);
    EXPECT_EQ(state.numLoops, 1);
}

TEST(ParticleSystemReadOnlyState, DefaultsAndConsistency) {
    ParticleSystemReadOnlyState settings;
    EXPECT_EQ(settings.lengthInSec, 5.0f);
    EXPECT_TRUE(settings.looping);
    EXPECT_TRUE(settings.playOnAwake);
    EXPECT_TRUE(settings.moveWithTransform);
    struct Row {
        float length, expected;
    } rows[] = {{0, 0.1f}, {200000, 100000}, {3, 3}};
    for (const Row& row : rows) {
        settings.lengthInSec = row.length;
        // The rows share one settings object, and CheckConsistency overwrites these two, so they
        // are made negative again for each row.
        settings.startDelay = -2;
        settings.speed = -1;
        settings.CheckConsistency();
        EXPECT_EQ(settings.lengthInSec, row.expected);
        EXPECT_EQ(settings.startDelay, 0.0f);
        EXPECT_EQ(settings.speed, 0.0f);
    }
}

TEST(ParticleSystemReadOnlyState, RenderScaleCarriesTheContentScale) {
    engine::Director* director = engine::Director::getInstance();
    director->setContentScaleFactor(2);
    ParticleSystemReadOnlyState settings;
    EXPECT_EQ(settings.GetRenderScale(), 2.0f);
    director->setContentScaleFactor(1);
}

TEST(ParticleSystemState, InverseLerpMapsTheRangeOntoZeroToOne) {
    // The pair is a factor and an offset: v * 0.25 - 0.5 takes 2 to 0 and 6 to 1.
    const std::pair<float, float> so = CalculateInverseLerpOffsetScale({2, 6});
    EXPECT_EQ(so.first, 0.25f);
    EXPECT_EQ(so.second, -0.5f);
}

TEST(ParticleSystemState, GlobalSeedCountsOnFrom4919) {
    ResetGlobalRandomSeed();
    EXPECT_EQ(GetGlobalRandomSeed(), 4920u);
    EXPECT_EQ(GetGlobalRandomSeed(), 4921u);
    ResetGlobalRandomSeed();
}
