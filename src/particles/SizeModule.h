#pragma once
// Scales the size particles are drawn at by a curve over their normalised age. The stored
// size (the start size) is never changed: the module multiplies the renderer's per-frame
// sizes, and its single form the size a sub-emitter inherits. A negative curve value draws
// the particle at size 0.

#include "particles/MinMaxCurve.h"
#include "particles/ParticleSystemModule.h"
#include "particles/ParticleSystemParticle.h"
#include "particles/ParticleSystemParticles.h"
#include "particles/ParticleSystemState.h"

namespace QLP {

class SizeModule : public ParticleSystemModule {
public:
    MinMaxCurve curve;

    template <class TransferFunction> void Transfer(TransferFunction& transfer);

    // sizes[from, to) (indexed like the particles) times each particle's factor.
    void Update(const ParticleSystemParticles& ps, float* sizes, unsigned fromIndex, unsigned toIndex) const;
    // sizes[from, to) = source[from, to) times each particle's factor (source may be sizes).
    void Update(const ParticleSystemParticles& ps, const float* source, float* sizes, unsigned fromIndex,
                unsigned toIndex) const;
    void UpdateSingle(const ParticleSystemParticle& particle, bool, float& size) const;
};

} // namespace QLP
