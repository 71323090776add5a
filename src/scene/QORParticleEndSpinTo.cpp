#include "scene/QORParticleEndSpinTo.h"

QORParticleEndSpinTo* QORParticleEndSpinTo::create(float duration, const engine::Vec2& pair) {
    auto* action = new (std::nothrow) QORParticleEndSpinTo();
    return engine::autoreleaseIfInit(action, action && action->initWithDuration(duration, pair));
}

QORParticleEndSpinTo* QORParticleEndSpinTo::clone() const {
    return create(_duration, _end);
}
