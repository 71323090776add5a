/*
 * Adds each particle's curve value to its rotational speed, reading the curve at the particle's
 * normalised age. The curve's mode is resolved once per call, so the loop runs in code built for
 * that mode.
 */
#include "particles/RotationModule.h"

#include "particles/Random.h"

namespace QLP {

namespace {

// Mixed with the particle's own seed, which this module leaves alone, so a random curve gives a
// particle the same factor at every step instead of making its spin jitter.
constexpr uint32_t kRotationSalt = 0x6AED452Eu;

template <ParticleSystemCurveEvalMode mode>
void UpdateTpl(const MinMaxCurve& curve, ParticleSystemParticles& ps, unsigned fromIndex, unsigned toIndex) {
    const CurveInMode<mode> evaluate(curve);
    const float* __restrict startLifetime = ps.startLifetime.data();
    const float* __restrict lifetime = ps.lifetime.data();
    const uint32_t* __restrict seeds = ps.randomSeed.data();
    float* __restrict speeds = ps.rotationalSpeed.data();
    for (unsigned i = fromIndex; i < toIndex; ++i) {
        const float age = NormalizedAge(startLifetime[i], lifetime[i]);
        // Added, not assigned, so that other contributions to the spin in the same step survive:
        // 30 already stored and 45 from the curve give 75.
        speeds[i] += evaluate(age, Random01FromSeed(seeds[i], kRotationSalt));
    }
}

} // namespace

void RotationModule::Update(const ParticleSystemReadOnlyState&, const ParticleSystemState&,
                            ParticleSystemParticles& ps, unsigned fromIndex, unsigned toIndex) const {
    if (!ps.usesRotationalSpeed) return;
    RunInMode(GetEvalMode(curve),
              [&](auto mode) { UpdateTpl<decltype(mode)::value>(curve, ps, fromIndex, toIndex); });
}

} // namespace QLP
