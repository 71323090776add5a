#include "scene/QOREaseInstant.h"

QOREaseInstant* QOREaseInstant::create(engine::ActionInterval* action) {
    auto* ease = new (std::nothrow) QOREaseInstant();
    return engine::autoreleaseIfInit(ease, ease && ease->initWithAction(action));
}

void QOREaseInstant::update(float t) {
    // Only an easing above it can hand a time below 0; that still means "not started".
    _inner->update(t < 0 ? 0.0f : 1.0f);
}

QOREaseInstant* QOREaseInstant::clone() const {
    engine::ActionInterval* copy = _inner ? _inner->clone() : nullptr;
    return copy ? create(copy) : nullptr;
}

QOREaseInstant* QOREaseInstant::reverse() const {
    engine::ActionInterval* back = _inner ? _inner->reverse() : nullptr;
    return back ? create(back) : nullptr;
}
