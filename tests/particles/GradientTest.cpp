// Gradients: the shared key entries, the setters with their sort and validation, the merged
// optimized form, the packed integer interpolation and MinMaxGradient's states.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "particles/GradientNEW.h"
#include "particles/MinMaxGradient.h"
#include "particles/OptimizedGradient.h"

using engine::Color4B;
using engine::Color4F;
using namespace QLP;

namespace {

// The interpolation written per channel, as the packed form must give it.
Color4B LerpPerChannel(const Color4B& a, const Color4B& b, int f) {
    // The weight f runs from 0 to 256, so 256 gives y exactly. C++ division truncates towards
    // zero, so a falling channel needs its own branch to round down: from 255 to 0 at f 128, d is
    // -32640, q is -128 and the result 127, where truncation would give 128.
    auto lerp = [f](int x, int y) {
        const int d = (y - x) * f;
        const int q = d >= 0 ? d / 256 : -((-d + 255) / 256); // floor
        return uint8_t(x + q);
    };
    return Color4B(lerp(a.r, b.r), lerp(a.g, b.g), lerp(a.b, b.b), lerp(a.a, b.a));
}

// When reversed, the keys are handed over with the later time first, so the result also depends on
// the setter sorting them. Both alpha keys are 1, which keeps alpha out of the comparison.
GradientNEW BlackToWhite(bool reversed) {
    GradientNEW g;
    const ColorKey colors[2] = {{Color4F(0, 0, 0, 1), reversed ? 1.0f : 0.0f},
                                {Color4F(1, 1, 1, 1), reversed ? 0.0f : 1.0f}};
    const AlphaKey alphas[2] = {{1, 0}, {1, 1}};
    g.SetKeys(colors, 2, alphas, 2);
    return g;
}

} // namespace

TEST(GradientNEW, DefaultIsOpaqueWhiteThroughout) {
    const GradientNEW g;
    EXPECT_EQ(g.m_NumColorKeys, 2);
    EXPECT_EQ(g.m_NumAlphaKeys, 2);
    // Times are stored in 16 bits, with 65535 standing for a normalized time of 1.
    EXPECT_EQ(g.m_ColorTimes[1], 65535);
    EXPECT_EQ(g.m_Keys[2], Color4B(0, 0, 0, 0));
    OptimizedGradient opt;
    g.InitializeOptimized(opt);
    // Times outside 0 to 1 are included because both forms must clamp them to the end keys.
    for (float t : {-1.0f, 0.0f, 0.3f, 1.0f, 2.0f}) {
        EXPECT_EQ(opt.Evaluate(t), Color4B(255, 255, 255, 255)) << t;
        EXPECT_EQ(g.Evaluate(GradientTimeFromNormalized(t)), Color4B(255, 255, 255, 255)) << t;
    }
}

TEST(GradientNEW, BlackToWhiteAndBackAtTheMiddle) {
    for (bool reversed : {false, true}) {
        SCOPED_TRACE(reversed ? "white to black" : "black to white");
        const GradientNEW g = BlackToWhite(reversed);
        OptimizedGradient opt;
        g.InitializeOptimized(opt);
        ASSERT_EQ(opt.keyCount, 2);
        EXPECT_EQ(opt.times[0], 0u);
        EXPECT_EQ(opt.times[1], 65535u);
        // A reciprocal of the interval's length with 24 fractional bits, plus one: 2^24 / 65535 is
        // 256 in integers, and adding 1 gives 257. It lets the evaluation avoid a division.
        EXPECT_EQ(opt.rcp[1], 257u);
        EXPECT_EQ(GradientTimeFromNormalized(0.5f), 32768u);
        // The weight here is 128 of 256. Going up, 127.5 rounds down to 127; going down, -127.5
        // rounds down to -128 and 255 - 128 is 127 again, so both directions meet in the same
        // grey.
        EXPECT_EQ(opt.Evaluate(0.5f), Color4B(127, 127, 127, 255));
        EXPECT_EQ(g.Evaluate(32768), Color4B(127, 127, 127, 255));
        EXPECT_EQ(opt.Evaluate(0.0f), reversed ? Color4B(255, 255, 255, 255) : Color4B(0, 0, 0, 255));
    }
}

