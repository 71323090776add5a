// The texture-sheet module: positions along the whole sheet or one row, cycles, the random
// row at the sheet's end, the consistency clamps and stored tile counts that cannot be used.
#include <climits>
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "support/Curves.h"
#include "support/ParticleNodeTest.h"
#include "support/Particles.h"
#include "particles/Random.h"
#include "particles/UVModule.h"

using engine::Vec3;
using namespace QLP;
using particletest::MakeParticles;
using particletest::OneCurve;

namespace {

// Particles with a chosen age and seed go through the texture-sheet module, and the tests check
// the sheet position it writes for each, a number from 0 up to but not including 1. Linear makes
// that position follow the age, so expected values can be worked out by hand, and Positions runs
// the module over a whole store. The later tests put the module on a node and read the tile counts
// and the drawn quad's texture coordinates. The salt has to match the one the module uses for its
// row draw, or the seed search below would find the wrong seed.
constexpr uint32_t kRowSalt = 0xAF502044u;

std::vector<float> Positions(const UVModule& module, const ParticleSystemParticles& ps) {
    // Every entry starts at -1, outside the valid range, so one the module failed to write would
    // fail the range and value checks.
    std::vector<float> out(ps.array_size(), -1);
    module.Update(ps, out.data(), 0, particletest::Count(ps));
    return out;
}

// The curve runs from 0 to 1 over the life, so the position before cycles and rows is simply the
// particle's age as a fraction.
UVModule Linear() {
    UVModule module;
    module.frameOverTime = OneCurve({{0, 0}, {1, 1}});
    return module;
}

} // namespace

