#pragma once
// A wave enemy that enters after a delay, flies a path of points from its data, fires straight
// bullets down on a timer and, when its data asks for it, rushes at the plane (on a timer, or
// when hit) and flies back to its path anchor. The wave starts it (startFly, startFire), hands
// it its path anchor and consumes its rush requests.

#include <vector>

#include <json11.hpp>

#include "battle/BaseEnemy.h"
#include "engine/Math.h"

namespace engine {
class Action;
}

class NormalEnemy : public BaseEnemy {
public:
    // The rush: its two eased moves, the way back to the anchor.
    static constexpr float kRushSeconds = 3.5f;
    static constexpr float kReturnSeconds = 2.0f;
    static constexpr float kRushAboveTarget = 60;
    // Path points are given in units of 75.
    static constexpr float kPathUnit = 75;

    static NormalEnemy* create(const json11::Json& data);
    using BaseEnemy::init;
    bool init(const json11::Json& data);
    ~NormalEnemy() override;

    // Waits the start delay, then flies the path (and its anchor flies a copy).
    void startFly();
    // One enemy in three never fires; waveFlag adds the path duration to the first delay.
    void startFire(bool waveFlag);
    void updateData(float dt) override;
    void updateUI(float dt) override;
    void updateMove(float dt) override;
    void updateShot(float dt);
    void fire();
    void updateAttack(float dt);
    void doAttack();
    void doHitAttack();
    void reduceHp(float damage) override;
    void checkDie();
    // The rush target: the plane, and where it was now.
    void setInfo(QX_Object* target);
    void startAttack();
    void destroy() override;

    bool getFire() const { return _fire; }
    bool getFireLoop() const { return _fireLoop; }
    float getFireLoopTime() const { return _fireLoopTime; }
    float getFireDelay() const { return _fireDelay; }
    float getBulletSpeed() const { return _bulletSpeed; }
    bool getAttack() const { return _attack; }
    float getAttackDelay() const { return _attackDelay; }
    float getAttackLoopTime() const { return _attackLoopTime; }
    bool getHitAttack() const { return _hitAttack; }
    const std::vector<engine::Vec2>& getPathPoints() const { return _pathPoints; }
    float getStartDelay() const { return _startDelay; }
    float getPathDuration() const { return _pathDuration; }
    bool isCurve() const { return _curve; }
    bool isLoopPath() const { return _loopPath; }
    float getFireCountdown() const { return _fireCountdown; }
    float getAttackCountdown() const { return _attackCountdown; }
    bool isRushing() const { return _rushing; }
    // Set by the attack timer or a hit; the wave clears it when it starts the rush.
    bool isRushRequested() const { return _rushRequested; }
    void setRushRequested(bool on) { _rushRequested = on; }
    // An empty node of the wave that flies a copy of the path; the rush comes back to it.
    engine::Node* getPathAnchor() const { return _pathAnchor; }
    void setPathAnchor(engine::Node* anchor) { _pathAnchor = anchor; }
    // None when the data has no path point.
    engine::Action* getPathAction() const { return _pathAction; }
    const engine::Vec2& getRushTargetPos() const { return _rushTargetPos; }

private:
    void releasePathAction();

    bool _fire = false;
    bool _fireLoop = false;
    float _fireLoopTime = 0;
    float _fireDelay = 0;
    float _bulletSpeed = 0;
    bool _attack = false;
    float _attackDelay = 0;
    float _attackLoopTime = 0;
    bool _hitAttack = false;
    engine::Action* _pathAction = nullptr; // retained until the enemy flies it
    std::vector<engine::Vec2> _pathPoints;
    float _startDelay = 0;
    float _pathDuration = 0;
    bool _curve = false;
    bool _loopPath = false;
    float _fireCountdown = 0;
    float _attackCountdown = 0;
    bool _rushing = false;
    bool _rushRequested = false;
    engine::Node* _pathAnchor = nullptr; // the wave's child
    QX_Object* _rushTarget = nullptr;    // the plane, which outlives the wave
    engine::Vec2 _rushTargetPos;
};
