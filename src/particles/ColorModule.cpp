/*
 * Multiplies colours by a gradient read at each particle's normalised age. The array forms share
 * TintByGradient, which builds the optimized gradients once per call, while the single form
 * evaluates the gradient directly.
 */
#include "particles/ColorModule.h"

namespace QLP {

namespace {
constexpr uint32_t kColorSalt = 0x591BC05Cu;
} // namespace

void ColorModule::Update(const ParticleSystemParticles& ps, engine::Color4B* colors, unsigned fromIndex,
                         unsigned toIndex) const {
    // Source and destination are the same array here, which TintByGradient detects to avoid its
    // restrict loop.
    Update(ps, colors, colors, fromIndex, toIndex);
}

void ColorModule::Update(const ParticleSystemParticles& ps, const engine::Color4B* source,
                         engine::Color4B* colors, unsigned fromIndex, unsigned toIndex) const {
    // The arrays' addresses taken once: stores to colors could otherwise change them.
    const float* startLifetime = ps.startLifetime.data();
    const float* lifetime = ps.lifetime.data();
    TintByGradient(
        gradient, kColorSalt, ps, source, colors, fromIndex, toIndex,
        [startLifetime, lifetime](unsigned i) { return NormalizedAge(startLifetime[i], lifetime[i]); });
}

void ColorModule::UpdateSingle(const ParticleSystemParticle& particle, engine::Color4B& color) const {
    const float age = NormalizedAge(particle.startLifetime, particle.lifetime);
    // The seed and salt match those of the array forms, so an inherited colour uses the same
    // random mix as the drawn one.
    const uint32_t f = GradientLerpByte(particle.randomSeed, kColorSalt);
    color = MultiplyColor(color, Evaluate(gradient, age, f));
}

} // namespace QLP
