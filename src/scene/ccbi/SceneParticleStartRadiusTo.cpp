#include "scene/ccbi/SceneParticleStartRadiusTo.h"

namespace ccbi {

SceneParticleStartRadiusTo* SceneParticleStartRadiusTo::create(float duration, const engine::Vec2& end) {
    auto* action = new (std::nothrow) SceneParticleStartRadiusTo();
    return engine::autoreleaseIfInit(action, action && action->initWithDuration(duration, end));
}

SceneParticleStartRadiusTo* SceneParticleStartRadiusTo::clone() const {
    return create(_duration, _end);
}

} // namespace ccbi
