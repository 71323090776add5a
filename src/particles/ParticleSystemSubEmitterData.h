#pragma once
// What a parent keeps for one of its sub-emitters during a frame: a deep copy of the child's
// emission settings and the few child values the birth trigger reads.

#include <cstdint>

#include "particles/EmissionModule.h"

namespace QLP {

class QParticleSystem;

struct alignas(16) ParticleSystemSubEmitterData {
    ParticleSystemEmissionData emissionData;
    float startLifetime = 0; // the scalar of the child's start lifetime
    float startDelay = 0;
    float lengthInSec = 0; // the largest float when the child loops
    uint32_t inheritFlags = 0;
    QParticleSystem* system = nullptr; // the child, not owned
};

} // namespace QLP
