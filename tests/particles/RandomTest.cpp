// The library's generator and its conversions to [0, 1].
#include <cstdint>
#include <cstring>

#include <gtest/gtest.h>

#include "particles/Random.h"

using namespace QLP;

// Pins the generator's exact numbers, from seeded state through a raw draw to a float, and checks
// that the one-call seeded form agrees with a generator built for one draw.
TEST(Rand, SeedZeroStateAndFirstDraw) {
    for (const Rand& fresh : {Rand(), Rand(0)}) {
        Rand r = fresh;
        EXPECT_EQ(r.x, 0u);
        EXPECT_EQ(r.y, 1u);
        EXPECT_EQ(r.z, 0x6C078966u);
        EXPECT_EQ(r.w, 0x714ACB3Fu);
        EXPECT_EQ(r.Get(), 0x714AC516u);
    }
}

TEST(Rand, Random01SpansTheClosedUnitInterval) {
    EXPECT_EQ(ToRandom01(0), 0.0f);
    // With all 23 low bits set the result is exactly 1, so the upper end can really be drawn.
    EXPECT_EQ(ToRandom01(0x7FFFFFu), 1.0f);
    EXPECT_EQ(ToRandom01(0xFF800000u), 0.0f); // only the low 23 bits count
    const uint32_t bits = 0x34000001u;
    float step;
    std::memcpy(&step, &bits, sizeof step);
    EXPECT_EQ(ToRandom01(1), step);
}

TEST(Rand, FromSeedIsTheFirstDrawOfAFreshGenerator) {
    const uint32_t seeds[] = {0, 1, 4920, 0x12345678u, 0x7FFFFFFFu, 0xFFFFFFFFu};
    const uint32_t salts[] = {0, 0x96AA4DE3u, 0x13371337u, 0x53271233u, 0xFFFFFFFFu};
    for (uint32_t seed : seeds) {
        for (uint32_t salt : salts) {
            // The unsigned sum wraps: 0xFFFFFFFF plus 0xFFFFFFFF seeds with 0xFFFFFFFE.
            Rand fresh(seed + salt);
            EXPECT_EQ(Random01FromSeed(seed, salt), Random01(fresh)) << "seed " << seed << " salt " << salt;
        }
    }
}
