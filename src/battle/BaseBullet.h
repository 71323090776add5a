#pragma once
// The base of every bullet: a battle object stepped in two passes, logic then drawing.

#include "battle/QX_Object.h"

class BaseBullet : public QX_Object {
public:
    virtual void updateData(float) {}
    virtual void updateUI(float) {}
};
