// Colour over lifetime and colour by speed: the module colour per gradient state, the
// particle's mixing byte, the speed mapping and the two modules on top of each other.
#include <cmath>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "support/ParticleNodeTest.h"
#include "support/Particles.h"
#include "particles/ColorBySpeedModule.h"
#include "particles/ColorModule.h"
#include "particles/Random.h"

using engine::Color4B;
using engine::Vec3;
using namespace QLP;
using particletest::MakeParticles;

namespace {

// This must equal the salt the colour module adds to the seed. With another value the seeds picked
// below would give other bytes in the module, and the checks of the mixed colours would fail.
constexpr uint32_t kColorSalt = 0x591BC05Cu;
const Color4B kWhite(255, 255, 255, 255);
const Color4B kBlack(0, 0, 0, 255);

// The mixing byte as the colour modules define it, drawn here on its own.
uint32_t LerpByte(uint32_t seed, uint32_t salt) {
    Rand random(seed + salt);
    // The byte is bits 15 to 22 of the first number drawn from the salted seed.
    return (random.Get() >> 15) & 0xFFu;
}

// A seed whose byte for the salt is the given value.
uint32_t SeedWithByte(uint32_t byte, uint32_t salt) {
    // The search has no upper bound, so the byte asked for must lie in 0 to 255; LerpByte masks
    // its result and could never match a larger one.
    for (uint32_t seed = 1;; ++seed)
        if (LerpByte(seed, salt) == byte) return seed;
}

// Black at 0 to white at 1.
void BlackToWhite(GradientNEW& gradient) {
    ColorKey colors[2];
    colors[0].color = engine::Color4F(0, 0, 0, 1);
    colors[1].color = engine::Color4F(1, 1, 1, 1);
    colors[1].time = 1;
    // The alpha key keeps its defaults, and the tests rely on that being opaque: they expect alpha
    // 255 at both ends.
    AlphaKey alpha[1];
    gradient.SetKeys(colors, 2, alpha, 1);
}

// The optimized form the loops read; the single forms read the gradient directly, which may
// differ from it by one step of a channel.
Color4B Optimized(const GradientNEW& gradient, uint32_t time16) {
    OptimizedGradient optimized;
    gradient.InitializeOptimized(optimized);
    return optimized.EvaluateTime16(time16);
}

void ExpectNear(const Color4B& a, const Color4B& b, int tolerance) {
    EXPECT_NEAR(a.r, b.r, tolerance);
    EXPECT_NEAR(a.g, b.g, tolerance);
    EXPECT_NEAR(a.b, b.b, tolerance);
    EXPECT_NEAR(a.a, b.a, tolerance);
}

std::vector<Color4B> Tinted(const ColorModule& module, const ParticleSystemParticles& ps,
                            Color4B start = kWhite) {
    // Update multiplies into the colours it is given, so each entry must hold the particle's start
    // colour before the call. The store itself is only read.
    std::vector<Color4B> colors(ps.array_size(), start);
    module.Update(ps, colors.data(), 0, particletest::Count(ps));
    return colors;
}

} // namespace

