#pragma once
// Tints particles by a gradient over their speed: range.x (times the render scale) reads the
// gradient's start, range.y its end. Like the colour-over-lifetime module it only changes the
// renderer's per-frame colours and, in its single form, an inherited colour.

#include "engine/Math.h"
#include "particles/ColorModule.h"
#include "particles/MinMaxGradient.h"
#include "particles/ParticleSystemModule.h"
#include "particles/ParticleSystemParticle.h"
#include "particles/ParticleSystemParticles.h"
#include "particles/ParticleSystemState.h"

namespace QLP {

class ColorBySpeedModule : public ParticleSystemModule {
public:
    MinMaxGradient gradient;
    engine::Vec2 range{0, 1};

    // x lowered to y - 0.001 when above it; y kept.
    void CheckConsistency();
    template <class TransferFunction> void Transfer(TransferFunction& transfer);

    void Update(const ParticleSystemReadOnlyState& roState, const ParticleSystemParticles& ps,
                engine::Color4B* colors, unsigned fromIndex, unsigned toIndex) const;
    void UpdateSingle(const ParticleSystemReadOnlyState& roState, const ParticleSystemParticle& particle,
                      engine::Color4B& color) const;
};

} // namespace QLP
