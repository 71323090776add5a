/*
 * Multiplies sizes by a curve read at each particle's speed, for a range of particles or for a
 * single one. Both forms use the same speed mapping, salt and clamp, so they agree on the factor
 * for the same particle; a change to one belongs in the other too.
 */
#include "particles/SizeBySpeedModule.h"

#include "particles/Random.h"

namespace QLP {

namespace {

constexpr uint32_t kSizeBySpeedSalt = 0xF3857F6Fu;

template <ParticleSystemCurveEvalMode mode>
void UpdateTpl(const MinMaxCurve& curve, const SpeedToTime& timeOfSpeed, const ParticleSystemParticles& ps,
               float* sizes, unsigned fromIndex, unsigned toIndex) {
    for (unsigned i = fromIndex; i < toIndex; ++i) {
        // The two velocities are added before the length is taken, so opposite motions cancel: 3
        // and -3 along one axis read the curve at speed 0.
        const float t = timeOfSpeed((ps.velocity[i] + ps.animatedVelocity[i]).length());
        const float r = Random01FromSeed(ps.randomSeed[i], kSizeBySpeedSalt);
        sizes[i] *= NonNegative(Evaluate<mode>(curve, t, r));
    }
}

} // namespace

void SizeBySpeedModule::Update(const ParticleSystemReadOnlyState& roState, const ParticleSystemParticles& ps,
                               float* sizes, unsigned fromIndex, unsigned toIndex) const {
    // Built once, since the range and render scale are the same for all particles of the call.
    const SpeedToTime timeOfSpeed(range, roState.GetRenderScale());
    RunInMode(GetEvalMode(curve), [&](auto mode) {
        UpdateTpl<decltype(mode)::value>(curve, timeOfSpeed, ps, sizes, fromIndex, toIndex);
    });
}

void SizeBySpeedModule::UpdateSingle(const ParticleSystemReadOnlyState& roState,
                                     const ParticleSystemParticle& particle, bool, float& size) const {
    const SpeedToTime timeOfSpeed(range, roState.GetRenderScale());
    const float t = timeOfSpeed((particle.velocity + particle.animatedVelocity).length());
    size *= NonNegative(Evaluate(curve, t, Random01FromSeed(particle.randomSeed, kSizeBySpeedSalt)));
}

void SizeBySpeedModule::CheckConsistency() {
    // A range of (1, 1) becomes (0.999, 1), which leaves some width to map speeds across.
    if (range.x > range.y - 0.001f) range.x = range.y - 0.001f;
}

} // namespace QLP
