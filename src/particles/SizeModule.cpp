#include "particles/SizeModule.h"

#include "particles/Random.h"

namespace QLP {

namespace {

constexpr uint32_t kSizeSalt = 0x8D2C8431u;

template <ParticleSystemCurveEvalMode mode>
void UpdateTpl(const MinMaxCurve& curve, const ParticleSystemParticles& ps, float* sizes, unsigned fromIndex,
               unsigned toIndex) {
    for (unsigned i = fromIndex; i < toIndex; ++i) {
        const float age = NormalizedAge(ps.startLifetime[i], ps.lifetime[i]);
        const float r = Random01FromSeed(ps.randomSeed[i], kSizeSalt);
        sizes[i] *= NonNegative(Evaluate<mode>(curve, age, r));
    }
}

} // namespace

void SizeModule::Update(const ParticleSystemParticles& ps, float* sizes, unsigned fromIndex,
                        unsigned toIndex) const {
    RunInMode(GetEvalMode(curve),
              [&](auto mode) { UpdateTpl<decltype(mode)::value>(curve, ps, sizes, fromIndex, toIndex); });
}

void SizeModule::UpdateSingle(const ParticleSystemParticle& particle, bool, float& size) const {
    const float age = NormalizedAge(particle.startLifetime, particle.lifetime);
    size *= NonNegative(Evaluate(curve, age, Random01FromSeed(particle.randomSeed, kSizeSalt)));
}

} // namespace QLP
