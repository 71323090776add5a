/*
 * Creates and copies the tween of the emission angle pair; SceneParticlePairTo does the running.
 */
#include "scene/ccbi/SceneParticleAngleTo.h"

namespace ccbi {

SceneParticleAngleTo* SceneParticleAngleTo::create(float duration, const engine::Vec2& end) {
    auto* action = new (std::nothrow) SceneParticleAngleTo();
    return engine::autoreleaseIfInit(action, action && action->initWithDuration(duration, end));
}

SceneParticleAngleTo* SceneParticleAngleTo::clone() const {
    // A clone starts afresh with the same duration and end pair.
    return create(_duration, _end);
}

} // namespace ccbi
