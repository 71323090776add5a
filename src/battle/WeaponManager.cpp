/*
 * Keeps the list of weapons in a battle and passes the frame step, the drawing of shot points and
 * the drone reset on to each of them. The one shared instance holds the list, which clear empties
 * between battles.
 */
#include "battle/WeaponManager.h"

WeaponManager* WeaponManager::getInstance() {
    static WeaponManager* instance = new WeaponManager(); // lives as long as the process
    return instance;
}

void WeaponManager::addWeapon(CommonWeapon* weapon) {
    if (weapon) _weapons.pushBack(weapon);
}

void WeaponManager::removeWeapon(CommonWeapon* weapon) {
    _weapons.eraseObject(weapon);
}

void WeaponManager::updateWeaponData(float dt) {
    // A copy: a volley may add weapons to the list.
    StepList<CommonWeapon>::Use use(_stepWeapons);
    // Data comes before display for each weapon, and one added during the walk gets its first step
    // on the next call.
    for (CommonWeapon* weapon : use.copyOf(_weapons)) {
        weapon->updateData(dt);
        weapon->updateUI();
    }
}

void WeaponManager::drawWeaponShotPoint(engine::DrawNode* drawNode) {
    for (CommonWeapon* weapon : _weapons)
        if (WeaponShotCtrl* shotCtrl = weapon->getShotCtrl()) shotCtrl->drawShotPoint(drawNode);
}

void WeaponManager::resetPosDrone() {
    for (CommonWeapon* weapon : _weapons)
        weapon->resetPosDrone();
}

void WeaponManager::clear() {
    _weapons.clear();
}