// The position is the fractional part of cycles * age: 2 * 0.75 = 1.5 gives 0.5, and 1 * 1 gives
// 0. With infinite cycles the subtraction would be infinity minus infinity, so a plain 0 is
// expected instead of NaN.
TEST(UVModule, TheWholeSheetRunsOverTheLifeCyclesTimes) {
    struct Row {
        const char* name;
        float cycles, age, expected;
    } rows[] = {
        {"start", 1, 0, 0},
        {"a quarter", 1, 0.25f, 0.25f},
        {"the end wraps to 0", 1, 1, 0},
        {"twice: a quarter", 2, 0.25f, 0.5f},
        {"twice: three quarters", 2, 0.75f, 0.5f},
        {"infinite cycles: 0", INFINITY, 0.5f, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        UVModule module = Linear();
        module.cycles = row.cycles;
        EXPECT_NEAR(Positions(module, MakeParticles({{Vec3(), row.age}}))[0], row.expected, 1e-6f);
    }
}

TEST(UVModule, AFractionJustBelowAWholeCycleStaysBelowOne) {
    UVModule module = Linear();
    // At age 0.5 the product is -5e-10 and its floor is -1. The difference is nearer to 1 than to
    // any smaller float, so the module has to pull it back below 1 or it would point past the last
    // tile.
    module.cycles = -1e-9f; // c - floor(c) rounds to 1
    const float out = Positions(module, MakeParticles({{Vec3(), 0.5f}}))[0];
    EXPECT_LT(out, 1.0f);
    EXPECT_GT(out, 0.99f);
}

// Row 2 of 4 covers 2 / 4 up to 3 / 4 of the sheet. Even age 0.99 stays inside: (2 + 0.99) / 4 =
// 0.7475. The seeds differ but must not matter, as the random row is off.
TEST(UVModule, ASingleFixedRowStaysInItsShareOfTheSheet) {
    UVModule module = Linear();
    module.tilesX = module.tilesY = 4;
    module.animationType = kUVSingleRow;
    module.randomRow = false;
    module.rowIndex = 2;
    ParticleSystemParticles ps = MakeParticles({{Vec3(), 0, 1}, {Vec3(), 0.3f, 2}, {Vec3(), 0.99f, 3}});
    for (float out : Positions(module, ps)) {
        EXPECT_GE(out, 0.5f);
        EXPECT_LT(out, 0.75f);
    }
    // A stored row outside the sheet reads as the nearest row inside.
    for (int32_t index : {-3, 7, INT_MAX}) {
        SCOPED_TRACE(index);
        // With four rows, -3 reads as row 0, and 7 and INT_MAX as row 3. The stored value itself
        // is not corrected beforehand, so Update has to cope with it.
        module.rowIndex = index;
        for (float out : Positions(module, ps)) {
            EXPECT_GE(out, 0.0f);
            EXPECT_LT(out, 1.0f);
        }
    }
}

TEST(UVModule, ARandomDrawOfOneStillPicksTheLastRow) {
    // A seed whose row draw has all 23 low bits set, so Random01 is exactly 1.
    uint32_t seed = 0;
    // Searches upward for the first matching seed. About one draw in 2^23 fits, so this can take
    // millions of tries.
    for (;; ++seed) {
        Rand random(seed + kRowSalt);
        if ((random.Get() & 0x7FFFFFu) == 0x7FFFFFu) break;
    }
    // Confirms the search before the module is tested: if the generator or the salt handling
    // changed, the test stops here and not at a puzzling row value.
    ASSERT_EQ(Random01FromSeed(seed, kRowSalt), 1.0f);
    UVModule module = Linear();
    module.tilesX = 2;
    module.tilesY = 4;
    module.animationType = kUVSingleRow;
    ParticleSystemParticles ps = MakeParticles({{Vec3(), 0.5f, seed}});
    // A draw of 1 times 4 rows is 4, one past the last row, so it has to be held at 3. Then (3 +
    // 0.5) / 4 = 0.875.
    EXPECT_NEAR(Positions(module, ps)[0], 0.875f, 1e-6f); // row 3 of 4, half way
}

// Cycles are cut to whole numbers of at least 1, so 2.7 becomes 2, while 0.5 and NaN become 1. The
// type is held to 0 or 1 and the curve scalar to 0 through 1.
TEST(UVModule, CheckConsistencyClampsTheLoadedValues) {
    struct Row {
        const char* name;
        int32_t tilesY, type, rowIndex;
        float cycles, scalar;
        int32_t expectTilesY, expectType, expectRow;
        // The row index is held to the corrected number of rows: with 0 rows raised to 1, index 3
        // becomes 0, and with 4 rows index 9 becomes 3. So tilesY has to be corrected before
        // rowIndex.
        float expectCycles, expectScalar;
    } rows[] = {
        {"2.7 cycles, no rows", 0, 0, 3, 2.7f, 0.5f, 1, 0, 0, 2, 0.5f},
        {"half a cycle, type 5", 4, 5, -1, 0.5f, 2, 4, 1, 0, 1, 1},
        {"NaN cycles, type -2", 4, -2, 9, std::nanf(""), -1, 4, 0, 3, 1, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        UVModule module;
        module.tilesX = -4;
        module.tilesY = row.tilesY;
        module.animationType = row.type;
        module.rowIndex = row.rowIndex;
        module.cycles = row.cycles;
        module.frameOverTime.scalar = row.scalar;
        module.CheckConsistency();
        EXPECT_EQ(module.tilesX, 1);
        EXPECT_EQ(module.tilesY, row.expectTilesY);
        EXPECT_EQ(module.animationType, row.expectType);
        EXPECT_EQ(module.rowIndex, row.expectRow);
        EXPECT_EQ(module.cycles, row.expectCycles);
        EXPECT_EQ(module.frameOverTime.scalar, row.expectScalar);
    }
}

namespace {
class SheetNode : public particletest::ParticleNodeTest {
protected:
    // One long-lived particle of size 1 on a textured node, so a frame has exactly one quad to
    // draw and the tests can read quad 0.
    QParticleSystem* drawnNode() {
        QParticleSystem* node = quietNode();
        node->setTexture(particletest::makeTexture(8, 8));
        scene->addChild(node);
        addParticle(node, Vec3(0, 0, 0), Vec3(0, 0, 0), 10);
        node->GetParticles().size[0] = 1;
        return node;
    }
};
} // namespace

TEST_F(SheetNode, ADisabledSheetDrawsTheWholeTexture) {
    QParticleSystem* node = drawnNode();
    // The module is left disabled, so these counts must be ignored.
    node->GetUVModule().tilesX = node->GetUVModule().tilesY = 4;
    int x = 0, y = 0;
    node->GetNumTiles(x, y);
    // Packs both counts into one number: 1 and 1 give 11, while 4 and 4 would give 44.
    EXPECT_EQ(x * 10 + y, 11);
    frame();
    const engine::V3F_C4B_T2F_Quad& quad = node->getQuads()[0];
    // The quad spans the full texture width; with the four columns in use it would span 0.25.
    EXPECT_EQ(quad.br.texCoords.u - quad.tl.texCoords.u, 1.0f);
}

TEST_F(SheetNode, StoredTileCountsThatCannotBeUsedStillDraw) {
    struct Row {
        const char* name;
        int32_t x, y;
        int expectX, expectY;
    } rows[] = {{"zero and negative", 0, -3, 1, 1},
                {"beyond the ceiling", INT_MAX, INT_MAX, UVModule::kMaxTiles, UVModule::kMaxTiles}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        QParticleSystem* node = drawnNode();
        node->GetUVModule().enabled = true;
        // Written straight into the module with no CheckConsistency call here, so the node has to
        // bring the counts into range when it reads them.
        node->GetUVModule().tilesX = row.x;
        node->GetUVModule().tilesY = row.y;
        node->GetUVModule().animationType = kUVSingleRow;
        int x = 0, y = 0;
        node->GetNumTiles(x, y);
        EXPECT_EQ(x, row.expectX);
        EXPECT_EQ(y, row.expectY);
        frame();
        const engine::V3F_C4B_T2F_Quad& quad = node->getQuads()[0];
        // A tile count of 0 used as a divisor would show up here as an infinite or NaN coordinate.
        EXPECT_TRUE(std::isfinite(quad.tl.texCoords.u) && std::isfinite(quad.br.texCoords.v));
        node->removeFromParent();
    }
}
