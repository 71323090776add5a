/*
 * Walks the birth sub-emitters and, for each, the given particles, recording an emission for those
 * whose age falls in the child's window. The fraction left over from an emission lives in the
 * parent's store, per sub-emitter and particle, between steps.
 */
#include "particles/SubModule.h"

#include <algorithm>

#include "particles/ParticleSystemSubEmitterData.h"
#include "particles/QParticleSystem.h"

namespace QLP {

void SubModule::Update(const ParticleSystemReadOnlyState& roState, const ParticleSystemState& state,
                       ParticleSystemParticles& ps, unsigned fromIndex, unsigned toIndex, float dt) const {
    const SubEmitterList& births = state.subEmittersBirth;
    // Entry k carries its emission from step to step in accumulator k; there is none past the
    // store's.
    const int count = std::min(births.count, ps.numEmitAccumulators);
    for (int k = 0; k < count; ++k) {
        const ParticleSystemSubEmitterData& entry = births.data[k];
        for (unsigned j = fromIndex; j < toIndex; ++j) {
            // The age at the start of the step, which takes lifetime as already reduced by dt.
            // With 5 at the start, 3.9 left and dt 0.1 it is 1.0, and a delay of 0.5 makes t 0.5.
            // A particle younger than dt would come out negative and is held at 0.
            const float age = ps.startLifetime[j] - ps.lifetime[j] - dt;
            const float t = std::max(age, 0.0f) - entry.startDelay;
            if (!(t >= 0 && t < entry.lengthInSec)) continue; // NaN is outside too
            ParticleSystemEmissionState emissionState;
            emissionState.m_ParticleSpacing = 0;
            emissionState.m_ToEmitAccumulator = ps.emitAccumulator[k][j];
            QParticleSystem::RecordEmit(emissionState, entry, roState, state, ps, kParticleSystemSubTypeBirth,
                                        k, j, t, dt, entry.lengthInSec);
            // Without this write the next step would start again from the old remainder.
            ps.emitAccumulator[k][j] = emissionState.m_ToEmitAccumulator;
        }
    }
}

} // namespace QLP
