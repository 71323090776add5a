#pragma once
// A bullet of the enemies' guns: it flies at its speed along its flight angle (0 up,
// clockwise), turning, homing on a target or waving round its base angle, growing by step, may
// stand still for a while, and ends off screen or at its release time or distance.
//
// The speed limits are kept but change nothing: every gun passes them switched off.

#include <string>

#include "battle/BaseBullet.h"

class EnemyBullet : public BaseBullet {
public:
    static EnemyBullet* create();
    using QX_Object::init;
    bool init() override { return QX_Object::init(); }

    void Shot(const std::string& name, const engine::Vec2& position, float speed, float angle,
              float acceleration, float turnRate, float scalePercent, float scaleStep, bool fixedRotationOn,
              float fixedRotation, bool homingOn, QX_Object* homingTarget, float homingTurn, bool waveOn,
              float waveFrequency, float waveAmplitude, bool waveInverse, bool pauseOn, float pauseStart,
              float pauseEnd, bool timeReleaseOn, float releaseTime, bool distanceReleaseOn,
              float releaseDistance, bool speedLimit1On, float speedLimit1, bool speedLimit2On,
              float speedLimit2);
    // Shape, speed, base angle and position only: the rest flies as it was.
    void shot(const std::string& name, const engine::Vec2& position, float speed, float baseAngle);
    void reset();

    void updateData(float dt) override;
    void updateUI(float dt) override;
    virtual void onHit() { destroy(); }
    void updateMove(float dt);
    void destroy() override;

    float getAge() const { return _age; }
    float getFlightAngle() const { return _angle; }
    float getDistance() const { return _distance; }

    ~EnemyBullet() override;

private:
    void setHomingTarget(QX_Object* target);

    float _speed = 0;
    float _waveBaseAngle = 0;
    float _acceleration = 0;
    float _turnRate = 0;
    float _scalePercent = 100;
    float _scaleStep = 0;
    bool _speedLimit1On = false;
    float _speedLimit1 = 0;
    bool _speedLimit2On = false;
    float _speedLimit2 = 0;
    bool _pauseOn = false;
    float _pauseStart = 0;
    float _pauseEnd = 0;
    bool _timeReleaseOn = false;
    float _releaseTime = 0;
    bool _distanceReleaseOn = false;
    float _releaseDistance = 0;
    bool _fixedRotationOn = false;
    float _fixedRotation = 0;
    bool _homingOn = false;
    QX_Object* _homingTarget = nullptr; // retained
    float _homingTurn = 0;
    bool _waveOn = false;
    float _waveFrequency = 0;
    float _waveAmplitude = 0;
    bool _waveInverse = false;
    float _waveOffset = 0;
    int _stepCount = 0;
    float _age = 0;
    float _distance = 0;
    float _angle = 0;
};
