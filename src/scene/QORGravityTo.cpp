#include "scene/QORGravityTo.h"

QORGravityTo* QORGravityTo::create(float duration, const engine::Vec2& pair) {
    auto* action = new (std::nothrow) QORGravityTo();
    return engine::autoreleaseIfInit(action, action && action->initWithDuration(duration, pair));
}

QORGravityTo* QORGravityTo::clone() const {
    return create(_duration, _end);
}
