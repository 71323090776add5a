#include "scene/QORParticleAngleTo.h"

QORParticleAngleTo* QORParticleAngleTo::create(float duration, const engine::Vec2& pair) {
    auto* action = new (std::nothrow) QORParticleAngleTo();
    return engine::autoreleaseIfInit(action, action && action->initWithDuration(duration, pair));
}

QORParticleAngleTo* QORParticleAngleTo::clone() const {
    return create(_duration, _end);
}
