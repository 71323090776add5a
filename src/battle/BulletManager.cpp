#include "battle/BulletManager.h"

#include "engine/Director.h"
#include "engine/DrawNode.h"
#include "engine/Scene.h"

namespace {

constexpr int kPlayerBulletZ = 600;
constexpr int kEnemyBulletZ = 800;
const engine::Vec2 kOutOfSight(0, 1400);

// The running scene's bullet layer, made at the visible centre when missing; none without a
// running scene.
engine::Node* bulletLayer(const char* name, int zOrder) {
    engine::Director* director = engine::Director::getInstance();
    engine::Scene* running = director->getRunningScene();
    if (!running) return nullptr;
    engine::Node* layer = running->getChildByName(name);
    if (layer) return layer;
    layer = engine::Node::create();
    layer->setName(name);
    const engine::Size size = director->getVisibleSize();
    const engine::Vec2 origin = director->getVisibleOrigin();
    layer->setPosition(size.width / 2 - origin.x, size.height / 2 - origin.y);
    running->addChild(layer, zOrder);
    return layer;
}

void addToLayer(engine::Node* bullet, const char* name, int zOrder) {
    engine::Node* layer = bulletLayer(name, zOrder);
    if (!bullet || !layer) return;
    if (bullet->getParent() != layer) {
        bullet->removeFromParent();
        layer->addChild(bullet);
    }
    bullet->setPosition(kOutOfSight);
}

// The first finished bullet of that name: destroyed and already hidden.
template <typename T> T* freeBullet(const engine::Vector<T*>& list, const std::string& name) {
    for (T* bullet : list)
        if (bullet->isDestroyed() && !bullet->isVisible() && bullet->getObjName() == name) return bullet;
    return nullptr;
}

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
    addPlayerBulletToBulletLayer(bullet);
    if (bullet) _playerBullets.pushBack(bullet);
    return static_cast<int>(_playerBullets.size());
}

int BulletManager::addPlayerLaserBullet(PlayerBullet* bullet) {
    addPlayerBulletToBulletLayer(bullet);
    if (bullet) _laserBullets.pushBack(bullet);
    return static_cast<int>(_laserBullets.size());
}

void BulletManager::addEnemyBullet(EnemyBullet* bullet) {
    addEnemyBulletToBulletLayer(bullet);
    if (bullet) _enemyBullets.pushBack(bullet);
}

void BulletManager::addPlayerBulletToBulletLayer(PlayerBullet* bullet) {
    addToLayer(bullet, "playerbulletLayer", kPlayerBulletZ);
}

void BulletManager::addEnemyBulletToBulletLayer(EnemyBullet* bullet) {
    addToLayer(bullet, "enemybulletLayer", kEnemyBulletZ);
}

PlayerBullet* BulletManager::getPlayerBullet(const std::string& name) {
    return freeBullet(_playerBullets, name);
}
PlayerBullet* BulletManager::getPlayerLaserBullet(const std::string& name) {
    return freeBullet(_laserBullets, name);
}
EnemyBullet* BulletManager::getEnemyBullet(const std::string& name) {
    return freeBullet(_enemyBullets, name);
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

void BulletManager::updateBulletsData(float dt) {
    // From the last to the first: a bullet may fire others.
    const engine::Vector<PlayerBullet*> bullets = _playerBullets;
    for (size_t i = bullets.size(); i-- > 0;)
        if (!bullets.at(i)->isDestroyed()) bullets.at(i)->updateData(dt);
    const engine::Vector<EnemyBullet*> enemyBullets = _enemyBullets;
    for (EnemyBullet* bullet : enemyBullets)
        if (!bullet->isDestroyed()) bullet->updateData(dt);
}

void BulletManager::updateBulletsUI(float dt) {
    for (PlayerBullet* bullet : _playerBullets)
        if (!bullet->isDestroyed()) bullet->updateUI(dt);
    for (EnemyBullet* bullet : _enemyBullets)
        if (!bullet->isDestroyed()) bullet->updateUI(dt);
}
void BulletManager::resetAllTrackNode() {
    for (PlayerBullet* bullet : _playerBullets)
        bullet->resetTrackNode();
    _laserBullets.clear();
}

void BulletManager::removeAllBullets() {
    if (engine::Scene* running = engine::Director::getInstance()->getRunningScene()) {
        for (const char* name : {"playerbulletLayer", "enemybulletLayer"})
            if (engine::Node* layer = running->getChildByName(name)) layer->removeAllChildren();
    }
    _playerBullets.clear();
    _laserBullets.clear();
    _enemyBullets.clear();
}

void BulletManager::drawAllBulletCollideInfo(engine::DrawNode* drawNode) {
    for (PlayerBullet* bullet : alive(_playerBullets))
        bullet->drawCollideInfo(drawNode);
    for (PlayerBullet* bullet : alive(_laserBullets))
        bullet->drawCollideInfo(drawNode);
    for (EnemyBullet* bullet : alive(_enemyBullets))
        bullet->drawCollideInfo(drawNode);
}

std::string BulletManager::getbulletNum() {
    return "子弹 : " + std::to_string(_playerBullets.size()) + " ";
}
