/*
 * Creates and copies the tween of the end spin pair, which runs through SceneParticlePairTo.
 */
#include "scene/ccbi/SceneParticleEndSpinTo.h"

namespace ccbi {

SceneParticleEndSpinTo* SceneParticleEndSpinTo::create(float duration, const engine::Vec2& end) {
    auto* action = new (std::nothrow) SceneParticleEndSpinTo();
    return engine::autoreleaseIfInit(action, action && action->initWithDuration(duration, end));
}

SceneParticleEndSpinTo* SceneParticleEndSpinTo::clone() const {
    // The clone is a fresh action with equal duration and end pair.
    return create(_duration, _end);
}

} // namespace ccbi
