#include "scene/QORParticleEndRadiusTo.h"

QORParticleEndRadiusTo* QORParticleEndRadiusTo::create(float duration, const engine::Vec2& pair) {
    auto* action = new (std::nothrow) QORParticleEndRadiusTo();
    return engine::autoreleaseIfInit(action, action && action->initWithDuration(duration, pair));
}

QORParticleEndRadiusTo* QORParticleEndRadiusTo::clone() const {
    return create(_duration, _end);
}
