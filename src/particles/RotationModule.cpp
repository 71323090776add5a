#include "particles/RotationModule.h"

#include "particles/Random.h"

namespace QLP {

namespace {

constexpr uint32_t kRotationSalt = 0x6AED452Eu;

template <ParticleSystemCurveEvalMode mode>
void UpdateTpl(const MinMaxCurve& curve, ParticleSystemParticles& ps, unsigned fromIndex, unsigned toIndex) {
    for (unsigned i = fromIndex; i < toIndex; ++i) {
        const float age = NormalizedAge(ps.startLifetime[i], ps.lifetime[i]);
        ps.rotationalSpeed[i] +=
            Evaluate<mode>(curve, age, Random01FromSeed(ps.randomSeed[i], kRotationSalt));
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
