#include "scene/ccbi/SceneParticlePosVarTo.h"

namespace ccbi {

SceneParticlePosVarTo* SceneParticlePosVarTo::create(float duration, const engine::Vec2& end) {
    auto* action = new (std::nothrow) SceneParticlePosVarTo();
    return engine::autoreleaseIfInit(action, action && action->initWithDuration(duration, end));
}

SceneParticlePosVarTo* SceneParticlePosVarTo::clone() const {
    return create(_duration, _end);
}

} // namespace ccbi
