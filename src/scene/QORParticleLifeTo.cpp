/*
 * Builds and copies the life tween; a clone takes the duration and end pair, not the start read
 * from a target.
 */
#include "scene/QORParticleLifeTo.h"

QORParticleLifeTo* QORParticleLifeTo::create(float duration, const engine::Vec2& pair) {
    auto* action = new (std::nothrow) QORParticleLifeTo();
    return engine::autoreleaseIfInit(action, action && action->initWithDuration(duration, pair));
}

QORParticleLifeTo* QORParticleLifeTo::clone() const {
    return create(_duration, _end);
}
