#pragma once
// A colour over normalised time: up to eight colour keys and up to eight alpha keys on a
// 16-bit time axis (0 to 65535 for 0 to 1). The two kinds share the eight colour entries:
// colour key i owns r, g, b of entry i, alpha key i owns its a; neither kind's setters or
// swaps touch the other's bytes.

#include <cstdint>

#include "engine/Math.h"

namespace QLP {

struct OptimizedGradient;

// The setters' keys: colour components and times in [0, 1] (out-of-range values clamp).
struct ColorKey {
    engine::Color4F color; // a is ignored
    float time = 0;
};
struct AlphaKey {
    float alpha = 1;
    float time = 0;
};

// A colour component in [0, 1] as a byte (the integer part of 0.5 + v·255), a time as a
// 16-bit gradient time (the integer part of 0.5 + t·65535); below 0 gives 0, above 1 the
// largest value, NaN 0.
uint8_t GradientComponentFromFloat(float v);
uint16_t GradientTimeFromFloat(float t);

class GradientNEW {
public:
    static constexpr int kMaxKeys = 8;

    engine::Color4B m_Keys[kMaxKeys];
    uint16_t m_ColorTimes[kMaxKeys];
    uint16_t m_AlphaTimes[kMaxKeys];
    uint8_t m_NumColorKeys;
    uint8_t m_NumAlphaKeys;

    // Opaque white throughout: keys 0 and 1 white at times 0 and 65535.
    GradientNEW();
    ~GradientNEW() {}

    void SwapColorKeys(int i, int j);
    void SwapAlphaKeys(int i, int j);
    engine::Color4B GetConstantColor() const { return m_Keys[0]; }
    // Entry 0 and one key of each kind, not validated.
    void SetConstantColor(const engine::Color4B& color);
    // A kind with fewer than two keys becomes two keys of key 0's value at 0 and 65535.
    void ValidateColorKeys();
    void ValidateAlphaKeys();
    // Take the first eight keys, sort them by time (equal times keep their order), validate.
    void SetColorKeys(const ColorKey* keys, int count);
    void SetAlphaKeys(const AlphaKey* keys, int count);
    void SetKeys(const ColorKey* colorKeys, int colorCount, const AlphaKey* alphaKeys, int alphaCount);

    void InitializeOptimized(OptimizedGradient& out) const;
    // The colour at a 16-bit time, as the optimized form would give it.
    engine::Color4B Evaluate(uint32_t time16) const;

    // Counts as read: counts above eight (a serialized gradient may carry them) use eight.
    int ColorKeyCount() const { return m_NumColorKeys < kMaxKeys ? m_NumColorKeys : kMaxKeys; }
    int AlphaKeyCount() const { return m_NumAlphaKeys < kMaxKeys ? m_NumAlphaKeys : kMaxKeys; }

    template <class TransferFunction> void Transfer(TransferFunction& transfer);
};

} // namespace QLP
