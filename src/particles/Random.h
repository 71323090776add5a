#pragma once
// The particle library's random numbers: Marsaglia's xorshift128 generator and its two
// conversions to [0, 1]. Modules that randomise per particle recompute their values from the
// particle's seed plus a salt of their own, so a particle keeps its values frame after frame.

#include <cstdint>
#include <cstring>

namespace QLP {

class Rand {
public:
    explicit Rand(uint32_t seed = 0) { SetSeed(seed); }

    void SetSeed(uint32_t seed) {
        x = seed;
        y = x * 1812433253u + 1;
        z = y * 1812433253u + 1;
        w = z * 1812433253u + 1;
    }

    uint32_t Get() {
        const uint32_t t = x ^ (x << 11);
        x = y;
        y = z;
        z = w;
        w = w ^ (w >> 19) ^ t ^ (t >> 8);
        return w;
    }

    uint32_t x, y, z, w;
};

// The low 23 bits of a draw times the float just above 2^-23, so 0x7FFFFF maps to 1.0.
inline float ToRandom01(uint32_t value) {
    const uint32_t bits = 0x34000001u;
    float scale;
    std::memcpy(&scale, &bits, sizeof scale);
    return static_cast<float>(value & 0x7FFFFFu) * scale;
}

inline float Random01(Rand& r) {
    return ToRandom01(r.Get());
}

// The first draw of a generator seeded with seed + salt, in closed form.
inline float Random01FromSeed(uint32_t seed, uint32_t salt) {
    const uint32_t k = seed + salt;
    const uint32_t h = k ^ (k << 11);
    const uint32_t v = seed * 1790253981u + (salt * 1790253981u + 1900727103u);
    return ToRandom01(h ^ (h >> 8) ^ v ^ (v >> 19));
}

} // namespace QLP