TEST(GradientNEW, MergedTimesDropDuplicates) {
    GradientNEW g;
    const ColorKey colors[3] = {
        {Color4F(1, 0, 0, 1), 0}, {Color4F(0, 1, 0, 1), 0.5f}, {Color4F(0, 0, 1, 1), 1}};
    g.SetColorKeys(colors, 3);
    EXPECT_EQ(g.m_ColorTimes[1], 32768);
    OptimizedGradient opt;
    g.InitializeOptimized(opt);
    // The default alpha keys sit at 0 and 1, where colour keys lie too, so five key times merge
    // into three.
    ASSERT_EQ(opt.keyCount, 3);
    EXPECT_EQ(opt.times[1], 32768u);
    EXPECT_EQ(opt.colors[0], Color4B(255, 0, 0, 255));
    EXPECT_EQ(opt.colors[1], Color4B(0, 255, 0, 255));
    EXPECT_EQ(opt.colors[2], Color4B(0, 0, 255, 255));
    EXPECT_EQ(opt.rcp[1], (1u << 24) / 32768 + 1);
    // Entry i covers the interval that ends at key i. The two halves are 32768 and 32767 long
    // because 0.5 rounds up, yet both reciprocals come to 513.
    EXPECT_EQ(opt.rcp[2], (1u << 24) / 32767 + 1);
}

TEST(GradientNEW, SeparateColourAndAlphaTimesMergeSorted) {
    GradientNEW g;
    const ColorKey colors[2] = {{Color4F(0, 0, 0, 1), 0}, {Color4F(1, 1, 1, 1), 1}};
    // The alpha keys arrive in falling time order. Sorted and merged with the colour times 0 and 1
    // they give 0, 0.25, 0.75 and 1, and the time 0 shared by both kinds counts once.
    const AlphaKey alphas[3] = {{1, 0.75f}, {0, 0.25f}, {1, 0}};
    g.SetKeys(colors, 2, alphas, 3);
    OptimizedGradient opt;
    g.InitializeOptimized(opt);
    ASSERT_EQ(opt.keyCount, 4);
    const uint32_t expected[4] = {0, 16384, 49151, 65535};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(opt.times[i], expected[i]);
        // At the merged times the optimized form holds exactly the gradient's own colour.
        EXPECT_EQ(opt.colors[i], g.Evaluate(opt.times[i]));
    }
    EXPECT_EQ(opt.colors[1].a, 0);
    EXPECT_EQ(opt.colors[3].a, 255); // after the last alpha key: held
    // Between keys the two forms may differ by one. The optimized form starts from colours already
    // rounded at the merged times and works over shorter intervals, while the gradient
    // interpolates over the whole colour interval.
    for (uint32_t t = 0; t <= 65535; t += 997) {
        const Color4B direct = g.Evaluate(t), fast = opt.EvaluateTime16(t);
        EXPECT_NEAR(direct.r, fast.r, 1) << t;
        EXPECT_NEAR(direct.a, fast.a, 1) << t;
    }
}

TEST(GradientNEW, SettersSortByTimeAndLeaveTheOtherKindAlone) {
    GradientNEW g;
    const AlphaKey alphas[2] = {{0.2f, 0}, {0.6f, 1}};
    g.SetAlphaKeys(alphas, 2);
    const ColorKey colors[2] = {{Color4F(1, 0, 0, 1), 0.8f}, {Color4F(0, 0, 1, 1), 0.2f}};
    g.SetColorKeys(colors, 2);
    EXPECT_EQ(g.m_ColorTimes[0], 13107);
    EXPECT_EQ(g.m_ColorTimes[1], 52428);
    // Colour and alpha share an entry by index, not by time: entry 0 holds the blue key from time
    // 0.2 next to the alpha key from time 0, whose 0.2 is stored as 51. Setting the colours last
    // must therefore keep the alpha byte, and the sort must not carry it along.
    EXPECT_EQ(g.m_Keys[0], Color4B(0, 0, 255, 51));
    EXPECT_EQ(g.m_Keys[1], Color4B(255, 0, 0, 153));
    EXPECT_EQ(g.m_AlphaTimes[1], 65535);
}

