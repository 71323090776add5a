#include "particles/ExternalForcesModule.h"

namespace QLP {

void ExternalForcesModule::FreeCache(ParticleSystemState& state) {
    FreeStateCache(state.cachedForces, state.numCachedForces);
}

} // namespace QLP