TEST(ColorModule, TheModuleColourMultipliesEachChannel) {
    // Adding 1 to the module's channel makes 255 a factor of 256 / 256, so white changes nothing,
    // while 0 still gives 0 because c · 1 is below 256. In the last row 3 · 128 >> 8 = 1, 100 · 64
    // >> 8 = 25, 7 · 201 >> 8 = 5 and 9 · 256 >> 8 = 9.
    struct Row {
        const char* name;
        Color4B module, particle, expected;
    } rows[] = {
        {"white leaves the colour", kWhite, Color4B(10, 128, 200, 77), Color4B(10, 128, 200, 77)},
        {"transparent black clears it", Color4B(0, 0, 0, 0), Color4B(10, 128, 200, 77), Color4B(0, 0, 0, 0)},
        {"(c·(m + 1)) >> 8", Color4B(127, 128, 1, 254), Color4B(255, 255, 255, 255),
         Color4B(127, 128, 1, 254)},
        {"rounded down", Color4B(127, 63, 200, 255), Color4B(3, 100, 7, 9), Color4B(1, 25, 5, 9)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ColorModule module;
        module.gradient.maxColor = row.module;
        ParticleSystemParticles ps = MakeParticles({{}});
        EXPECT_EQ(Tinted(module, ps, row.particle)[0], row.expected);
        Color4B single = row.particle;
        // The single form works on a record, so the particle is copied out of the store first; its
        // result must match the loop's exactly here.
        ParticleSystemParticle p;
        ps.CopyToRecord(0, p);
        module.UpdateSingle(p, single);
        EXPECT_EQ(single, row.expected);
    }
}

TEST(ColorModule, ConstantStatesUseTheMaxColourOrTheSeedsMix) {
    ColorModule module;
    module.gradient.minColor = Color4B(0, 0, 0, 0);
    module.gradient.maxColor = kWhite;
    // Picking seeds by their byte makes the mixes known in advance: byte 0 takes none of the max
    // colour, byte 200 takes 200 / 256 of it.
    const uint32_t seedZero = SeedWithByte(0, kColorSalt);
    const uint32_t seed200 = SeedWithByte(200, kColorSalt);
    ParticleSystemParticles ps = MakeParticles({{Vec3(), 0.1f, seedZero}, {Vec3(), 0.9f, seed200}});

    // State 0: the max colour, whatever the min colour.
    std::vector<Color4B> colors = Tinted(module, ps);
    EXPECT_EQ(colors[0], kWhite);
    EXPECT_EQ(colors[1], kWhite);

    // State 2: the byte depends on the seed only, so every frame and age gives the same mix;
    // byte 0 is the min colour exactly.
    module.gradient.minMaxState = kMMGRandomBetweenTwoColors;
    colors = Tinted(module, ps);
    EXPECT_EQ(colors[0], Color4B(0, 0, 0, 0));
    // The min colour is all zero, so only the max colour's share is left: 255 · 200 = 51000, and
    // 51000 >> 8 = 199.
    const uint8_t mixed = static_cast<uint8_t>((255 * 200) >> 8);
    EXPECT_EQ(colors[1], Color4B(mixed, mixed, mixed, mixed));
    // Less lifetime left means another age, yet the colours must not change; a mix that followed
    // the age would make particles flicker.
    ps.lifetime[1] = 0.2f;
    EXPECT_EQ(Tinted(module, ps), colors);
}

TEST(ColorModule, TheGradientIsReadAtTheAgeAndAnAgeBeyondOneReadsItsEnd) {
    ColorModule module;
    module.gradient.minMaxState = kMMGGradient;
    BlackToWhite(module.gradient.maxGradient);
    // The second value of each entry is the age as a share of the lifetime. The last two lie
    // outside 0 to 1 and must be held to the gradient's ends instead of wrapping round the 16-bit
    // time.
    ParticleSystemParticles ps =
        MakeParticles({{Vec3(), 0}, {Vec3(), 0.5f}, {Vec3(), 1.5f}, {Vec3(), -0.5f}});
    const std::vector<Color4B> colors = Tinted(module, ps);
    EXPECT_EQ(colors[0], kBlack);
    // Age 0.5 is 32768 on the 16-bit time scale. The expected colour comes from the optimized
    // form, the one the loop reads, so the comparison can be exact.
    EXPECT_EQ(colors[1], Optimized(module.gradient.maxGradient, 32768));
    EXPECT_EQ(colors[2], kWhite); // time 65535
    EXPECT_EQ(colors[3], kBlack); // below 0: time 0
}

TEST(ColorModule, TheSingleFormFollowsTheLoopInEveryState) {
    ColorModule module;
    module.gradient.minColor = Color4B(10, 20, 30, 40);
    module.gradient.maxColor = Color4B(250, 200, 150, 100);
    BlackToWhite(module.gradient.maxGradient);
    module.gradient.minGradient.SetConstantColor(Color4B(255, 0, 0, 255));
    module.gradient.minGradient.ValidateColorKeys();
    module.gradient.minGradient.ValidateAlphaKeys();
    ParticleSystemParticles ps = MakeParticles({{Vec3(), 0.3f, 11}, {Vec3(), 0.8f, 12345}, {Vec3(), 0, 99}});
    // Age is worked out from the remaining and the start lifetime, and 0 / 0 would be NaN, so this
    // case needs its own answer in both forms.
    ps.startLifetime[2] = ps.lifetime[2] = 0; // born without lifetime: age 0
    // The loop counts through the states as integers, so it covers them all only while their
    // values run without gaps from the first to the last named here.
    for (int16_t state = kMMGColor; state <= kMMGRandomBetweenTwoGradients; ++state) {
        SCOPED_TRACE(state);
        module.gradient.minMaxState = state;
        const std::vector<Color4B> colors = Tinted(module, ps, Color4B(200, 100, 50, 255));
        for (size_t i = 0; i < ps.array_size(); ++i) {
            ParticleSystemParticle p;
            ps.CopyToRecord(i, p);
            Color4B single(200, 100, 50, 255);
            module.UpdateSingle(p, single);
            const bool gradient = state == kMMGGradient || state == kMMGRandomBetweenTwoGradients;
            // Constant states use the same integer arithmetic in both forms and must agree
            // exactly; only the gradient states may differ by one step.
            ExpectNear(single, colors[i], gradient ? 1 : 0);
        }
    }
}

TEST(ColorBySpeedModule, TheSpeedRangeTimesTheRenderScaleMapsToTheGradient) {
    // The time is (speed - low) / (high - low), with both bounds first multiplied by the render
    // scale and the result held to 0 to 1. Inside: (2.5 - 1) / 2 = 0.75. At scale 2 the range is 2
    // to 6, so (5 - 2) / 4 = 0.75. Equal bounds leave no width to divide by, so the gradient
    // becomes a step: above the bound reads the end, at the bound the start. Scale 0 turns any
    // range into that case at 0.
    struct Row {
        const char* name;
        float rangeX, rangeY, renderScale, speed, time;
    } rows[] = {
        {"below the range", 1, 3, 1, 0.5f, 0},
        {"above the range", 1, 3, 1, 5, 1},
        {"inside", 1, 3, 1, 2.5f, 0.75f},
        {"render scale 2 doubles the range", 1, 3, 2, 5, 0.75f},
        {"equal bounds, speed above", 2, 2, 1, 3, 1},
        {"equal bounds, speed at the bound", 2, 2, 1, 2, 0},
        {"render scale 0: above 0", 1, 3, 0, 1, 1},
        {"a NaN bound", std::nanf(""), 3, 1, 2, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ParticleSystemReadOnlyState settings;
        settings.renderScale = row.renderScale;
        ColorBySpeedModule module;
        module.range = engine::Vec2(row.rangeX, row.rangeY);
        module.gradient.minMaxState = kMMGGradient;
        BlackToWhite(module.gradient.maxGradient);
        // Half of the speed in the velocity, half in the animated velocity.
        ParticleSystemParticles ps = MakeParticles({{Vec3(row.speed / 2, 0, 0)}});
        // The module must add the two parts before taking the length. With the velocity alone, the
        // row "inside" would see speed 1.25 and read time 0.125 instead of 0.75.
        ps.animatedVelocity[0] = Vec3(row.speed / 2, 0, 0);
        Color4B color = kWhite;
        module.Update(settings, ps, &color, 0, 1);
        const uint32_t time16 = GradientTimeFromNormalized(row.time);
        EXPECT_EQ(color, Optimized(module.gradient.maxGradient, time16));
        ParticleSystemParticle p;
        ps.CopyToRecord(0, p);
        Color4B single = kWhite;
        module.UpdateSingle(settings, p, single);
        // The single form evaluates the gradient directly, so it is compared with Evaluate and not
        // with the optimized form used for the loop above.
        EXPECT_EQ(single, module.gradient.maxGradient.Evaluate(time16));
    }
}

namespace {
// An empty subclass gives these tests their own suite name while they use the shared node fixture.
class ColorModules : public particletest::ParticleNodeTest {};
} // namespace

TEST_F(ColorModules, ByTheSpeedIsAppliedOnTopOfOverTheLifetime) {
    QParticleSystem* node = quietNode();
    node->setTexture(particletest::makeTexture(4, 4, false));
    scene->addChild(node);
    node->GetColorModule().enabled = true;
    node->GetColorModule().gradient.maxColor = Color4B(128, 255, 255, 255);
    node->GetColorBySpeedModule().enabled = true;
    node->GetColorBySpeedModule().gradient.maxColor = Color4B(200, 128, 255, 255);
    addParticle(node, Vec3(0, 0, 0));
    // The stored colour is set after the particle is added and differs per channel, so that each
    // module's share shows: red passes through both, green only through the speed colour, and blue
    // keeps its 100.
    node->GetParticles().color[0] = Color4B(255, 255, 100, 255);
    const auto& commands = frame();
    // This stops the test before the first quad is read if the frame did not produce its one draw
    // command.
    ASSERT_EQ(commands.size(), 1u);
    const engine::V3F_C4B_T2F_Quad& quad = node->getQuads()[0];
    // 255 · 129 >> 8 = 128, then 128 · 201 >> 8 = 100; 255 · 129 >> 8 = 128; 100 stays 100.
    EXPECT_EQ(quad.tl.colors, Color4B(100, 128, 100, 255));
    // The tint goes into the quads only. Written back to the store, it would be multiplied in
    // again every frame and the particle would darken steadily.
    EXPECT_EQ(node->GetParticles().color[0], Color4B(255, 255, 100, 255)); // the stored colour stays
}