TEST(GradientNEW, ExchangeSortOrdersEightKeysAndKeepsEqualTimesInOrder) {
    // The seed is fixed, so each run of the test sees the same keys.
    std::mt19937 random(7);
    for (int round = 0; round < 50; ++round) {
        std::vector<ColorKey> keys;
        // Red is i / 7 and so marks the position a key was handed in at. With eight keys on four
        // possible times, each round has at least one pair of equal times.
        for (int i = 0; i < 8; ++i) // few distinct times, so equal ones are common
            keys.push_back({Color4F(i / 7.0f, 0, 0, 1), float(random() % 4) / 4});
        GradientNEW g;
        g.SetColorKeys(keys.data(), 8);
        std::vector<ColorKey> expected = keys;
        // The reference must be a stable sort: with std::sort, keys of equal time could come out
        // in either order and the comparison of reds would mean nothing.
        std::stable_sort(expected.begin(), expected.end(),
                         [](const ColorKey& a, const ColorKey& b) { return a.time < b.time; });
        for (int i = 0; i < 8; ++i) {
            EXPECT_EQ(g.m_ColorTimes[i], GradientTimeFromFloat(expected[i].time));
            EXPECT_EQ(g.m_Keys[i].r, GradientComponentFromFloat(expected[i].color.r));
        }
    }
}

TEST(GradientNEW, OnlyTheFirstEightKeysAreTaken) {
    std::vector<ColorKey> keys;
    // The times fall from 1 to 0.1 in the order given. Taking the first eight leaves 0.3 as the
    // earliest, so the cut has to come before the sort; cutting afterwards would put 0.1 in slot
    // 0.
    for (int i = 0; i < 10; ++i)
        keys.push_back({Color4F(0, 0, 0, 1), 1 - i / 10.0f});
    GradientNEW g;
    g.SetColorKeys(keys.data(), 10);
    EXPECT_EQ(g.m_NumColorKeys, 8);
    EXPECT_EQ(g.m_ColorTimes[0], GradientTimeFromFloat(0.3f));
}

TEST(GradientNEW, OneKeyBecomesTwoOverTheWholeRange) {
    GradientNEW g;
    const AlphaKey alpha = {0.5f, 0.3f};
    // The key's own time of 0.3 is dropped: its value is copied to both ends of the range, which
    // makes it constant. The byte is 0.5 · 255 = 127.5, rounded up to 128.
    g.SetAlphaKeys(&alpha, 1);
    EXPECT_EQ(g.m_NumAlphaKeys, 2);
    EXPECT_EQ(g.m_Keys[0].a, 128);
    EXPECT_EQ(g.m_Keys[1].a, 128);
    EXPECT_EQ(g.m_AlphaTimes[0], 0);
    EXPECT_EQ(g.m_AlphaTimes[1], 65535);
    EXPECT_EQ(g.m_Keys[1].r, 255); // the colour bytes are the colour keys'
}

TEST(GradientNEW, ComponentsAndTimesRound) {
    // Values are clamped to 0 to 1 and rounded to the nearest byte, not cut: 0.999 · 255 is 254.7
    // and becomes 255, and 0.2 gives 51.
    struct Row {
        float v;
        uint8_t byte;
    } components[] = {{1.0f, 255}, {0.999f, 255}, {-0.1f, 0}, {0.5f, 128}, {0.2f, 51}, {3.0f, 255}};
    for (const Row& row : components)
        EXPECT_EQ(GradientComponentFromFloat(row.v), row.byte) << row.v;
    // The same rule on the 16-bit scale: 0.2 · 65535 is 13107, and values beyond either end are
    // held there.
    struct TimeRow {
        float t;
        uint16_t time;
    } times[] = {{0.2f, 13107}, {0.8f, 52428}, {1.0f, 65535}, {-0.5f, 0}, {1.5f, 65535}};
    for (const TimeRow& row : times)
        EXPECT_EQ(GradientTimeFromFloat(row.t), row.time) << row.t;
}

