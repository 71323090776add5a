#pragma once
// One weapon of the player's plane. Its volleys are not built yet: a new weapon is a plain
// node with its equipment id.

#include "engine/Node.h"

class CommonWeapon : public engine::Node {
public:
    static CommonWeapon* create();

    int getWeaponId() const { return _weaponId; }
    void setWeaponId(int id) { _weaponId = id; }

private:
    int _weaponId = 0;
};
