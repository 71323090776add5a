#include "scene/ccbi/SceneParticleRotatePerSecondTo.h"

namespace ccbi {

SceneParticleRotatePerSecondTo* SceneParticleRotatePerSecondTo::create(float duration,
                                                                       const engine::Vec2& end) {
    auto* action = new (std::nothrow) SceneParticleRotatePerSecondTo();
    return engine::autoreleaseIfInit(action, action && action->initWithDuration(duration, end));
}

SceneParticleRotatePerSecondTo* SceneParticleRotatePerSecondTo::clone() const {
    return create(_duration, _end);
}

} // namespace ccbi
