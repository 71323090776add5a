/*
 * Stretches a laser between enemies by following their positions. updateData checks the lifetime
 * and the enemies and works out position and scale; updateUI puts these on the node, so it belongs
 * after updateData. destroy only marks and hides the laser: the held enemies are let go in the
 * destructor.
 */
#include "battle/LazerEnemyBullet.h"

#include <new>

#include "battle/BaseEnemy.h"
#include "engine/Director.h"
#include "sound/QorWise.h"
#include "ui/WqCoreLayer.h"

namespace {

engine::Vec2 worldPosition(const engine::Node* node) {
    return node->getParent() ? node->getParent()->convertToWorldSpace(node->getPosition())
                             : node->getPosition();
}

// Retain comes before release, so setting the same object again cannot free it in between; null
// just lets go of the old one.
template <typename T> void hold(T*& field, T* value) {
    engine::safeRetain(value);
    engine::safeRelease(field);
    field = value;
}

} // namespace

LazerEnemyBullet* LazerEnemyBullet::create(const std::string& name) {
    auto* laser = new (std::nothrow) LazerEnemyBullet();
    if (!laser || !laser->init()) {
        delete laser;
        return nullptr;
    }
    laser->autorelease();
    laser->initBulletObject(1, name);
    return laser;
}

LazerEnemyBullet::~LazerEnemyBullet() {
    hold<BaseEnemy>(_owner, nullptr);
    hold<BaseEnemy>(_partner, nullptr);
}

void LazerEnemyBullet::setOwner(BaseEnemy* owner) {
    hold(_owner, owner);
}

void LazerEnemyBullet::setPartner(BaseEnemy* partner) {
    hold(_partner, partner);
}

void LazerEnemyBullet::playAnimIn() {
    if (auto* scene = dynamic_cast<WqCoreLayer*>(_ccbNode)) scene->playAnimation("anim_in");
}

void LazerEnemyBullet::updateData(float dt) {
    _timeLeft -= dt;
    // _lifeTime only switches the countdown on: at its default of -1 the laser does not run out by
    // time, however low _timeLeft falls.
    if (_lifeTime > 0 && _timeLeft <= 0) {
        destroy();
        return;
    }
    const engine::Size size = engine::Director::getInstance()->getVisibleSize();
    const engine::Vec2 half(size.width / 2, size.height / 2);
    if (!_owner || _owner->isDestroyed() || (_horizontal && (!_partner || _partner->isDestroyed()))) {
        destroy();
        return;
    }
    if (_horizontal) {
        _endPos = worldPosition(_partner) - half;
        // Enemies 680 apart give a scale of 2, or -2 when the owner is on the right.
        const float length = _owner->getCollidePos().distance(_partner->getCollidePos()) / 340;
        _objScaleX = _owner->getCollidePos().x > _partner->getCollidePos().x ? -length : length;
    }
    _pos = worldPosition(_owner) - half;
}

void LazerEnemyBullet::updateUI(float) {
    setPosition(_pos);
    setScaleX(_objScaleX);
}

void LazerEnemyBullet::onHit() {
    QorWise::getInstance()->postEvent("electric_hit_enemy_elite_7", true, nullptr);
}

void LazerEnemyBullet::destroy() {
    if (isDestroyed()) return;
    setDestroyed(true);
    stopAllActions();
    setVisible(false);
}
