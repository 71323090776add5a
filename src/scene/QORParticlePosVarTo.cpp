/*
 * Builds and copies the position variance tween; a clone is rebuilt from duration and end pair,
 * without any running state.
 */
#include "scene/QORParticlePosVarTo.h"

QORParticlePosVarTo* QORParticlePosVarTo::create(float duration, const engine::Vec2& pair) {
    auto* action = new (std::nothrow) QORParticlePosVarTo();
    return engine::autoreleaseIfInit(action, action && action->initWithDuration(duration, pair));
}

QORParticlePosVarTo* QORParticlePosVarTo::clone() const {
    return create(_duration, _end);
}
