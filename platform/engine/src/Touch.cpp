/*
 * Tracks one touch's current, previous and starting positions, all equal at creation.
 */
#include "engine/Touch.h"

#include <new>

namespace engine {

Touch::Touch(int id, const Vec2& location)
    : _id(id), _location(location), _previousLocation(location), _startLocation(location) {}

Touch* Touch::create(int id, const Vec2& location) {
    auto* touch = new (std::nothrow) Touch(id, location);
    if (touch) touch->autorelease();
    return touch;
}

void Touch::moveTo(const Vec2& location) {
    // Must come first, or the old position would be lost.
    _previousLocation = _location;
    _location = location;
}

} // namespace engine
