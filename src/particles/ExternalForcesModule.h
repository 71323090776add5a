#pragma once
// The multiplier of forces from outside the system. Nothing registers such a force, so the
// module changes no particle; the state's force cache, which nothing fills, is released at the
// end of every frame.

#include "particles/ParticleSystemModule.h"
#include "particles/ParticleSystemParticles.h"
#include "particles/ParticleSystemState.h"

namespace QLP {

class ExternalForcesModule : public ParticleSystemModule {
public:
    float multiplier = 1;

    template <class TransferFunction> void Transfer(TransferFunction& transfer);

    void Update(const ParticleSystemReadOnlyState&, const ParticleSystemState&, ParticleSystemParticles&,
                unsigned, unsigned, float) const {}
    void AllocateAndCache(const ParticleSystemReadOnlyState&, ParticleSystemState&) {}
    static void FreeCache(ParticleSystemState& state);
};

} // namespace QLP
