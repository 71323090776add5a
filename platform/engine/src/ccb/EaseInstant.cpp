/*
 * Wraps an interval action so that it jumps to its end state at once.
 */
#include "engine/ccb/EaseInstant.h"

namespace engine {
namespace ccb {

EaseInstant* EaseInstant::create(ActionInterval* action) {
    auto* ease = new (std::nothrow) EaseInstant();
    return autoreleaseIfInit(ease, ease && action && ease->initWithAction(action));
}

// An update at t = 0 already passes 1.0 to the inner action; only a negative t passes 0.0.
void EaseInstant::update(float t) {
    if (_inner) _inner->update(t < 0 ? 0.0f : 1.0f);
}

EaseInstant* EaseInstant::clone() const {
    return _inner ? create(_inner->clone()) : nullptr;
}

EaseInstant* EaseInstant::reverse() const {
    ActionInterval* back = _inner ? _inner->reverse() : nullptr;
    return back ? create(back) : nullptr;
}

} // namespace ccb
} // namespace engine
