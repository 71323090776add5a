#pragma once
// The form of a gradient that the modules evaluate per particle: the colour and alpha key
// times merged into one ascending list with a ready colour at each, and per interval a
// reciprocal with 24 fractional bits, so a colour costs a short search, one multiplication,
// one shift and one packed interpolation.

#include <cstdint>

#include "engine/Math.h"

namespace QLP {

// c0 + floor((c1 - c0)·f / 256) per channel, f in 0..256, computed on the packed colour
// (r lowest byte, a highest) two channels at a time: r with b, g with a.
inline engine::Color4B LerpColor(const engine::Color4B& c0, const engine::Color4B& c1, uint32_t f) {
    const uint32_t p = uint32_t(c0.r) | uint32_t(c0.g) << 8 | uint32_t(c0.b) << 16 | uint32_t(c0.a) << 24;
    const uint32_t q = uint32_t(c1.r) | uint32_t(c1.g) << 8 | uint32_t(c1.b) << 16 | uint32_t(c1.a) << 24;
    const uint32_t rb =
        ((p & 0x00FF00FFu) + ((((q & 0x00FF00FFu) - (p & 0x00FF00FFu)) * f) >> 8)) & 0x00FF00FFu;
    const uint32_t ga =
        ((p & 0xFF00FF00u) + (((q >> 8) & 0x00FF00FFu) - ((p >> 8) & 0x00FF00FFu)) * f) & 0xFF00FF00u;
    const uint32_t mixed = rb | ga;
    return engine::Color4B(uint8_t(mixed), uint8_t(mixed >> 8), uint8_t(mixed >> 16), uint8_t(mixed >> 24));
}

// c tinted by m, channel by channel: (c·(m + 1)) >> 8, so 255 keeps c and 0 clears it.
inline engine::Color4B MultiplyColor(const engine::Color4B& c, const engine::Color4B& m) {
    auto channel = [](uint8_t a, uint8_t b) {
        return static_cast<uint8_t>((static_cast<uint32_t>(a) * (static_cast<uint32_t>(b) + 1)) >> 8);
    };
    return engine::Color4B(channel(c.r, m.r), channel(c.g, m.g), channel(c.b, m.b), channel(c.a, m.a));
}

// A normalised time as a 16-bit gradient time: below 0 gives 0, above 1 gives 65535,
// otherwise the integer part of 0.5 + t·65535 (NaN gives 0).
inline uint32_t GradientTimeFromNormalized(float t) {
    if (!(t >= 0)) return 0;
    if (t > 1) return 65535;
    return static_cast<uint32_t>(0.5f + t * 65535.0f);
}

struct OptimizedGradient {
    static constexpr int kMaxKeys = 16;

    engine::Color4B colors[kMaxKeys];
    uint32_t times[kMaxKeys] = {};
    uint32_t rcp[kMaxKeys] = {}; // rcp[i] = 2^24 / (times[i] - times[i-1]) + 1; rcp[0] unused
    int32_t keyCount = 0;

    // Opaque white with fewer than two keys.
    engine::Color4B Evaluate(float t) const {
        if (keyCount < 2) return engine::Color4B(255, 255, 255, 255);
        uint32_t time16 = t < 0 ? times[0] : GradientTimeFromNormalized(t);
        if (time16 < times[0]) time16 = times[0];
        return EvaluateClamped(time16);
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
