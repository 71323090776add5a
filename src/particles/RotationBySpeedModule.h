#pragma once
// Spins particles at a rate (degrees per second) taken from a curve over their speed:
// range.x (times the render scale) reads the curve at 0, range.y at 1. Like the rotation
// module it adds to the rotational speed, and does nothing while the store keeps none.

#include "engine/Math.h"
#include "particles/MinMaxCurve.h"
#include "particles/ParticleSystemModule.h"
#include "particles/ParticleSystemParticles.h"
#include "particles/ParticleSystemState.h"

namespace QLP {

class RotationBySpeedModule : public ParticleSystemModule {
public:
    MinMaxCurve curve;
    engine::Vec2 range{0, 1};

    // y raised to x + 0.001 when below it; x kept.
    void CheckConsistency();
    template <class TransferFunction> void Transfer(TransferFunction& transfer);

    void Update(const ParticleSystemReadOnlyState& roState, const ParticleSystemState& state,
                ParticleSystemParticles& ps, unsigned fromIndex, unsigned toIndex) const;
};

} // namespace QLP
