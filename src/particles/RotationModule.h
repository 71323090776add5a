#pragma once
// Spins particles at a rate (degrees per second) taken from a curve over their normalised
// age. It adds to the rotational speed the initial module clears every step, so it does
// nothing while the store keeps no rotational speed.

#include "particles/MinMaxCurve.h"
#include "particles/ParticleSystemModule.h"
#include "particles/ParticleSystemParticles.h"
#include "particles/ParticleSystemState.h"

namespace QLP {

class RotationModule : public ParticleSystemModule {
public:
    MinMaxCurve curve;

    template <class TransferFunction> void Transfer(TransferFunction& transfer);

    void Update(const ParticleSystemReadOnlyState& roState, const ParticleSystemState& state,
                ParticleSystemParticles& ps, unsigned fromIndex, unsigned toIndex) const;
};

} // namespace QLP
