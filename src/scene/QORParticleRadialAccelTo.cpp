/*
 * Builds and copies the radial acceleration tween; cloning goes through create, so a copy has to
 * be started on its own target.
 */
#include "scene/QORParticleRadialAccelTo.h"

QORParticleRadialAccelTo* QORParticleRadialAccelTo::create(float duration, const engine::Vec2& pair) {
    auto* action = new (std::nothrow) QORParticleRadialAccelTo();
    return engine::autoreleaseIfInit(action, action && action->initWithDuration(duration, pair));
}

QORParticleRadialAccelTo* QORParticleRadialAccelTo::clone() const {
    return create(_duration, _end);
}
