#pragma once
// Tints particles by a gradient over their normalised age. The stored colour is never
// changed: the renderer runs the module over its per-frame colours, and a sub-emitter that
// inherits colour runs the single form on the colour it passes on.

#include <cstdint>

#include "engine/Math.h"
#include "particles/MinMaxGradient.h"
#include "particles/ParticleSystemModule.h"
#include "particles/ParticleSystemParticle.h"
#include "particles/ParticleSystemParticles.h"
#include "particles/ParticleSystemState.h"
#include "particles/Random.h"

namespace QLP {

class ColorModule : public ParticleSystemModule {
public:
    MinMaxGradient gradient;

    template <class TransferFunction> void Transfer(TransferFunction& transfer);

    // colors[from, to) (indexed like the particles) times the module's colour of each particle.
    void Update(const ParticleSystemParticles& ps, engine::Color4B* colors, unsigned fromIndex,
                unsigned toIndex) const;
    // colors[from, to) = source[from, to) times the module's colour (source may be colors).
    void Update(const ParticleSystemParticles& ps, const engine::Color4B* source, engine::Color4B* colors,
                unsigned fromIndex, unsigned toIndex) const;
    // The same for one particle, the gradients evaluated directly.
    void UpdateSingle(const ParticleSystemParticle& particle, engine::Color4B& color) const;
};

// The byte that mixes a particle's two colours: bits 15 to 22 of the first draw from its seed
// plus the module's salt.
inline uint32_t GradientLerpByte(uint32_t seed, uint32_t salt) {
    Rand random(seed + salt);
    return (random.Get() >> 15) & 0xFFu;
}

// The two-key loop: the gradient copied into a local that nothing else can reach, and the
// arrays apart (restrict when source and colors differ), so that the loop vectorises without
// reloading the gradient after every store.
template <class Source, class Out, class TimeOf>
void TintTwoKeys(const OptimizedGradient& gradient, Source source, Out colors, unsigned fromIndex,
                 unsigned toIndex, TimeOf timeOf) {
    const OptimizedGradient two = gradient;
    for (unsigned i = fromIndex; i < toIndex; ++i)
        colors[i] =
            UnpackColor(MultiplyPacked(PackColor(source[i]), two.EvaluateOneIntervalPacked(timeOf(i))));
}

// The colour modules' loop: colors[i] = source[i] (which may be colors[i]) tinted by the gradient at
// timeOf(i), with the optimized gradients built once for the call and one loop per state.
template <class TimeOf>
void TintByGradient(const MinMaxGradient& gradient, uint32_t salt, const ParticleSystemParticles& ps,
                    const engine::Color4B* source, engine::Color4B* colors, unsigned fromIndex,
                    unsigned toIndex, TimeOf timeOf) {
    OptimizedMinMaxGradient optimized;
    gradient.InitializeOptimized(optimized);
    switch (gradient.minMaxState) {
    case kMMGGradient:
        if (optimized.max.keyCount == 2) {
            if (source == colors)
                TintTwoKeys(optimized.max, colors, colors, fromIndex, toIndex, timeOf);
            else
                TintTwoKeys<const engine::Color4B* __restrict, engine::Color4B* __restrict>(
                    optimized.max, source, colors, fromIndex, toIndex, timeOf);
            break;
        }
        for (unsigned i = fromIndex; i < toIndex; ++i)
            colors[i] = MultiplyColor(source[i], EvaluateGradient<kGEMGradient>(optimized, timeOf(i), 0));
        break;
    case kMMGRandomBetweenTwoGradients:
        for (unsigned i = fromIndex; i < toIndex; ++i) {
            const uint32_t f = GradientLerpByte(ps.randomSeed[i], salt);
            colors[i] =
                MultiplyColor(source[i], EvaluateGradient<kGEMGradientMinMax>(optimized, timeOf(i), f));
        }
        break;
    case kMMGRandomBetweenTwoColors:
        for (unsigned i = fromIndex; i < toIndex; ++i) {
            const uint32_t f = GradientLerpByte(ps.randomSeed[i], salt);
            colors[i] = MultiplyColor(source[i], LerpColor(gradient.minColor, gradient.maxColor, f));
        }
        break;
    default:
        for (unsigned i = fromIndex; i < toIndex; ++i)
            colors[i] = MultiplyColor(source[i], gradient.maxColor);
        break;
    }
}

} // namespace QLP
