#pragma once
// Animates particles through a texture sheet of tilesX × tilesY tiles: each particle gets its
// position along the sheet, read row by row, in [0, 1), from its age and seed alone. The
// renderer turns the position into a tile with the counts GetNumTiles gives.

#include <cstdint>

#include "particles/MinMaxCurve.h"
#include "particles/ParticleSystemModule.h"
#include "particles/ParticleSystemParticles.h"
#include "particles/ParticleSystemState.h"

namespace QLP {

enum UVAnimationType {
    kUVWholeSheet = 0,
    kUVSingleRow = 1,
};

class UVModule : public ParticleSystemModule {
public:
    // Tile counts as read: a scene file may store any value, so the counts that divide and
    // multiply are kept in [1, kMaxTiles] (their product then fits an int).
    static constexpr int32_t kMaxTiles = 32767;

    MinMaxCurve frameOverTime; // position within one cycle over normalised age
    int32_t tilesX = 1;
    int32_t tilesY = 1;
    int32_t animationType = kUVWholeSheet;
    int32_t rowIndex = 0; // the single row when randomRow is off
    float cycles = 1;     // runs of the animation over a particle's life
    bool randomRow = true;

    // out[from, to): each particle's position along the sheet.
    void Update(const ParticleSystemParticles& ps, float* out, unsigned fromIndex, unsigned toIndex) const;
    void GetNumTiles(int& x, int& y) const;
    // Clamps a loaded module: tiles at least 1, type 0 or 1, whole cycles of at least 1, the
    // row within the sheet, the curve's scalar in [0, 1] (curves rebuilt).
    void CheckConsistency();
    template <class TransferFunction> void Transfer(TransferFunction& transfer);
};

} // namespace QLP
