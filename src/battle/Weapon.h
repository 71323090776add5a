#pragma once
// The base of a player weapon: a node that knows the plane carrying it.

#include "engine/Node.h"

class Weapon : public engine::Node {
public:
    virtual void updateAirCraftAttr() {}
    // Not retained: the plane is the weapon's parent.
    virtual void setAircraft(engine::Node* plane) { _aircraft = plane; }
    virtual engine::Node* getAircraft() { return _aircraft; }

protected:
    engine::Node* _aircraft = nullptr;
};
