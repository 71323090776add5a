/*
 * Swaps two particles' per-frame colours, sizes and optional frames; the shared emitterPosition
 * stays put.
 */
#include "particles/ParticleSystemParticlesTempData.h"

#include <utility>

namespace QLP {

void ParticleSystemParticlesTempData::element_swap(uint32_t i, uint32_t j) {
    std::swap(color[i], color[j]);
    std::swap(size[i], size[j]);
    if (sheetIndex) std::swap(sheetIndex[i], sheetIndex[j]);
}

} // namespace QLP
