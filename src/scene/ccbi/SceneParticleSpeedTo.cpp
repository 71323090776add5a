#include "scene/ccbi/SceneParticleSpeedTo.h"

namespace ccbi {

SceneParticleSpeedTo* SceneParticleSpeedTo::create(float duration, const engine::Vec2& end) {
    auto* action = new (std::nothrow) SceneParticleSpeedTo();
    return engine::autoreleaseIfInit(action, action && action->initWithDuration(duration, end));
}

SceneParticleSpeedTo* SceneParticleSpeedTo::clone() const {
    return create(_duration, _end);
}

} // namespace ccbi
