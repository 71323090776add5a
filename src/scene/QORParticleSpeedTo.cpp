/*
 * Builds and copies the speed tween; a clone shares duration and end pair but reads its own start
 * later.
 */
#include "scene/QORParticleSpeedTo.h"

QORParticleSpeedTo* QORParticleSpeedTo::create(float duration, const engine::Vec2& pair) {
    auto* action = new (std::nothrow) QORParticleSpeedTo();
    return engine::autoreleaseIfInit(action, action && action->initWithDuration(duration, pair));
}

QORParticleSpeedTo* QORParticleSpeedTo::clone() const {
    return create(_duration, _end);
}
