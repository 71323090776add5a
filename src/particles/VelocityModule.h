#pragma once
// Gives particles an extra velocity over their normalised age, one curve per axis, in world
// or local space. It adds to the animated velocity, which the initial module clears every
// step, so a constant curve makes particles drift without accelerating.

#include "engine/AABB.h"
#include "engine/Math.h"
#include "particles/MinMaxCurve.h"
#include "particles/ParticleSystemModule.h"
#include "particles/ParticleSystemParticles.h"
#include "particles/ParticleSystemState.h"

namespace QLP {

class VelocityModule : public ParticleSystemModule {
public:
    MinMaxCurve x, y, z;
    bool inWorldSpace = false;

    // The generator is not carried.
    template <class TransferFunction> void Transfer(TransferFunction& transfer);

    void Update(const ParticleSystemReadOnlyState& roState, const ParticleSystemState& state,
                ParticleSystemParticles& ps, unsigned fromIndex, unsigned toIndex) const;
    // The box by which the curves can move a particle over span seconds (without render
    // scale), turned into the node's space when the curves are in world space; matrix is the
    // node's local-to-world matrix without scale.
    void CalculateProceduralBounds(engine::AABB& box, const engine::Mat4& matrix, float span) const;
    // Whether every curve fits the polynomial form the bounds integrate.
    bool CurvesSupportProcedural() const;
};

// The three curves' extremes (of their integral or double integral over [0, 1]) times scale,
// as a box; in world space turned by the inverse of matrix without its translation.
engine::AABB CurvesProceduralBounds(const MinMaxCurve& x, const MinMaxCurve& y, const MinMaxCurve& z,
                                    bool doublyIntegrated, float scale, bool inWorldSpace,
                                    const engine::Mat4& matrix);
bool CurvesSupportProcedural(const MinMaxCurve& x, const MinMaxCurve& y, const MinMaxCurve& z);

} // namespace QLP
