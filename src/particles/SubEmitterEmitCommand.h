#pragma once
// One emission from a parent particle into a sub-emitter.

#include <cstdint>

#include "engine/Math.h"
#include "particles/ParticleSystemState.h"
#include "particles/SubEmitterInheritValues.h"

namespace QLP {

struct SubEmitterEmitCommand {
    ParticleSystemEmissionState emissionState; // as the emission count of this event left it
    engine::Vec3 position;                     // world position of the parent particle
    engine::Vec3 velocity;                     // its world velocity, animated velocity included
    SubEmitterInheritValues inheritValues;
    int32_t subEmitterType = 0;
    int32_t subEmitterIndex = 0; // in the parent's list of that type
    int32_t count = 0;
    int32_t rateCount = 0; // how many of count come from the continuous rate
    float dt = 0;
    float time = 0; // start of the interval, in the child's system time
    float extraTime = 0;
};

} // namespace QLP
