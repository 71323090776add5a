#pragma once
// The weapons of the player's plane in a battle, stepped in the order they were added.

#include "battle/CommonWeapon.h"
#include "battle/StepList.h"
#include "engine/Vector.h"

namespace engine {
class DrawNode;
}

class WeaponManager {
public:
    // Created on the first call, never freed.
    static WeaponManager* getInstance();

    void addWeapon(CommonWeapon* weapon);
    // Its first occurrence goes.
    void removeWeapon(CommonWeapon* weapon);
    const engine::Vector<CommonWeapon*>& getWeaponList() const { return _weapons; }
    void updateWeaponData(float dt);
    void drawWeaponShotPoint(engine::DrawNode* drawNode);
    // The drones back to their places round the plane.
    void resetPosDrone();
    // Forgets every weapon (at the start of a battle).
    void clear();

private:
    WeaponManager() = default;

    engine::Vector<CommonWeapon*> _weapons;
    StepList<CommonWeapon> _stepWeapons; // the copy a step walks, kept for the next step's
};
