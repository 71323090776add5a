/*
 * Builds and copies the start spin tween; the start pair is left out of a clone, being read per
 * target.
 */
#include "scene/QORParticleStartSpinTo.h"

QORParticleStartSpinTo* QORParticleStartSpinTo::create(float duration, const engine::Vec2& pair) {
    auto* action = new (std::nothrow) QORParticleStartSpinTo();
    return engine::autoreleaseIfInit(action, action && action->initWithDuration(duration, pair));
}

QORParticleStartSpinTo* QORParticleStartSpinTo::clone() const {
    return create(_duration, _end);
}
