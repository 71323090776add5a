#pragma once
// The parent's side of sub-emitters: enabled while the parent has a visible child with an
// enabled sub-emitter module, it fires the birth sub-emitters from every live particle whose
// age lies in the child's window, every step. The store holds two emit accumulators, so only
// the first two birth sub-emitters fire.

#include "particles/ParticleSystemModule.h"
#include "particles/ParticleSystemParticles.h"
#include "particles/ParticleSystemState.h"

namespace QLP {

class SubModule : public ParticleSystemModule {
public:
    void Update(const ParticleSystemReadOnlyState& roState, const ParticleSystemState& state,
                ParticleSystemParticles& ps, unsigned fromIndex, unsigned toIndex, float dt) const;
};

} // namespace QLP
