/*
 * Builds and copies the tangential acceleration tween; the action is initialised only if the
 * nothrow allocation gave an object, and clones repeat that path.
 */
#include "scene/QORParticleTangentialAccelTo.h"

QORParticleTangentialAccelTo* QORParticleTangentialAccelTo::create(float duration, const engine::Vec2& pair) {
    auto* action = new (std::nothrow) QORParticleTangentialAccelTo();
    return engine::autoreleaseIfInit(action, action && action->initWithDuration(duration, pair));
}

QORParticleTangentialAccelTo* QORParticleTangentialAccelTo::clone() const {
    return create(_duration, _end);
}
