#pragma once
// The renderer's per-frame values for the particles it draws, indexed like the particles:
// the colour after the colour modules, the size after the size modules, the texture-sheet
// frame (only with that module on) and the emitter position. The arrays are plain blocks
// from malloc_internal that the renderer allocates and frees.

#include <cstdint>

#include "engine/Math.h"

namespace QLP {

struct ParticleSystemParticlesTempData {
    engine::Color4B* color = nullptr;
    float* size = nullptr;
    float* sheetIndex = nullptr;             // may be absent
    engine::Vec3* emitterPosition = nullptr; // one value for every particle of a frame
    int32_t particleCount = 0;

    ParticleSystemParticlesTempData() = default;

    // Exchanges colour, size and (when present) frame of two particles.
    void element_swap(uint32_t i, uint32_t j);
};

} // namespace QLP
