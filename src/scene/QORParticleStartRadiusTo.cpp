/*
 * Builds and copies the start radius tween; a clone passes through the same allocation and init
 * steps as a new action.
 */
#include "scene/QORParticleStartRadiusTo.h"

QORParticleStartRadiusTo* QORParticleStartRadiusTo::create(float duration, const engine::Vec2& pair) {
    auto* action = new (std::nothrow) QORParticleStartRadiusTo();
    return engine::autoreleaseIfInit(action, action && action->initWithDuration(duration, pair));
}

QORParticleStartRadiusTo* QORParticleStartRadiusTo::clone() const {
    return create(_duration, _end);
}
