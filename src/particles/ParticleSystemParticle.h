#pragma once
// One particle packed in a record (84 bytes), for moving single particles in and out of the
// structure-of-arrays store.

#include <cstdint>

#include "engine/Math.h"

namespace QLP {

struct ParticleSystemParticle {
    engine::Vec3 position;
    engine::Vec3 velocity;
    engine::Vec3 animatedVelocity;
    engine::Vec3 axisOfRotation;
    float rotation = 0;
    float rotationalSpeed = 0;
    float size = 0;
    engine::Color4B color;
    uint32_t randomSeed = 0;
    float lifetime = 0;
    float startLifetime = 0;
    float emitAccumulator[2] = {0, 0};
};

static_assert(sizeof(ParticleSystemParticle) == 84, "the packed particle is 84 bytes");

} // namespace QLP
