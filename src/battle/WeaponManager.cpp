#include "battle/WeaponManager.h"

#include "engine/DrawNode.h"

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
    const engine::Vector<CommonWeapon*> weapons = _weapons;
    for (CommonWeapon* weapon : weapons) {
        weapon->updateData(dt);
        weapon->updateUI();
    }
}

void WeaponManager::drawWeaponShotPoint(engine::DrawNode* drawNode) {
    if (!drawNode) return;
    for (CommonWeapon* weapon : _weapons) {
        WeaponShotCtrl* shotCtrl = weapon->getShotCtrl();
        if (!shotCtrl) continue;
        const engine::Vec2 base = weapon->getPhysicalPos();
        for (const auto* ways :
             {&shotCtrl->getSettings().way_perInfo, &shotCtrl->getSettings().way_perInfoSide})
            for (const auto& way : *ways)
                drawNode->drawDot(base + engine::Vec2(way.second.x, way.second.y), 10,
                                  engine::Color4F(1, 0, 0, 1));
    }
}

void WeaponManager::resetPosDrone() {
    for (CommonWeapon* weapon : _weapons)
        weapon->resetPosDrone();
}

void WeaponManager::clear() {
    _weapons.clear();
}
