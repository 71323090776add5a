#include "scene/ccbi/SceneParticleRadialAccelTo.h"

namespace ccbi {

SceneParticleRadialAccelTo* SceneParticleRadialAccelTo::create(float duration, const engine::Vec2& end) {
    auto* action = new (std::nothrow) SceneParticleRadialAccelTo();
    return engine::autoreleaseIfInit(action, action && action->initWithDuration(duration, end));
}

SceneParticleRadialAccelTo* SceneParticleRadialAccelTo::clone() const {
    return create(_duration, _end);
}

} // namespace ccbi
