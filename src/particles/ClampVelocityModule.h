#pragma once
// Limits particle speeds (per axis or as a whole) towards curve-valued limits, removing the
// part of the excess that dampen asks for per thirtieth of a second, and applies linear drag.

#include "particles/MinMaxCurve.h"
#include "particles/ParticleSystemModule.h"
#include "particles/ParticleSystemParticles.h"
#include "particles/ParticleSystemState.h"

namespace QLP {

class ClampVelocityModule : public ParticleSystemModule {
public:
    MinMaxCurve x, y, z; // per-axis limits (separateAxis)
    MinMaxCurve magnitude;
    MinMaxCurve drag;
    bool inWorldSpace = false;
    bool separateAxis = false;
    bool multiplyDragByParticleSize = false;
    bool multiplyDragByParticleVelocity = false;
    float dampen = 1;

    ClampVelocityModule() = default;

    // Clamps a loaded module: dampen to [0, 1], the limits' scalars to at least 0 and the
    // drag's to [0, 100000], rebuilding each curve.
    void CheckConsistency();
    template <class TransferFunction> void Transfer(TransferFunction& transfer);
    void Update(const ParticleSystemReadOnlyState& roState, const ParticleSystemState& state,
                ParticleSystemParticles& ps, unsigned fromIndex, unsigned toIndex, float dt);
};

} // namespace QLP
