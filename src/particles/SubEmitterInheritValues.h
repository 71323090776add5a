#pragma once
// What a parent particle passes to the particles its sub-emitter starts; the defaults pass
// nothing on.

#include <cstdint>
#include <limits>

#include "engine/Math.h"

namespace QLP {

struct SubEmitterInheritValues {
    engine::Color4B color{255, 255, 255, 255}; // per-channel multiplier
    float size = 1;                            // multiplier
    float rotation = 0;                        // added
    engine::Vec3 axisOfRotation{0, 0, 1};
    float lifetime = 1;                                  // multiplier
    float time = std::numeric_limits<float>::infinity(); // when finite, the start curves' time
    uint32_t reserved = 0;
};

} // namespace QLP
