/*
 * Multiplies sizes by a curve over age, in place, from a separate source array, or for one
 * particle. The array forms share one loop, whose pointer types tell the compiler whether the
 * source and the result may be the same memory.
 */
#include "particles/SizeModule.h"

#include "particles/Random.h"

namespace QLP {

namespace {

// Shared by the array and single forms, so that an inherited size uses the same random factor as
// the drawn one.
constexpr uint32_t kSizeSalt = 0x8D2C8431u;

template <ParticleSystemCurveEvalMode mode, class Source, class Sizes>
void UpdateTpl(const MinMaxCurve& curve, const ParticleSystemParticles& ps, Source source, Sizes sizes,
               unsigned fromIndex, unsigned toIndex) {
    const CurveInMode<mode> evaluate(curve);
    const float* __restrict startLifetime = ps.startLifetime.data();
    const float* __restrict lifetime = ps.lifetime.data();
    const uint32_t* __restrict seeds = ps.randomSeed.data();
    for (unsigned i = fromIndex; i < toIndex; ++i) {
        const float age = NormalizedAge(startLifetime[i], lifetime[i]);
        // A source size of 2 and a curve value of 0.5 give 1, while a curve value of -0.3 counts
        // as 0.
        sizes[i] = source[i] * NonNegative(evaluate(age, Random01FromSeed(seeds[i], kSizeSalt)));
    }
}

} // namespace

void SizeModule::Update(const ParticleSystemParticles& ps, float* sizes, unsigned fromIndex,
                        unsigned toIndex) const {
    RunInMode(GetEvalMode(curve), [&](auto mode) {
        UpdateTpl<decltype(mode)::value>(curve, ps, sizes, sizes, fromIndex, toIndex);
    });
}

void SizeModule::Update(const ParticleSystemParticles& ps, const float* source, float* sizes,
                        unsigned fromIndex, unsigned toIndex) const {
    // The in-place case has to leave here, because the call below promises through __restrict that
    // the arrays do not overlap. Only equal pointers are caught, so a source that partly overlaps
    // sizes must not be passed.
    if (source == sizes) {
        Update(ps, sizes, fromIndex, toIndex);
        return;
    }
    RunInMode(GetEvalMode(curve), [&](auto mode) {
        UpdateTpl<decltype(mode)::value, const float* __restrict, float* __restrict>(curve, ps, source, sizes,
                                                                                     fromIndex, toIndex);
    });
}

void SizeModule::UpdateSingle(const ParticleSystemParticle& particle, bool, float& size) const {
    const float age = NormalizedAge(particle.startLifetime, particle.lifetime);
    size *= NonNegative(Evaluate(curve, age, Random01FromSeed(particle.randomSeed, kSizeSalt)));
}

} // namespace QLP
