/*
 * Creates and copies the tween of the life pair; stepping it is inherited from
 * SceneParticlePairTo.
 */
#include "scene/ccbi/SceneParticleLifeTo.h"

namespace ccbi {

SceneParticleLifeTo* SceneParticleLifeTo::create(float duration, const engine::Vec2& end) {
    auto* action = new (std::nothrow) SceneParticleLifeTo();
    return engine::autoreleaseIfInit(action, action && action->initWithDuration(duration, end));
}

SceneParticleLifeTo* SceneParticleLifeTo::clone() const {
    // Only duration and end pair carry over, not progress.
    return create(_duration, _end);
}

} // namespace ccbi
