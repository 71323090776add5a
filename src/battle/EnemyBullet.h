#pragma once
// A bullet of the enemies' guns. Its flight is not built yet: a new bullet is a plain battle
// object.

#include "battle/QX_Object.h"

class EnemyBullet : public QX_Object {
public:
    static EnemyBullet* create();
    using QX_Object::init;
    bool init() override { return QX_Object::init(); }
};
