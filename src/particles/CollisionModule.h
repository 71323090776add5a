#pragma once
// The collision module holds only its switch: no particle collides. The state's collision
// cache, which nothing fills, is released at the end of every frame.

#include "particles/ParticleSystemModule.h"
#include "particles/ParticleSystemState.h"

namespace QLP {

class CollisionModule : public ParticleSystemModule {
public:
    void AllocateAndCache(const ParticleSystemReadOnlyState&, ParticleSystemState&) {}
    static void FreeCache(ParticleSystemState& state);
    // The switch and a placeholder that writers store as true and readers skip.
    template <class TransferFunction> void Transfer(TransferFunction& transfer);
};

} // namespace QLP
