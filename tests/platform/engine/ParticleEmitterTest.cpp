// The emitter core shared by the particle nodes: its random numbers, emission, removal of
// expired particles and movement.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "engine/Director.h"
#include "engine/ParticleEmitter.h"
#include "support/RenderFixture.h"

using engine::ParticleEmitter;
using engine::Vec2;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// An emitter with room for capacity particles, long-lived so that none expires by itself.
struct Emitter : ParticleEmitter {
    // The particle limit and the size of the arrays are set from the same number and have to
    // agree, as a larger limit would let writes run past the arrays. A capacity of 0 is used too.
    explicit Emitter(int capacity) {
        _totalParticles = capacity;
        allocateParticles(capacity);
        _life = 10;
    }
};

} // namespace

TEST(ParticleEmitter, RandomNumbersFollowTheLinearGeneratorAndStayInMinusOneToOne) {
    // The seed is passed by reference and advanced by each call. The low 15 bits of the new seed,
    // divided by 16384 and less 1, give the result.
    uint32_t seed = 0;
    // seed 1: bits 0x40000100 = 2 + 2^-14
    EXPECT_FLOAT_EQ(ParticleEmitter::randomMinus1To1(seed), -1.0f + 1.0f / 16384.0f);
    // Each step multiplies by 134775813 and adds 1: 0 becomes 1, and 1 becomes 134775814.
    EXPECT_EQ(seed, 1u);
    // The low 15 bits of 134775814 are 1030, so the result is about -0.937.
    EXPECT_FLOAT_EQ(ParticleEmitter::randomMinus1To1(seed), -1.0f + (134775814u & 0x7FFFu) / 16384.0f);
    EXPECT_EQ(seed, 134775814u);
    float lowest = 1, highest = -1;
    for (int i = 0; i < 100000; ++i) {
        const float r = ParticleEmitter::randomMinus1To1(seed);
        lowest = std::min(lowest, r);
        highest = std::max(highest, r);
    }
    // -1 can occur but 1 cannot: the largest 15-bit value gives 32767 / 16384 - 1 = 0.99994. The
    // two checks after these make sure that the numbers also come near both ends.
    EXPECT_GE(lowest, -1.0f);
    EXPECT_LT(highest, 1.0f);
    EXPECT_LT(lowest, -0.99f);
    EXPECT_GT(highest, 0.99f);
}

TEST(ParticleEmitter, TheSameCSeedGivesTheSameParticles) {
    auto run = [] {
        Emitter e(5);
        e._lifeVar = 3;
        e._posVar = Vec2(20, 20);
        // Seeded again in each run, before the particles draw their random numbers. The position
        // variance makes x depend on those numbers, so equal lists mean equal sequences.
        srand48(42);
        e.addParticles(5, Vec2::ZERO);
        // Copied out because the emitter goes out of scope when the lambda returns.
        return std::vector<float>(e._particleData.posx, e._particleData.posx + 5);
    };
    EXPECT_EQ(run(), run());
}

// Every pattern of alive and dead particles over arrays of up to six: exactly the living ones
// stay (each keeps its own data), packed at the front.
TEST(ParticleEmitter, RemovalKeepsExactlyTheLivingParticlesForEveryPattern) {
    for (int n = 0; n <= 6; ++n) {
        // Bit i of the mask says whether particle i lives. For n = 3, mask 5 means that 0 and 2
        // live and 1 is dead. n = 0 has the single mask 0 and covers the empty array.
        for (unsigned mask = 0; mask < (1u << n); ++mask) {
            SCOPED_TRACE("n " + std::to_string(n) + " alive mask " + std::to_string(mask));
            Emitter e(n);
            std::vector<float> alive;
            for (int i = 0; i < n; ++i) {
                const bool lives = (mask >> i) & 1u;
                // The dead get 0 or a negative time in turn, so a time of exactly 0 has to count
                // as expired.
                e._particleData.timeToLive[i] = lives ? 1.0f : (i % 2 ? 0.0f : -0.5f);
                e._particleData.posx[i] = static_cast<float>(i);
                // Ties a second field to the position: if removal moved one array but not the
                // other, size would no longer be 100 + posx.
                e._particleData.size[i] = static_cast<float>(100 + i);
                if (lives) alive.push_back(static_cast<float>(i));
            }
            e._particleCount = n;
            // False even when all have died, because the emitter was not asked to remove itself
            // when finished.
            EXPECT_FALSE(e.removeExpired());
            ASSERT_EQ(e._particleCount, static_cast<int>(alive.size()));
            std::vector<float> kept(e._particleData.posx, e._particleData.posx + e._particleCount);
            // Sorted before comparing, since removal may change the order of the survivors.
            std::sort(kept.begin(), kept.end());
            EXPECT_EQ(kept, alive);
            for (int i = 0; i < e._particleCount; ++i) {
                EXPECT_GT(e._particleData.timeToLive[i], 0);
                EXPECT_EQ(e._particleData.size[i], 100 + e._particleData.posx[i]);
            }
        }
    }
}

