/*
 * Creates and copies the tween of the end size pair; SceneParticlePairTo carries it out.
 */
#include "scene/ccbi/SceneParticleEndSizeTo.h"

namespace ccbi {

SceneParticleEndSizeTo* SceneParticleEndSizeTo::create(float duration, const engine::Vec2& end) {
    auto* action = new (std::nothrow) SceneParticleEndSizeTo();
    return engine::autoreleaseIfInit(action, action && action->initWithDuration(duration, end));
}

SceneParticleEndSizeTo* SceneParticleEndSizeTo::clone() const {
    // The clone gets the same duration and end pair, without progress.
    return create(_duration, _end);
}

} // namespace ccbi
