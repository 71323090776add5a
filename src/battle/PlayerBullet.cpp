#include "battle/PlayerBullet.h"

#include <cmath>

#include "battle/QX_ShotUtils.h"
#include "ui/WqCoreLayer.h"

namespace {

constexpr int kNoDeathBullet = 5; // this bullet type dies without its timeline

} // namespace

PlayerBullet* PlayerBullet::create() {
    return engine::createWithInit<PlayerBullet>();
}

void PlayerBullet::Shot(int bulletType, int poolId, const std::string& name, const engine::Vec2& position,
                        float angle, float speed, float acceleration, float turnRate, float scaleX,
                        float scaleY, float sizeStep, float life, float spinAngle, float spinStep) {
    if (_segment)
        initSegmentBulletObject(poolId, name);
    else
        initBulletObject(poolId, name);
    _bulletType = bulletType;
    _speed = speed;
    _acceleration = acceleration;
    _turnRate = turnRate;
    _objScaleX = scaleX;
    _objScaleY = scaleY;
    _sizeStep = sizeStep;
    _life = life;
    _spinAngle = spinAngle;
    _spinStep = spinStep;
    _age = 0;
    _pos = position;
    _endPos = position;
    setPosition(position);
    _objRotation = angle;
    _startAngle = angle;
}

void PlayerBullet::setPenetrateInfo(bool on, int count) {
    _penetrate = on;
    _penetrateNum = count;
}

void PlayerBullet::setDamageInfo(bool multiHit, float damage, float damageStep, float pierceDecay,
                                 float tickInterval, float criticalRate, float criticalBonus) {
    _multiHit = multiHit;
    _damage = damage;
    _damageStep = damageStep;
    _pierceDecay = pierceDecay;
    _tickInterval = tickInterval;
    _criticalRate = criticalRate;
    _criticalBonus = criticalBonus;
}

void PlayerBullet::setEjectionInfo(bool on, int bounces, int bulletsPerBounce, float distance) {
    _ejection = on;
    _ejectionNum = bounces;
    _ejectionBulletNum = bulletsPerBounce;
    _ejectionDis = distance;
}

void PlayerBullet::setExplodeInfo(bool on, const std::string& sceneName, float radius, float damage,
                                  float delay) {
    _explode = on;
    _explodeScene = sceneName;
    _explodeRadius = radius;
    _explodeDamage = damage;
    _explodeDelay = delay;
}

void PlayerBullet::updateData(float dt) {
    if (!QX_ShotUtils::inScreen(_pos)) {
        destroy();
        return;
    }
    _age += dt;
    if (_life > 0 && _age >= _life) {
        destroy();
        return;
    }
    updateMove(dt);
    if (isDestroyed()) return;
    updateDamage(dt);
}

void PlayerBullet::updateMove(float dt) {
    _objRotation += dt * _turnRate;
    _objScaleX += _sizeStep / 100;
    _objScaleY += _sizeStep / 100;
    if (_objScaleX <= 0 || _objScaleY <= 0) {
        destroy();
        return;
    }
    _speed += dt * _acceleration;
    const float a = _objRotation / 180 * 3.1415926f;
    _pos += engine::Vec2(std::sin(a), std::cos(a)) * (_speed * dt);
    _endPos = _pos;
    _spinAngle += _spinStep;
}

void PlayerBullet::updateDamage(float) {
    _damage += _damageStep;
}

void PlayerBullet::updateUI(float) {
    setRotation(_objRotation + _spinAngle);
    setScaleX(_objScaleX);
    setScaleY(_objScaleY);
    setPosition(_pos);
}

void PlayerBullet::destroy() {
    if (isDestroyed()) return;
    setDestroyed(true);
    if (_bulletType == kNoDeathBullet) return;
    float seconds = 0;
    if (auto* scene = dynamic_cast<WqCoreLayer*>(_ccbNode)) seconds = scene->playAnimation("die");
    scheduleOnce([this](float) { setVisible(false); }, seconds, "visible_delay");
}

void PlayerBullet::reset() {
    unschedule("visible_delay");
    setVisible(true);
    if (auto* scene = dynamic_cast<WqCoreLayer*>(_ccbNode)) scene->playAnimation("initial");
    _speed = 100;
    _acceleration = 0;
    _turnRate = 0;
    _spinAngle = 0;
    _spinStep = 0;
    _sizeStep = 0;
    _life = -1;
    _segment = false;
    _split = false;
    setPenetrateInfo(false, 0);
    setDamageInfo(false, 1, 0, 0, 0.5f, 0, 0);
    setEjectionInfo(false, 0, 0, -1);
    setExplodeInfo(false, "", 0, 0, 0);
    _bulletType = 0;
    _age = 0;
    _startAngle = 0;
    setDestroyed(false);
}
