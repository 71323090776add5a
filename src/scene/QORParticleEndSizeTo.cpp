#include "scene/QORParticleEndSizeTo.h"

QORParticleEndSizeTo* QORParticleEndSizeTo::create(float duration, const engine::Vec2& pair) {
    auto* action = new (std::nothrow) QORParticleEndSizeTo();
    return engine::autoreleaseIfInit(action, action && action->initWithDuration(duration, pair));
}

QORParticleEndSizeTo* QORParticleEndSizeTo::clone() const {
    return create(_duration, _end);
}
