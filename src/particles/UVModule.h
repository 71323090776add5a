#pragma once
// The module that animates particles through the tiles of a sheet. Its settings and update are still to come:
// for now it holds its switch and its update changes nothing.

#include "engine/Math.h"
#include "particles/ParticleSystemModule.h"
#include "particles/ParticleSystemParticles.h"
#include "particles/ParticleSystemState.h"

namespace QLP {

class UVModule : public ParticleSystemModule {
public:
    void Update(const ParticleSystemParticles&, float*, unsigned, unsigned) const {}
    void GetNumTiles(int& tilesX, int& tilesY) const {
        tilesX = 1;
        tilesY = 1;
    }
};

} // namespace QLP
