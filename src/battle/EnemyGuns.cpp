/*
 * Builds a controller for each gun entry that has a scene, then registers or unregisters those
 * controllers as a group. load fills two lists in step, so an index means the same gun in both.
 * The guns stay listed after removeAll, which changes only the registry.
 */
#include "battle/EnemyGuns.h"

#include "battle/QX_ShotCtrl.h"
#include "battle/QX_ShotManager.h"
#include "engine/Log.h"
#include "ui/WqCoreLayer.h"

void EnemyGuns::load(WqCoreLayer* enemyScene, const json11::Json& gunList, const std::string& owner) {
    for (const json11::Json& entry : gunList.array_items()) {
        const std::string member = entry["ccb_gun"].string_value();
        WqCoreLayer* root = enemyScene ? enemyScene->getWqCoreLayer(member) : nullptr;
        if (!root) {
            engine::log("【战斗】%s has no gun scene \"%s\"; that gun is left out", owner.c_str(),
                        member.c_str());
            // A skipped entry takes no slot: if entry 0 is left out, entry 1 becomes gun 0.
            continue;
        }
        QX_ShotCtrl* gun = QX_ShotCtrl::create();
        if (!gun) continue;
        gun->setGunRoot(root);
        gun->setGun(root->getNode("gun"));
        gun->setGunPoint(root->getNode("gunPoint"));
        gun->LoadData(entry["shotCtrlPath"].string_value() + ".json");
        _guns.emplace_back(root->getNode("gun"), gun);
        // The pair above keeps plain pointers; this list is what holds the controller.
        _shotCtrls.pushBack(gun);
    }
}

void EnemyGuns::startAll() {
    for (QX_ShotCtrl* gun : _shotCtrls) {
        gun->Shot();
        QX_ShotManager::getInstance()->AddShot(gun);
    }
}

void EnemyGuns::removeAll() {
    QX_ShotManager* registry = QX_ShotManager::getInstance();
    for (QX_ShotCtrl* gun : _shotCtrls) {
        // A gun the registry no longer holds (a boss's death took them all) is not removed twice.
        if (registry->getShots().contains(gun)) registry->RemoveShot(gun);
    }
}
