#include "battle/QX_ShotManager.h"

QX_ShotManager* QX_ShotManager::getInstance() {
    static QX_ShotManager* instance = new QX_ShotManager(); // lives as long as the process
    return instance;
}

void QX_ShotManager::AddShot(QX_ShotCtrl*) {}
void QX_ShotManager::RemoveShot(QX_ShotCtrl*) {}
void QX_ShotManager::UpdateShots(float) {}
void QX_ShotManager::RemoveAllShot() {}
