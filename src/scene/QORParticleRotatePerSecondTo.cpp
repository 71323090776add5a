/*
 * Builds and copies the rotation-per-second tween; the null test before initWithDuration is needed
 * because the nothrow allocation can yield null.
 */
#include "scene/QORParticleRotatePerSecondTo.h"

QORParticleRotatePerSecondTo* QORParticleRotatePerSecondTo::create(float duration, const engine::Vec2& pair) {
    auto* action = new (std::nothrow) QORParticleRotatePerSecondTo();
    return engine::autoreleaseIfInit(action, action && action->initWithDuration(duration, pair));
}

QORParticleRotatePerSecondTo* QORParticleRotatePerSecondTo::clone() const {
    return create(_duration, _end);
}
