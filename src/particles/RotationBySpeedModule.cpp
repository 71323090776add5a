/*
 * Turns each particle's current speed into a time on a curve and adds the curve's value to its
 * rotational speed, in a loop specialised for the curve's evaluation mode.
 */
#include "particles/RotationBySpeedModule.h"

#include "particles/Random.h"

namespace QLP {

namespace {

constexpr uint32_t kRotationBySpeedSalt = 0xDEC4AEA1u;

template <ParticleSystemCurveEvalMode mode>
void UpdateTpl(const MinMaxCurve& curve, const SpeedToTime& timeOfSpeed, ParticleSystemParticles& ps,
               unsigned fromIndex, unsigned toIndex) {
    for (unsigned i = fromIndex; i < toIndex; ++i) {
        const float t = timeOfSpeed((ps.velocity[i] + ps.animatedVelocity[i]).length());
        // Added, not assigned, so that what earlier modules contributed in this step is kept.
        ps.rotationalSpeed[i] +=
            Evaluate<mode>(curve, t, Random01FromSeed(ps.randomSeed[i], kRotationBySpeedSalt));
    }
}

} // namespace

void RotationBySpeedModule::Update(const ParticleSystemReadOnlyState& roState, const ParticleSystemState&,
                                   ParticleSystemParticles& ps, unsigned fromIndex, unsigned toIndex) const {
    const SpeedToTime timeOfSpeed(range, roState.GetRenderScale());
    if (!ps.usesRotationalSpeed) return;
    RunInMode(GetEvalMode(curve), [&](auto mode) {
        UpdateTpl<decltype(mode)::value>(curve, timeOfSpeed, ps, fromIndex, toIndex);
    });
}

void RotationBySpeedModule::CheckConsistency() {
    // Keeps the range at least 0.001 wide and in ascending order: 5 to 5 becomes 5 to 5.001.
    if (range.y < range.x + 0.001f) range.y = range.x + 0.001f;
}

} // namespace QLP
