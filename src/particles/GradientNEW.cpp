#include "particles/GradientNEW.h"

#include <utility>

#include "particles/OptimizedGradient.h"

namespace QLP {

namespace {

// The library's exchange sort: steps back after a swap and forward otherwise. Only a
// strictly smaller later time swaps, so equal times keep their order.
template <class Times, class Swap> void ExchangeSort(const Times& time, int n, Swap swap) {
    if (n < 2) return;
    int i = 0;
    for (;;) {
        if (time(i + 1) < time(i)) {
            swap(i, i + 1);
            if ((i == 0 ? 2 : i) >= n) return;
            i = i == 0 ? 1 : i - 1;
        } else {
            if (i + 2 >= n) return;
            ++i;
        }
    }
}

// The interpolation of entries k-1 and k of one kind at time t (clamped into its keys).
engine::Color4B InterpolateKind(const engine::Color4B* entries, const uint16_t* times, int n, uint32_t t) {
    if (t < times[0]) t = times[0];
    if (t > times[n - 1]) t = times[n - 1];
    int k = 1;
    while (k < n - 1 && times[k] < t)
        ++k;
    uint32_t span = uint32_t(times[k]) - uint32_t(times[k - 1]);
    if (span == 0) span = 1;
    const uint32_t f = (((t - times[k - 1]) << 16) / span) >> 8;
    return LerpColor(entries[k - 1], entries[k], f);
}

} // namespace

uint8_t GradientComponentFromFloat(float v) {
    if (!(v >= 0)) return 0;
    if (v > 1) return 255;
    return static_cast<uint8_t>(0.5f + v * 255.0f);
}

uint16_t GradientTimeFromFloat(float t) {
    if (!(t >= 0)) return 0;
    if (t > 1) return 65535;
    return static_cast<uint16_t>(0.5f + t * 65535.0f);
}

GradientNEW::GradientNEW() : m_ColorTimes(), m_AlphaTimes(), m_NumColorKeys(2), m_NumAlphaKeys(2) {
    for (int i = 0; i < kMaxKeys; ++i)
        m_Keys[i] = i < 2 ? engine::Color4B(255, 255, 255, 255) : engine::Color4B(0, 0, 0, 0);
    m_ColorTimes[1] = 65535;
    m_AlphaTimes[1] = 65535;
}

void GradientNEW::SwapColorKeys(int i, int j) {
    std::swap(m_Keys[i].r, m_Keys[j].r);
    std::swap(m_Keys[i].g, m_Keys[j].g);
    std::swap(m_Keys[i].b, m_Keys[j].b);
    std::swap(m_ColorTimes[i], m_ColorTimes[j]);
}

void GradientNEW::SwapAlphaKeys(int i, int j) {
    std::swap(m_Keys[i].a, m_Keys[j].a);
    std::swap(m_AlphaTimes[i], m_AlphaTimes[j]);
}

void GradientNEW::SetConstantColor(const engine::Color4B& color) {
    m_Keys[0] = color;
    m_NumColorKeys = 1;
    m_NumAlphaKeys = 1;
}

void GradientNEW::ValidateColorKeys() {
    if (m_NumColorKeys >= 2) return;
    m_Keys[1].r = m_Keys[0].r;
    m_Keys[1].g = m_Keys[0].g;
    m_Keys[1].b = m_Keys[0].b;
    m_ColorTimes[0] = 0;
    m_ColorTimes[1] = 65535;
    m_NumColorKeys = 2;
}

void GradientNEW::ValidateAlphaKeys() {
    if (m_NumAlphaKeys >= 2) return;
    m_Keys[1].a = m_Keys[0].a;
    m_AlphaTimes[0] = 0;
    m_AlphaTimes[1] = 65535;
    m_NumAlphaKeys = 2;
}

void GradientNEW::SetColorKeys(const ColorKey* keys, int count) {
    const int n = count < 0 ? 0 : (count > kMaxKeys ? kMaxKeys : count);
    for (int i = 0; i < n; ++i) {
        m_Keys[i].r = GradientComponentFromFloat(keys[i].color.r);
        m_Keys[i].g = GradientComponentFromFloat(keys[i].color.g);
        m_Keys[i].b = GradientComponentFromFloat(keys[i].color.b);
        m_ColorTimes[i] = GradientTimeFromFloat(keys[i].time);
    }
    m_NumColorKeys = static_cast<uint8_t>(n);
    if (count > 1)
        ExchangeSort([this](int i) { return m_ColorTimes[i]; }, n,
                     [this](int i, int j) { SwapColorKeys(i, j); });
    ValidateColorKeys();
}

void GradientNEW::SetAlphaKeys(const AlphaKey* keys, int count) {
    const int n = count < 0 ? 0 : (count > kMaxKeys ? kMaxKeys : count);
    for (int i = 0; i < n; ++i) {
        m_Keys[i].a = GradientComponentFromFloat(keys[i].alpha);
        m_AlphaTimes[i] = GradientTimeFromFloat(keys[i].time);
    }
    m_NumAlphaKeys = static_cast<uint8_t>(n);
    if (count > 1)
        ExchangeSort([this](int i) { return m_AlphaTimes[i]; }, n,
                     [this](int i, int j) { SwapAlphaKeys(i, j); });
    ValidateAlphaKeys();
}

void GradientNEW::SetKeys(const ColorKey* colorKeys, int colorCount, const AlphaKey* alphaKeys,
                          int alphaCount) {
    SetColorKeys(colorKeys, colorCount);
    SetAlphaKeys(alphaKeys, alphaCount);
}

engine::Color4B GradientNEW::Evaluate(uint32_t time16) const {
    const int colorCount = ColorKeyCount();
    const int alphaCount = AlphaKeyCount();
    engine::Color4B out(255, 255, 255, 255);
    if (colorCount >= 2) out = InterpolateKind(m_Keys, m_ColorTimes, colorCount, time16);
    if (alphaCount >= 2) out.a = InterpolateKind(m_Keys, m_AlphaTimes, alphaCount, time16).a;
    return out;
}

void GradientNEW::InitializeOptimized(OptimizedGradient& out) const {
    uint32_t times[OptimizedGradient::kMaxKeys];
    int n = 0;
    for (int i = 0; i < ColorKeyCount(); ++i)
        times[n++] = m_ColorTimes[i];
    for (int i = 0; i < AlphaKeyCount(); ++i)
        times[n++] = m_AlphaTimes[i];

    // A duplicate is replaced by the last entry, which is then compared in its place.
    for (int i = 0; i < n; ++i) {
        int k = i + 1;
        while (k < n) {
            if (times[k] == times[i])
                times[k] = times[--n];
            else
                ++k;
        }
    }
    ExchangeSort([&times](int i) { return times[i]; }, n,
                 [&times](int i, int j) { std::swap(times[i], times[j]); });

    out.keyCount = n;
    for (int i = 0; i < n; ++i) {
        out.times[i] = times[i];
        out.colors[i] = Evaluate(times[i]);
    }
    for (int i = 1; i < n; ++i) {
        const uint32_t span = out.times[i] - out.times[i - 1];
        out.rcp[i] = (1u << 24) / (span == 0 ? 1 : span) + 1;
    }
    if (n >= 2) {
        out.firstTime = NormalizedTimeOf(out.times[0]);
        out.secondTime = NormalizedTimeOf(out.times[1]);
    }
}

} // namespace QLP
