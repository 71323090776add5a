#include "battle/EnemyBullet.h"

#include <cmath>

#include "battle/QX_ShotUtils.h"

EnemyBullet* EnemyBullet::create() {
    return engine::createWithInit<EnemyBullet>();
}

EnemyBullet::~EnemyBullet() {
    setHomingTarget(nullptr);
}

void EnemyBullet::setHomingTarget(QX_Object* target) {
    engine::safeRetain(target);
    engine::safeRelease(_homingTarget);
    _homingTarget = target;
}

void EnemyBullet::Shot(const std::string& name, const engine::Vec2& position, float speed, float angle,
                       float acceleration, float turnRate, float scalePercent, float scaleStep,
                       bool fixedRotationOn, float fixedRotation, bool homingOn, QX_Object* homingTarget,
                       float homingTurn, bool waveOn, float waveFrequency, float waveAmplitude,
                       bool waveInverse, bool pauseOn, float pauseStart, float pauseEnd, bool timeReleaseOn,
                       float releaseTime, bool distanceReleaseOn, float releaseDistance, bool speedLimit1On,
                       float speedLimit1, bool speedLimit2On, float speedLimit2) {
    initBulletObject(1, name);
    _speed = speed;
    _angle = angle;
    _waveBaseAngle = angle;
    _acceleration = acceleration;
    _turnRate = turnRate;
    _scalePercent = scalePercent;
    _scaleStep = scaleStep;
    _fixedRotationOn = fixedRotationOn;
    _fixedRotation = fixedRotation;
    _homingOn = homingOn;
    setHomingTarget(homingTarget);
    _homingTurn = homingTurn;
    _waveOn = waveOn;
    _waveFrequency = waveFrequency;
    _waveAmplitude = waveAmplitude;
    _waveInverse = waveInverse;
    _pauseOn = pauseOn;
    _pauseStart = pauseStart;
    _pauseEnd = pauseEnd;
    _timeReleaseOn = timeReleaseOn;
    _releaseTime = releaseTime;
    _distanceReleaseOn = distanceReleaseOn;
    _releaseDistance = releaseDistance;
    _speedLimit1On = speedLimit1On;
    _speedLimit1 = speedLimit1;
    _speedLimit2On = speedLimit2On;
    _speedLimit2 = speedLimit2;
    _objRotation = fixedRotationOn ? fixedRotation : angle;
    _objScaleX = _objScaleY = scalePercent / 100;
    _pos = position;
    _stepCount = 0;
    _age = 0;
    _distance = 0;
}

void EnemyBullet::shot(const std::string& name, const engine::Vec2& position, float speed, float baseAngle) {
    initBulletObject(1, name);
    _speed = speed;
    _waveBaseAngle = baseAngle;
    _pos = position;
}

void EnemyBullet::reset() {
    unscheduleAllCallbacks();
    setVisible(true);
    setDestroyed(false);
    setPosition(0, 1300);
    setMarked(false);
    _scalePercent = 100;
}

void EnemyBullet::updateData(float dt) {
    // A release switched on with a value of 0 or less never comes: such a bullet would live on
    // off screen for the rest of the battle, so it goes like one without a release.
    const bool timeRelease = _timeReleaseOn && _releaseTime > 0;
    const bool distanceRelease = _distanceReleaseOn && _releaseDistance > 0;
    if (!QX_ShotUtils::inScreen(_pos) && !timeRelease && !distanceRelease) {
        destroy();
        return;
    }
    ++_stepCount;
    _age += dt;
    if ((timeRelease && _age >= _releaseTime) || (distanceRelease && _distance >= _releaseDistance)) {
        destroy();
        return;
    }
    if (_pauseOn && _pauseStart >= 0 && _pauseStart < _pauseEnd && _pauseStart <= _age && _age < _pauseEnd)
        return;
    updateMove(dt);
}

void EnemyBullet::updateMove(float dt) {
    float g = _angle;
    if (_homingOn && _homingTarget && _homingTurn > 0) {
        g = QX_ShotUtils::GetNormalizedAngle(QX_ShotUtils::MoveTowardsAngle(
            QX_ShotUtils::GetNormalizedAngle(g),
            QX_ShotUtils::GetAngleFromTwoPosition(_pos, _homingTarget->getCollidePos()), dt * _homingTurn));
    } else {
        const float l = dt * _turnRate;
        if (_waveOn) {
            _waveBaseAngle += l;
            if (_waveFrequency > 0 && _waveAmplitude > 0)
                g = _waveBaseAngle +
                    _waveAmplitude * 0.5f * std::sin(static_cast<float>(_stepCount) * _waveFrequency / 100) *
                        (_waveInverse ? -1.0f : 1.0f) +
                    _waveOffset;
        } else {
            g += l;
        }
    }
    _scalePercent += _scaleStep;
    _objScaleX = _objScaleY = _scalePercent / 100;
    _speed += dt * _acceleration;
    const float a = g / 180 * 3.1415926f;
    const engine::Vec2 moved = engine::Vec2(std::sin(a), std::cos(a)) * (dt * _speed);
    _pos += moved;
    _distance += moved.length();
    _objRotation = _fixedRotationOn ? _fixedRotation : g;
    _angle = g;
}

void EnemyBullet::updateUI(float) {
    setPosition(_pos);
    setRotation(_objRotation);
    setScaleX(_objScaleX);
    setScaleY(_objScaleY);
}

void EnemyBullet::destroy() {
    if (isDestroyed()) return;
    setDestroyed(true);
    scheduleOnce([this](float) { setVisible(false); }, 0, "visible_delay");
}
