#include "particles/ColorModule.h"

namespace QLP {

namespace {
constexpr uint32_t kColorSalt = 0x591BC05Cu;
} // namespace

void ColorModule::Update(const ParticleSystemParticles& ps, engine::Color4B* colors, unsigned fromIndex,
                         unsigned toIndex) const {
    TintByGradient(gradient, kColorSalt, ps, colors, fromIndex, toIndex,
                   [&ps](unsigned i) { return NormalizedAge(ps.startLifetime[i], ps.lifetime[i]); });
}

void ColorModule::UpdateSingle(const ParticleSystemParticle& particle, engine::Color4B& color) const {
    const float age = NormalizedAge(particle.startLifetime, particle.lifetime);
    const uint32_t f = GradientLerpByte(particle.randomSeed, kColorSalt);
    color = MultiplyColor(color, Evaluate(gradient, age, f));
}

} // namespace QLP
