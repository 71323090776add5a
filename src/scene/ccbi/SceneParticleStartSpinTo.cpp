#include "scene/ccbi/SceneParticleStartSpinTo.h"

namespace ccbi {

SceneParticleStartSpinTo* SceneParticleStartSpinTo::create(float duration, const engine::Vec2& end) {
    auto* action = new (std::nothrow) SceneParticleStartSpinTo();
    return engine::autoreleaseIfInit(action, action && action->initWithDuration(duration, end));
}

SceneParticleStartSpinTo* SceneParticleStartSpinTo::clone() const {
    return create(_duration, _end);
}

} // namespace ccbi
