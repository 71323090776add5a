#pragma once
// The shot settings of one weapon and the bullets of its volleys, a child of the weapon.
//
// Not built yet: it keeps the damage of one hit and the bullet size factors the skills change;
// it reads no shot file and fires nothing.

#include "engine/Node.h"

class WeaponShotCtrl : public engine::Node {
public:
    static WeaponShotCtrl* create();

    float getDmg() const { return _dmg; }
    void setDmg(float dmg) { _dmg = dmg; }
    float getSizeFactorX() const { return _sizeFactorX; }
    void setSizeFactorX(float factor) { _sizeFactorX = factor; }
    float getSizeFactorY() const { return _sizeFactorY; }
    void setSizeFactorY(float factor) { _sizeFactorY = factor; }
    bool isShooting() const { return _shooting; }
    void startShot() { _shooting = true; }
    void stopShot() { _shooting = false; }

private:
    bool _shooting = false;
    float _sizeFactorX = 1.0f;
    float _sizeFactorY = 1.0f;
    float _dmg = 1.0f;
};
