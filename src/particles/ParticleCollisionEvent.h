#pragma once
// A collision of a particle. The collision module has no simulation, so nothing creates one;
// the record keeps its shape for the store's collision-events switch.

#include <cstdint>

#include "engine/Math.h"

namespace QLP {

struct ParticleCollisionEvent {
    engine::Vec3 intersection;
    engine::Vec3 normal;
    engine::Vec3 velocity;
    int32_t colliderInstanceID;
    int32_t rigidBodyOrColliderInstanceID;

    ParticleCollisionEvent(const engine::Vec3& intersection_, const engine::Vec3& normal_,
                           const engine::Vec3& velocity_, int32_t colliderInstanceID_,
                           int32_t rigidBodyOrColliderInstanceID_)
        : intersection(intersection_), normal(normal_), velocity(velocity_),
          colliderInstanceID(colliderInstanceID_),
          rigidBodyOrColliderInstanceID(rigidBodyOrColliderInstanceID_) {}
};

} // namespace QLP
