#pragma once
// The module that makes a child system a sub-emitter of its parent. Its settings and update are still to
// come: for now it holds its switch and its update changes nothing.

#include "engine/Math.h"
#include "particles/ParticleSystemModule.h"
#include "particles/ParticleSystemParticles.h"
#include "particles/ParticleSystemState.h"

namespace QLP {

class SubEmitterModule : public ParticleSystemModule {
public:
};

} // namespace QLP