TEST(ParticleEmitter, RemovalWithAutoRemoveReportsTheLastDeath) {
    struct Row {
        const char* name;
        std::vector<float> timeToLive;
        bool reported;
        int left;
    } rows[] = {
        {"all dead", {0, -1, 0}, true, 0},
        {"one still alive at the front", {1, 0, 0}, false, 1},
        {"one still alive at the back", {0, 0, 1}, false, 1},
        {"none to remove", {1, 2}, false, 2},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Emitter e(static_cast<int>(row.timeToLive.size()));
        // With this set, removeExpired returns true when it removes the last living particle, and
        // false as long as one is left.
        e._isAutoRemoveOnFinish = true;
        std::copy(row.timeToLive.begin(), row.timeToLive.end(), e._particleData.timeToLive);
        e._particleCount = static_cast<int>(row.timeToLive.size());
        EXPECT_EQ(e.removeExpired(), row.reported);
        EXPECT_EQ(e._particleCount, row.left);
    }
}

TEST(ParticleEmitter, EmitFirstFramePaysOneSecondAtOnceUpToTheCapacity) {
    struct Row {
        const char* name;
        int capacity;
        // Scales the capacity that bounds the emission: 200 × 0.25 = 50 cuts the 100 owed, while
        // 60 × 2 = 120 is still held to the 60 that the arrays have room for.
        float factor;
        int emitted;
    } rows[] = {
        {"rate 10, capacity 200: (10 + dt) x 10", 200, 1, 100},  {"capacity 50 bounds it", 50, 1, 50},
        {"a factor of a half halves the cap", 200, 0.5f, 100},   {"a factor of a quarter", 200, 0.25f, 50},
        {"a factor above 1 is bounded by the store", 60, 2, 60},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Emitter e(row.capacity);
        e._emissionRate = 10;
        e.setEmitFirstFrame(true);
        // The counter is set ahead, so the first emit owes (10 + 1/60) × 10 = 100.2 particles, of
        // which whole ones are added.
        EXPECT_FLOAT_EQ(e._emitCounter, 10);
        e.emit(kFrame, row.factor, Vec2::ZERO);
        EXPECT_EQ(e._particleCount, row.emitted);
    }
}

TEST(ParticleEmitter, EmissionPaysWhatTheCounterOwes) {
    Emitter e(200);
    e._emissionRate = 10;
    for (int i = 0; i < 60; ++i)
        e.emit(kFrame, 1, Vec2::ZERO);
    // 10 per second over 60 frames of 1/60 s. One particle either way is allowed, as the summed
    // fractions may fall just short of a whole particle's time.
    EXPECT_NEAR(e._particleCount, 10, 1);
    EXPECT_NEAR(e._elapsed, 1.0f, 1e-4f);

    // Paused: nothing is added, but the counter still pays for it.
    e._paused = true;
    const int before = e._particleCount;
    for (int i = 0; i < 60; ++i)
        e.emit(kFrame, 1, Vec2::ZERO);
    EXPECT_EQ(e._particleCount, before);
    // At rate 10 a particle costs 0.1 s. If the paused second had been saved up, the counter would
    // be near 1 and about ten particles would burst out on resuming.
    EXPECT_LT(e._emitCounter, 0.1f);
}

