/*
 * Hands the state's cached collision planes and their count to FreeStateCache.
 */
#include "particles/CollisionModule.h"

namespace QLP {

void CollisionModule::FreeCache(ParticleSystemState& state) {
    FreeStateCache(state.cachedCollisionPlanes, state.numCachedCollisionPlanes);
}

} // namespace QLP
