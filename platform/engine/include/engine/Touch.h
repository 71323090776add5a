#pragma once
// One finger on the screen, from touch-began to touch-ended or cancelled. Locations are in the
// design space (origin at the bottom left, y up), as the host delivers them.

#include "engine/Math.h"
#include "engine/Ref.h"

namespace engine {

class Touch : public Ref {
public:
    static Touch* create(int id, const Vec2& location);

    int getID() const { return _id; }
    const Vec2& getLocation() const { return _location; }
    const Vec2& getPreviousLocation() const { return _previousLocation; }
    const Vec2& getStartLocation() const { return _startLocation; }
    // The move since the previous location.
    Vec2 getDelta() const { return _location - _previousLocation; }

    // A new location: the current one becomes the previous one.
    void moveTo(const Vec2& location);

private:
    Touch(int id, const Vec2& location);

    int _id;
    Vec2 _location, _previousLocation, _startLocation;
};

} // namespace engine