TEST(ParticleEmitter, DurationEndsEmissionOnceElapsedPassesIt) {
    Emitter forever(10);
    // 600 frames are 10 s. Emission goes on being timed even after the 10 places are full, and
    // must never report its end.
    forever._emissionRate = 1;
    forever._duration = ParticleEmitter::DURATION_INFINITY;
    bool over = false;
    for (int i = 0; i < 600; ++i)
        over = over || forever.emit(kFrame, 1, Vec2::ZERO);
    EXPECT_FALSE(over);

    Emitter twoSeconds(10);
    twoSeconds._emissionRate = 1;
    twoSeconds._duration = 2;
    int frames = 0;
    // The end comes when elapsed is greater than the duration, not equal to it: after 8 steps of
    // 0.25 it is exactly 2 and emit still returns false, and the ninth call returns true.
    while (!twoSeconds.emit(0.25f, 1, Vec2::ZERO))
        ++frames;
    EXPECT_EQ(frames, 8); // over at 2.25 s
}

TEST(ParticleEmitter, ResetExpiresTheLiveParticlesAndStopOwesNothing) {
    Emitter e(4);
    e._emissionRate = 100;
    e._duration = 3;
    // 100 × 0.1 = 10 particles are owed, but there is room for 4.
    e.emit(0.1f, 1, Vec2::ZERO);
    ASSERT_EQ(e._particleCount, 4);
    e.stopEmitter();
    EXPECT_FALSE(e._isActive);
    // Stopping moves the elapsed time to the duration, so the emitter counts as run out, and
    // clears what the counter still owed.
    EXPECT_FLOAT_EQ(e._elapsed, 3);
    EXPECT_FLOAT_EQ(e._emitCounter, 0);
    e.resetEmitter();
    EXPECT_TRUE(e._isActive);
    EXPECT_FLOAT_EQ(e._elapsed, 0);
    EXPECT_EQ(e._particleCount, 4); // they go at the next update
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(e._particleData.timeToLive[i], 0);
    // Reset just sets the times to live to 0; the count drops when the expired are removed.
    e.removeExpired();
    EXPECT_EQ(e._particleCount, 0);
}

TEST(ParticleEmitter, AParticleAtTheCentreGetsNoRadialOrTangentialPush) {
    Emitter e(1);
    e._modeA.radialAccel = 50;
    e._modeA.tangentialAccel = 30;
    e._modeA.gravity = Vec2(0, -10);
    e.addParticles(1, Vec2::ZERO);
    ASSERT_EQ(e._particleCount, 1);
    EXPECT_EQ(e._particleData.posx[0], 0);
    EXPECT_EQ(e._particleData.modeA.dirX[0], 0);
    e.move(0.5f);
    // At the centre the offset has no length and so no direction. Dividing by that length would
    // give NaN, so gravity alone may act here.
    EXPECT_FLOAT_EQ(e._particleData.modeA.dirX[0], 0);
    EXPECT_FLOAT_EQ(e._particleData.modeA.dirY[0], -5);
    // The speed is updated before the position: -10 × 0.5 = -5, and then -5 × 0.5 = -2.5.
    EXPECT_FLOAT_EQ(e._particleData.posy[0], -2.5f);

    // Once away from the centre the radial push points outward.
    e._modeA.gravity = Vec2::ZERO;
    e._particleData.posx[0] = 10;
    e._particleData.posy[0] = 0;
    // Clears the speed left by gravity, so that the values below come from this step alone.
    e._particleData.modeA.dirX[0] = e._particleData.modeA.dirY[0] = 0;
    e.move(0.1f);
    // Radial 50 × 0.1 = 5 points away from the centre along x; tangential 30 × 0.1 = 3 is at a
    // right angle to it, along y.
    EXPECT_FLOAT_EQ(e._particleData.modeA.dirX[0], 5);
    EXPECT_FLOAT_EQ(e._particleData.modeA.dirY[0], 3);
}

