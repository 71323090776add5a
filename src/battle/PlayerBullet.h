#pragma once
// A bullet of the player's weapons. Taken from and given back to the bullet lists by name.
// Its flight, damage and beams are not built yet: a new bullet is a plain battle object.

#include "battle/QX_Object.h"

class PlayerBullet : public QX_Object {
public:
    static PlayerBullet* create();
    using QX_Object::init;
    bool init() override { return QX_Object::init(); }
};
