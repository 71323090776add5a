#pragma once
// The module that takes outside force sources. Its settings and update are still to come: for now it holds
// its switch and its update changes nothing.

#include "engine/Math.h"
#include "particles/ParticleSystemModule.h"
#include "particles/ParticleSystemParticles.h"
#include "particles/ParticleSystemState.h"

namespace QLP {

class ExternalForcesModule : public ParticleSystemModule {
public:
    void Update(const ParticleSystemReadOnlyState&, const ParticleSystemState&, ParticleSystemParticles&,
                unsigned, unsigned, float) {}
    void AllocateAndCache(const ParticleSystemReadOnlyState&, ParticleSystemState&) {}
    // Releases the state's force cache.
    static void FreeCache(ParticleSystemState& state);
};

} // namespace QLP