TEST(GradientNEW, SwapsMoveOnlyTheirOwnKind) {
    GradientNEW g;
    g.m_Keys[0] = Color4B(1, 2, 3, 4);
    g.m_Keys[1] = Color4B(5, 6, 7, 8);
    // Swapping colours moves red, green and blue together with their times and leaves the alpha
    // byte 4 and the alpha times in place. The alpha swap below then moves the other half, so
    // entry 0 ends up holding all of the former entry 1.
    g.SwapColorKeys(0, 1);
    EXPECT_EQ(g.m_Keys[0], Color4B(5, 6, 7, 4));
    EXPECT_EQ(g.m_ColorTimes[0], 65535);
    EXPECT_EQ(g.m_AlphaTimes[0], 0);
    g.SwapAlphaKeys(0, 1);
    EXPECT_EQ(g.m_Keys[0], Color4B(5, 6, 7, 8));
    EXPECT_EQ(g.m_AlphaTimes[0], 65535);
}

TEST(GradientNEW, ConstantColourIsNotValidated) {
    GradientNEW g;
    g.SetConstantColor(Color4B(10, 20, 30, 40));
    EXPECT_EQ(g.GetConstantColor(), Color4B(10, 20, 30, 40));
    EXPECT_EQ(g.m_NumColorKeys, 1);
    EXPECT_EQ(g.m_NumAlphaKeys, 1);
    // A constant colour keeps a count of one per kind until these calls. Validation then copies
    // entry 0 into entry 1, so interpolating at any time returns the same colour.
    g.ValidateColorKeys();
    g.ValidateAlphaKeys();
    EXPECT_EQ(g.m_Keys[1], Color4B(10, 20, 30, 40));
    EXPECT_EQ(g.Evaluate(40000), Color4B(10, 20, 30, 40));
}

TEST(GradientNEW, UnvalidatedGradientWithOneColourKeyIsWhite) {
    GradientNEW g; // as a scene record leaves it: one colour key, two alpha keys
    g.m_Keys[0] = Color4B(10, 20, 30, 0);
    g.m_Keys[1] = Color4B(0, 0, 0, 100);
    g.m_NumColorKeys = 1;
    // With a single colour key there is no interval to interpolate, and the colour falls back to
    // white instead of the stored 10, 20, 30. Alpha has two keys and is still read normally,
    // reaching 100 at the end.
    EXPECT_EQ(g.Evaluate(65535), Color4B(255, 255, 255, 100));
    OptimizedGradient opt;
    g.InitializeOptimized(opt);
    EXPECT_EQ(opt.Evaluate(1.0f), Color4B(255, 255, 255, 100));
}

TEST(GradientNEW, CountsAboveEightReadAsEight) {
    GradientNEW g;
    g.m_NumColorKeys = 200; // a serialized gradient may carry this
    g.m_NumAlphaKeys = 9;
    OptimizedGradient opt;
    g.InitializeOptimized(opt);
    // There are eight entries per kind, so a raw count of 200 taken at its word would read past
    // the arrays. The merged form must stay within its own capacity as well.
    EXPECT_LE(opt.keyCount, OptimizedGradient::kMaxKeys);
    EXPECT_EQ(g.ColorKeyCount(), 8);
}

