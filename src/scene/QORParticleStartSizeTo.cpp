/*
 * Builds and copies the start size tween; a copy made in mid-run begins afresh with the full
 * duration.
 */
#include "scene/QORParticleStartSizeTo.h"

QORParticleStartSizeTo* QORParticleStartSizeTo::create(float duration, const engine::Vec2& pair) {
    auto* action = new (std::nothrow) QORParticleStartSizeTo();
    return engine::autoreleaseIfInit(action, action && action->initWithDuration(duration, pair));
}

QORParticleStartSizeTo* QORParticleStartSizeTo::clone() const {
    return create(_duration, _end);
}
