#pragma once
// The module that starts sub-emitters from particle events. Its settings and update are still to come: for
// now it holds its switch and its update changes nothing.

#include "engine/Math.h"
#include "particles/ParticleSystemModule.h"
#include "particles/ParticleSystemParticles.h"
#include "particles/ParticleSystemState.h"

namespace QLP {

class SubModule : public ParticleSystemModule {
public:
    void Update(const ParticleSystemReadOnlyState&, const ParticleSystemState&, ParticleSystemParticles&,
                unsigned, unsigned, float) {}
};

} // namespace QLP