TEST(LerpColor, PackedLanesMatchTheChannelFormula) {
    std::mt19937 random(3);
    // The extreme pairs come first: all channels rising, all falling, and neighbours moving in
    // opposite directions, where a carry or borrow between packed lanes would show up.
    std::vector<std::pair<Color4B, Color4B>> pairs = {
        {Color4B(0, 0, 0, 0), Color4B(255, 255, 255, 255)},
        {Color4B(255, 255, 255, 255), Color4B(0, 0, 0, 0)},
        {Color4B(0, 255, 0, 255), Color4B(255, 0, 255, 0)},
    };
    for (int i = 0; i < 300; ++i)
        pairs.push_back({Color4B(random(), random(), random(), random()),
                         Color4B(random(), random(), random(), random())});
    // The upper bound is included because 256 is the full weight and must give the second colour
    // exactly.
    for (const auto& pair : pairs)
        for (int f = 0; f <= 256; ++f)
            ASSERT_EQ(LerpColor(pair.first, pair.second, f), LerpPerChannel(pair.first, pair.second, f)) << f;
    EXPECT_EQ(LerpColor(Color4B(1, 2, 3, 4), Color4B(9, 9, 9, 9), 0), Color4B(1, 2, 3, 4));
    EXPECT_EQ(LerpColor(Color4B(1, 2, 3, 4), Color4B(9, 9, 9, 9), 256), Color4B(9, 9, 9, 9));
}

TEST(MinMaxGradient, StateOneLeavesTheMinMemberAlone) {
    MinMaxGradient gradient;
    gradient.minMaxState = kMMGGradient;
    gradient.maxGradient = BlackToWhite(false);
    OptimizedMinMaxGradient out;
    // A marker value: still finding 7 afterwards shows that min was not written. Callers must
    // therefore not read min in the single gradient state, as it may hold anything.
    out.min.keyCount = 7;
    gradient.InitializeOptimized(out);
    EXPECT_EQ(out.min.keyCount, 7);
    EXPECT_EQ(out.max.keyCount, 2);
    gradient.minMaxState = kMMGRandomBetweenTwoGradients;
    gradient.InitializeOptimized(out);
    EXPECT_EQ(out.min.keyCount, 2);
}

