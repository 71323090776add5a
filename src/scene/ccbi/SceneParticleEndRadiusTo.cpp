/*
 * Creates and copies the tween of the end radius pair; the running is inherited from
 * SceneParticlePairTo.
 */
#include "scene/ccbi/SceneParticleEndRadiusTo.h"

namespace ccbi {

SceneParticleEndRadiusTo* SceneParticleEndRadiusTo::create(float duration, const engine::Vec2& end) {
    auto* action = new (std::nothrow) SceneParticleEndRadiusTo();
    return engine::autoreleaseIfInit(action, action && action->initWithDuration(duration, end));
}

SceneParticleEndRadiusTo* SceneParticleEndRadiusTo::clone() const {
    // Duration and end pair are copied, progress is not.
    return create(_duration, _end);
}

} // namespace ccbi
