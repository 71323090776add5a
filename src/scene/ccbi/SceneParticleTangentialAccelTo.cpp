#include "scene/ccbi/SceneParticleTangentialAccelTo.h"

namespace ccbi {

SceneParticleTangentialAccelTo* SceneParticleTangentialAccelTo::create(float duration,
                                                                       const engine::Vec2& end) {
    auto* action = new (std::nothrow) SceneParticleTangentialAccelTo();
    return engine::autoreleaseIfInit(action, action && action->initWithDuration(duration, end));
}

SceneParticleTangentialAccelTo* SceneParticleTangentialAccelTo::clone() const {
    return create(_duration, _end);
}

} // namespace ccbi