TEST(MinMaxGradient, EachStateGivesItsColour) {
    MinMaxGradient gradient;
    EXPECT_EQ(gradient.minColor, Color4B(255, 255, 255, 255));
    gradient.minColor = Color4B(0, 0, 0, 0);
    gradient.maxColor = Color4B(200, 100, 50, 255);
    gradient.maxGradient = BlackToWhite(false);
    gradient.minGradient = BlackToWhite(true);
    // The states that do not mix are given b 77, which must have no effect. At 0.25 the weight is
    // 64, so the max gradient gives 63 and the reversed min gradient 191. Mixing those at b 128
    // gives 191 - 64 = 127.
    struct Row {
        const char* name;
        int16_t state;
        uint32_t b;
        Color4B expected;
    } rows[] = {
        {"colour: the max colour", kMMGColor, 77, Color4B(200, 100, 50, 255)},
        {"gradient: the max gradient", kMMGGradient, 77, Color4B(63, 63, 63, 255)},
        {"two colours, b 0: the min colour exactly", kMMGRandomBetweenTwoColors, 0, Color4B(0, 0, 0, 0)},
        {"two colours, b 128", kMMGRandomBetweenTwoColors, 128, Color4B(100, 50, 25, 127)},
        {"two gradients, b 128", kMMGRandomBetweenTwoGradients, 128, Color4B(127, 127, 127, 255)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        gradient.minMaxState = row.state;
        OptimizedMinMaxGradient opt;
        gradient.InitializeOptimized(opt);
        EXPECT_EQ(Evaluate(gradient, opt, 0.25f, row.b), row.expected);
        // The overload without an optimized form has to agree with the one above in each state.
        EXPECT_EQ(Evaluate(gradient, 0.25f, row.b), row.expected);
    }
    gradient.minMaxState = kMMGRandomBetweenTwoGradients;
    OptimizedMinMaxGradient opt;
    gradient.InitializeOptimized(opt);
    // Here the template argument picks the mode, not the stored state: the same data read as a
    // plain gradient ignores both min and b and gives 63.
    EXPECT_EQ(EvaluateGradient<kGEMGradientMinMax>(opt, 0.25f, 128), Color4B(127, 127, 127, 255));
    EXPECT_EQ(EvaluateGradient<kGEMGradient>(opt, 0.25f, 128), Color4B(63, 63, 63, 255));
}

TEST(OptimizedGradient, TintingIsTheProductOverTwoHundredFiftySixOfEveryPairOfBytesInEveryChannel) {
    // Every colour byte against every tint byte, each channel in its own place; the other
    // channels carry bytes that must not leak in.
    for (int shift = 0; shift < 32; shift += 8) {
        // The tested channel is cleared in the pattern so that c and m can be placed there with a
        // plain OR.
        const uint32_t others = 0xA5C3E17Fu & ~(0xFFu << shift);
        for (uint32_t c = 0; c < 256; ++c) {
            for (uint32_t m = 0; m < 256; ++m) {
                const uint32_t got = MultiplyPacked(others | c << shift, others | m << shift);
                // Adding 1 to the tint makes 255 neutral, since c · 256 >> 8 is c, while a tint of
                // 0 still gives 0.
                const uint32_t want = (c * (m + 1)) >> 8;
                if (((got >> shift) & 0xFFu) != want) {
                    // Stops at the first wrong pair; otherwise one fault could print up to 65536
                    // messages for a channel.
                    ADD_FAILURE() << "channel at bit " << shift << ": " << c << " times " << m;
                    return;
                }
            }
        }
    }
}

TEST(OptimizedGradient, EveryTimeOfSixteenBitsHasANormalizedTimeThatConvertsBackToIt) {
    for (uint32_t time16 = 0; time16 <= 65535; ++time16) {
        const float x = NormalizedTimeOf(time16);
        // Written as a negated range check so that a NaN fails too: each comparison with NaN is
        // false.
        if (!(x >= 0 && x <= 1) || GradientTimeFromNormalizedBranchless(x) != time16) {
            ADD_FAILURE() << time16 << " gives " << x;
            return;
        }
    }
}

TEST(OptimizedGradient, TheOneIntervalFormGivesTheGeneralFormAtEveryTime) {
    // Colour and alpha keys share these times, so they merge into two keys, the one case the
    // single interval form covers. The pair of equal times merges further and is skipped below.
    const float keyTimes[][2] = {{0, 1}, {0.25f, 0.75f}, {0.3f, 0.3f}, {0.001f, 0.999f}};
    for (const auto& keys : keyTimes) {
        SCOPED_TRACE(keys[0]);
        GradientNEW g;
        const ColorKey colors[2] = {{Color4F(0.1f, 0.9f, 0.4f, 1), keys[0]},
                                    {Color4F(1, 0.2f, 0.7f, 0.5f), keys[1]}};
        const AlphaKey alphas[2] = {{1, keys[0]}, {0.5f, keys[1]}};
        g.SetKeys(colors, 2, alphas, 2);
        OptimizedGradient opt;
        g.InitializeOptimized(opt);
        if (opt.keyCount != 2) continue; // equal times merge into one key
        // Inputs off the normal range come first: both forms must also treat NaN, the infinities
        // and negative zero alike.
        std::vector<float> ts = {-1.0f, 2.0f, std::nanf(""), INFINITY, -INFINITY, -0.0f};
        for (uint32_t time16 = 0; time16 <= 65535; ++time16) {
            const float x = NormalizedTimeOf(time16);
            // The neighbouring floats on each side are tested too, where rounding to 16 bits could
            // differ. The targets -1 and 2 lie outside the range, so 0 and 1 also get a neighbour
            // beyond the end.
            ts.insert(ts.end(), {x, std::nextafter(x, -1.0f), std::nextafter(x, 2.0f)});
        }
        for (float t : ts) {
            if (PackColor(opt.EvaluateOneInterval(t)) != PackColor(opt.Evaluate(t))) {
                ADD_FAILURE() << "at " << t;
                return;
            }
        }
    }
}
