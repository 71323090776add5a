#pragma once
// Accelerates particles by a force per axis over their normalised age, in world or local
// space: every step adds force × dt to the velocity. Random pairs take fixed values per
// particle, or, with randomizePerFrame, new draws every step from the module's own generator
// (seeded once, so the values follow the order of the particles).

#include "engine/AABB.h"
#include "engine/Math.h"
#include "particles/MinMaxCurve.h"
#include "particles/ParticleSystemModule.h"
#include "particles/ParticleSystemParticles.h"
#include "particles/ParticleSystemState.h"
#include "particles/Random.h"

namespace QLP {

class ForceModule : public ParticleSystemModule {
public:
    MinMaxCurve x, y, z;
    bool inWorldSpace = false;
    bool randomizePerFrame = false;

    // The generator is not carried.
    template <class TransferFunction> void Transfer(TransferFunction& transfer);

    void Update(const ParticleSystemReadOnlyState& roState, const ParticleSystemState& state,
                ParticleSystemParticles& ps, unsigned fromIndex, unsigned toIndex, float dt);
    // The box by which the force can move a particle over duration seconds; matrix is the
    // node's local-to-world matrix without scale.
    void CalculateProceduralBounds(engine::AABB& box, const engine::Mat4& matrix, float duration) const;
    bool CurvesSupportProcedural() const;
    Rand& GetRandom() { return m_Random; }

private:
    Rand m_Random; // the per-frame draws; never reseeded
};

} // namespace QLP
