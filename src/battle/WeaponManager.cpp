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

void WeaponManager::updateWeaponData(float) {}
void WeaponManager::drawWeaponShotPoint(engine::DrawNode*) {}
void WeaponManager::resetPosDrone() {}

void WeaponManager::clear() {
    _weapons.clear();
}
