/*
 * Multiplies particle colours by a gradient read at a time derived from speed. Both forms measure
 * the combined stored and animated velocity and use the same salt, so a particle gets the same
 * random mix in either.
 */
#include "particles/ColorBySpeedModule.h"

namespace QLP {

namespace {
constexpr uint32_t kColorBySpeedSalt = 0x40EB95E4u;
} // namespace

void ColorBySpeedModule::Update(const ParticleSystemReadOnlyState& roState, const ParticleSystemParticles& ps,
                                engine::Color4B* colors, unsigned fromIndex, unsigned toIndex) const {
    const SpeedToTime timeOfSpeed(range, roState.GetRenderScale());
    // Passing colors as source and destination tints the array in place.
    TintByGradient(gradient, kColorBySpeedSalt, ps, colors, colors, fromIndex, toIndex, [&](unsigned i) {
        return timeOfSpeed((ps.velocity[i] + ps.animatedVelocity[i]).length());
    });
}

void ColorBySpeedModule::UpdateSingle(const ParticleSystemReadOnlyState& roState,
                                      const ParticleSystemParticle& particle, engine::Color4B& color) const {
    const SpeedToTime timeOfSpeed(range, roState.GetRenderScale());
    const float t = timeOfSpeed((particle.velocity + particle.animatedVelocity).length());
    color =
        MultiplyColor(color, Evaluate(gradient, t, GradientLerpByte(particle.randomSeed, kColorBySpeedSalt)));
}

void ColorBySpeedModule::CheckConsistency() {
    // Keeps the speed range from being empty or reversed: (5, 5) becomes (4.999, 5).
    if (range.x > range.y - 0.001f) range.x = range.y - 0.001f;
}

} // namespace QLP
