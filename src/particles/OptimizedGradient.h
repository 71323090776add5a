#pragma once
// The form of a gradient that the modules evaluate per particle: the colour and alpha key
// times merged into one ascending list with a ready colour at each, and per interval a
// reciprocal with 24 fractional bits, so a colour costs a short search, one multiplication,
// one shift and one packed interpolation.

#include <cmath>
#include <cstdint>
#include <cstring>

#include "engine/Math.h"

namespace QLP {

// A colour as one 32-bit word, r in the lowest byte and a in the highest (the memory order of
// Color4B on the little-endian targets we build for), so the colour loops work on words.
static_assert(sizeof(engine::Color4B) == 4, "Color4B is four bytes");
static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "packed colours assume little-endian words");
inline uint32_t PackColor(const engine::Color4B& c) {
    uint32_t word;
    std::memcpy(&word, &c, sizeof word);
    return word;
}
inline engine::Color4B UnpackColor(uint32_t word) {
    engine::Color4B c;
    std::memcpy(static_cast<void*>(&c), &word, sizeof word);
    return c;
}

// c0 + floor((c1 - c0)·f / 256) per channel, f in 0..256, on packed colours two channels at a
// time: r with b, g with a.
inline uint32_t LerpPacked(uint32_t p, uint32_t q, uint32_t f) {
    const uint32_t rb =
        ((p & 0x00FF00FFu) + ((((q & 0x00FF00FFu) - (p & 0x00FF00FFu)) * f) >> 8)) & 0x00FF00FFu;
    const uint32_t ga =
        ((p & 0xFF00FF00u) + (((q >> 8) & 0x00FF00FFu) - ((p >> 8) & 0x00FF00FFu)) * f) & 0xFF00FF00u;
    return rb | ga;
}
inline engine::Color4B LerpColor(const engine::Color4B& c0, const engine::Color4B& c1, uint32_t f) {
    return UnpackColor(LerpPacked(PackColor(c0), PackColor(c1), f));
}

// c tinted by m, channel by channel: (c·(m + 1)) >> 8, so 255 keeps c and 0 clears it.
// Each product is at most 255·256 and fits 16 bits: saying so lets a vectorised loop multiply in
// 16-bit lanes.
inline uint32_t MultiplyChannel(uint32_t c, uint32_t m) {
    return static_cast<uint16_t>(static_cast<uint16_t>(c & 0xFFu) * static_cast<uint16_t>((m & 0xFFu) + 1)) >>
           8;
}
inline uint32_t MultiplyPacked(uint32_t c, uint32_t m) {
    const uint32_t r = MultiplyChannel(c, m);
    const uint32_t g = MultiplyChannel(c >> 8, m >> 8);
    const uint32_t b = MultiplyChannel(c >> 16, m >> 16);
    const uint32_t a = MultiplyChannel(c >> 24, m >> 24);
    return r | g << 8 | b << 16 | a << 24;
}
inline engine::Color4B MultiplyColor(const engine::Color4B& c, const engine::Color4B& m) {
    return UnpackColor(MultiplyPacked(PackColor(c), PackColor(m)));
}

// A normalised time as a 16-bit gradient time: below 0 gives 0, above 1 gives 65535,
// otherwise the integer part of 0.5 + t·65535 (NaN gives 0).
inline uint32_t GradientTimeFromNormalized(float t) {
    if (!(t >= 0)) return 0;
    if (t > 1) return 65535;
    return static_cast<uint32_t>(0.5f + t * 65535.0f);
}

// The same without branches, for loops that vectorise: the time clamped into [0, 1] first
// (NaN to 0), then converted through a signed integer, which holds 65535 exactly.
inline uint32_t GradientTimeFromNormalizedBranchless(float t) {
    float x = t > 0 ? t : 0.0f;
    x = x < 1 ? x : 1.0f;
    return static_cast<uint32_t>(static_cast<int32_t>(0.5f + x * 65535.0f));
}

// The normalised time in [0, 1] that the branchless form turns into time16 exactly; that form
// never decreases as its time grows, so clamping a time between two of these in floats gives
// what clamping the converted time between their 16-bit times gives.
inline float NormalizedTimeOf(uint32_t time16) {
    float x = static_cast<float>(time16) / 65535.0f;
    while (x > 0 && GradientTimeFromNormalizedBranchless(x) > time16)
        x = std::nextafter(x, 0.0f);
    while (x < 1 && GradientTimeFromNormalizedBranchless(x) < time16)
        x = std::nextafter(x, 1.0f);
    return x;
}

struct OptimizedGradient {
    static constexpr int kMaxKeys = 16;

    engine::Color4B colors[kMaxKeys];
    uint32_t times[kMaxKeys] = {};
    uint32_t rcp[kMaxKeys] = {}; // rcp[i] = 2^24 / (times[i] - times[i-1]) + 1; rcp[0] unused
    int32_t keyCount = 0;
    // NormalizedTimeOf the first two key times, so the one-interval form clamps in floats
    // (SSE2 has no 32-bit integer min or max).
    float firstTime = 0, secondTime = 0;

    // Opaque white with fewer than two keys.
    engine::Color4B Evaluate(float t) const {
        if (keyCount < 2) return engine::Color4B(255, 255, 255, 255);
        uint32_t time16 = t < 0 ? times[0] : GradientTimeFromNormalized(t);
        if (time16 < times[0]) time16 = times[0];
        return EvaluateClamped(time16);
    }
    // Evaluate for a gradient of exactly two keys: one interval, so no search, and a loop over
    // particles calling it vectorises.
    engine::Color4B EvaluateOneInterval(float t) const { return UnpackColor(EvaluateOneIntervalPacked(t)); }
    uint32_t EvaluateOneIntervalPacked(float t) const {
        float x = t > firstTime ? t : firstTime; // NaN too
        x = x < secondTime ? x : secondTime;
        const uint32_t time16 = static_cast<uint32_t>(static_cast<int32_t>(0.5f + x * 65535.0f));
        const uint32_t f = ((time16 - times[0]) * rcp[1]) >> 16;
        return LerpPacked(PackColor(colors[0]), PackColor(colors[1]), f);
    }
    // At a 16-bit time (clamped into the key range).
    engine::Color4B EvaluateTime16(uint32_t time16) const {
        if (keyCount < 2) return engine::Color4B(255, 255, 255, 255);
        if (time16 < times[0]) time16 = times[0];
        return EvaluateClamped(time16);
    }

private:
    engine::Color4B EvaluateClamped(uint32_t time16) const {
        if (time16 > times[keyCount - 1]) time16 = times[keyCount - 1];
        int u = 1;
        while (times[u] < time16)
            ++u;
        const uint32_t f = ((time16 - times[u - 1]) * rcp[u]) >> 16;
        return LerpColor(colors[u - 1], colors[u], f);
    }
};

} // namespace QLP