TEST(ParticleEmitter, RadiusModeCirclesTheEmitter) {
    Emitter e(1);
    e._emitterMode = ParticleEmitter::Mode::RADIUS;
    e._modeB.startRadius = 10;
    // This value stands for an end radius equal to the start, which gives a change of 0 and keeps
    // the particle on a circle.
    e._modeB.endRadius = ParticleEmitter::START_RADIUS_EQUAL_TO_END_RADIUS;
    e._modeB.rotatePerSecond = 90;
    e._angle = 0;
    e.addParticles(1, Vec2::ZERO);
    EXPECT_FLOAT_EQ(e._particleData.modeB.deltaRadius[0], 0);
    e.move(1);
    // angle 90 degrees: (-cos, -sin) x radius
    EXPECT_NEAR(e._particleData.posx[0], 0, 1e-4f);
    EXPECT_NEAR(e._particleData.posy[0], -10, 1e-4f);
}

TEST(ParticleEmitter, NewParticlesSpreadWithinTheirVariances) {
    Emitter e(200);
    e._life = 2;
    e._lifeVar = 1;
    e._startColor = engine::Color4F(0.5f, 0.5f, 0.5f, 1);
    e._startColorVar = engine::Color4F(1, 0, 0, 0);
    e._startSize = 10;
    e._startSizeVar = 20;
    e._endSize = ParticleEmitter::START_SIZE_EQUAL_TO_END_SIZE;
    e.addParticles(200, Vec2(3, 4));
    ASSERT_EQ(e._particleCount, 200);
    for (int i = 0; i < 200; ++i) {
        // 2 ± 1 gives 1 up to but not including 3, as the random factor reaches -1 but not 1.
        EXPECT_GE(e._particleData.timeToLive[i], 1);
        EXPECT_LT(e._particleData.timeToLive[i], 3);
        // 0.5 ± 1 runs from -0.5 to 1.5, so without clamping about half of the reds would leave 0
        // .. 1.
        EXPECT_GE(e._particleData.colorR[i], 0); // clamped
        EXPECT_LE(e._particleData.colorR[i], 1);
        // 10 ± 20 could go down to -10, so sizes below 0 are raised to 0.
        EXPECT_GE(e._particleData.size[i], 0); // never negative
        EXPECT_EQ(e._particleData.deltaSize[i], 0);
        // Each particle remembers where the emitter stood when it was added.
        EXPECT_EQ(e._particleData.startPosX[i], 3);
        EXPECT_EQ(e._particleData.startPosY[i], 4);
    }
    // More than the free room is never added.
    e.addParticles(5, Vec2::ZERO);
    EXPECT_EQ(e._particleCount, 200);
}

TEST(ParticleEmitter, FrameRectanglesAreScaledToPixelsBeforeTheirTextureCoordinates) {
    // A 16 x 16 frame in points on a 64 x 32 pixel texture of a scale-2 screen covers the
    // right half of the picture.
    struct Row {
        const char* name;
        float scale;
        // Left, right and bottom as shares of the texture. At scale 1: 16 / 64, 32 / 64 and 16 /
        // 32. At scale 2 the frame doubles to 32 pixels from x = 32: 32 / 64, 64 / 64 and 32 / 32.
        float uL, uR, vB;
    };
    const Row rows[] = {
        {"scale 1", 1.0f, 0.25f, 0.5f, 0.5f},
        {"scale 2", 2.0f, 0.5f, 1.0f, 1.0f},
    };
    auto* director = engine::Director::getInstance();
    // The director is shared by all tests, so its scale is kept here and put back after the loop.
    const float saved = director->getContentScaleFactor();
    auto* texture = enginetest::makeTexture(64, 32);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        director->setContentScaleFactor(row.scale);
        const auto frame = ParticleEmitter::quadFrameFor(texture, engine::Rect(16, 0, 16, 16), false,
                                                         Vec2::ZERO, engine::Size(16, 16));
        EXPECT_FLOAT_EQ(frame.cornerTexCoords[0].u, row.uL); // top left
        EXPECT_FLOAT_EQ(frame.cornerTexCoords[0].v, 0.0f);
        EXPECT_FLOAT_EQ(frame.cornerTexCoords[3].u, row.uR); // bottom right
        EXPECT_FLOAT_EQ(frame.cornerTexCoords[3].v, row.vB);
        // The quad's shape stays in points: no trim, a square quad.
        EXPECT_FLOAT_EQ(frame.cornerFactors[0], 1.0f);
    }
    director->setContentScaleFactor(saved);
}
