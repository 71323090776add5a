#pragma once
// The module that colours particles over their life. Its settings and update are still to come: for now it
// holds its switch and its update changes nothing.

#include "engine/Math.h"
#include "particles/ParticleSystemModule.h"
#include "particles/ParticleSystemParticles.h"
#include "particles/ParticleSystemState.h"

namespace QLP {

class ColorModule : public ParticleSystemModule {
public:
    void Update(const ParticleSystemParticles&, engine::Color4B*, unsigned, unsigned) const {}
};

} // namespace QLP
