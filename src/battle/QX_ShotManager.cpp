#include "battle/QX_ShotManager.h"

#include "battle/QX_BaseShot.h"
#include "battle/QX_ShotCtrl.h"
#include "engine/Log.h"

QX_ShotManager* QX_ShotManager::getInstance() {
    static QX_ShotManager* instance = new QX_ShotManager(); // lives as long as the process
    return instance;
}

void QX_ShotManager::AddShot(QX_ShotCtrl* gun) {
    if (!gun) return;
    if (_shots.contains(gun)) {
        engine::log("已经存在该bullet,不要重复添加");
        return;
    }
    _shots.pushBack(gun);
}

void QX_ShotManager::RemoveShot(QX_ShotCtrl* gun) {
    if (!gun || !_shots.contains(gun)) {
        engine::log("不存在该Shot");
        return;
    }
    gun->finishShot();
    _shots.eraseObject(gun);
}

void QX_ShotManager::RemoveAllShot() {
    _shots.clear();
}

void QX_ShotManager::UpdateShots(float dt) {
    // A copy: a pattern's bullets may end an enemy, and its guns with it, during the step.
    const engine::Vector<QX_ShotCtrl*> shots = _shots;
    for (QX_ShotCtrl* gun : shots) {
        gun->UpdateShot(dt);
        gun->removeEmptyEntries();
        for (const QX_ShotCtrl::ShotEntry& entry : gun->getShotList())
            entry.shot->UpdateShot(dt);
    }
}
