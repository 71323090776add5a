#include "battle/BulletManager.h"

namespace {

template <typename T> engine::Vector<T*> alive(const engine::Vector<T*>& list) {
    engine::Vector<T*> result;
    for (T* bullet : list)
        if (!bullet->isDestroyed()) result.pushBack(bullet);
    return result;
}

} // namespace

BulletManager* BulletManager::getInstance() {
    static BulletManager* instance = new BulletManager(); // lives as long as the process
    return instance;
}

int BulletManager::addPlayerBullet(PlayerBullet* bullet) {
    if (bullet) _playerBullets.pushBack(bullet);
    return static_cast<int>(_playerBullets.size());
}

int BulletManager::addPlayerLaserBullet(PlayerBullet* bullet) {
    if (bullet) _laserBullets.pushBack(bullet);
    return static_cast<int>(_laserBullets.size());
}

void BulletManager::addEnemyBullet(EnemyBullet* bullet) {
    if (bullet) _enemyBullets.pushBack(bullet);
}

void BulletManager::addPlayerBulletToBulletLayer(PlayerBullet*) {}
void BulletManager::addEnemyBulletToBulletLayer(EnemyBullet*) {}

PlayerBullet* BulletManager::getPlayerBullet(const std::string&) {
    return nullptr;
}
PlayerBullet* BulletManager::getPlayerLaserBullet(const std::string&) {
    return nullptr;
}
EnemyBullet* BulletManager::getEnemyBullet(const std::string&) {
    return nullptr;
}

engine::Vector<PlayerBullet*> BulletManager::getPlayerBulletList() {
    return alive(_playerBullets);
}
engine::Vector<PlayerBullet*> BulletManager::getPlayerLaserBulletList() {
    return alive(_laserBullets);
}
engine::Vector<EnemyBullet*> BulletManager::getEnemyBulletList() {
    return alive(_enemyBullets);
}

void BulletManager::updateBulletsData(float) {}
void BulletManager::updateBulletsUI(float) {}
void BulletManager::resetAllTrackNode() {}

void BulletManager::removeAllBullets() {
    _playerBullets.clear();
    _laserBullets.clear();
    _enemyBullets.clear();
}

void BulletManager::drawAllBulletCollideInfo(engine::DrawNode*) {}

std::string BulletManager::getbulletNum() {
    return "子弹 : " + std::to_string(_playerBullets.size()) + " ";
}
