#pragma once
// Scales the size particles are drawn at by a curve over their speed: range.x (times the
// render scale) reads the curve at 0, range.y at 1. Like the size-over-lifetime module it
// changes only the renderer's per-frame sizes and, in its single form, an inherited size.

#include "engine/Math.h"
#include "particles/MinMaxCurve.h"
#include "particles/ParticleSystemModule.h"
#include "particles/ParticleSystemParticle.h"
#include "particles/ParticleSystemParticles.h"
#include "particles/ParticleSystemState.h"

namespace QLP {

class SizeBySpeedModule : public ParticleSystemModule {
public:
    MinMaxCurve curve;
    engine::Vec2 range{0, 1};

    // x lowered to y - 0.001 when above it; y kept.
    void CheckConsistency();
    template <class TransferFunction> void Transfer(TransferFunction& transfer);

    void Update(const ParticleSystemReadOnlyState& roState, const ParticleSystemParticles& ps, float* sizes,
                unsigned fromIndex, unsigned toIndex) const;
    void UpdateSingle(const ParticleSystemReadOnlyState& roState, const ParticleSystemParticle& particle,
                      bool, float& size) const;
};

} // namespace QLP
