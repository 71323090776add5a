#include "scene/ccbi/SceneParticleStartSizeTo.h"

namespace ccbi {

SceneParticleStartSizeTo* SceneParticleStartSizeTo::create(float duration, const engine::Vec2& end) {
    auto* action = new (std::nothrow) SceneParticleStartSizeTo();
    return engine::autoreleaseIfInit(action, action && action->initWithDuration(duration, end));
}

SceneParticleStartSizeTo* SceneParticleStartSizeTo::clone() const {
    return create(_duration, _end);
}

} // namespace ccbi
