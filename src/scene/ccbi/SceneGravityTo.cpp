/*
 * Creates and copies the gravity tween; its running is inherited from SceneParticlePairTo.
 */
#include "scene/ccbi/SceneGravityTo.h"

namespace ccbi {

SceneGravityTo* SceneGravityTo::create(float duration, const engine::Vec2& end) {
    auto* action = new (std::nothrow) SceneGravityTo();
    return engine::autoreleaseIfInit(action, action && action->initWithDuration(duration, end));
}

SceneGravityTo* SceneGravityTo::clone() const {
    // The copy takes duration and end pair, not progress.
    return create(_duration, _end);
}

} // namespace ccbi
