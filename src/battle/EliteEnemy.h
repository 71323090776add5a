#pragma once
// An elite (kind 3): a strong enemy with an HP bar, a behaviour chosen by its type, an optional
// straight gun of its own and optional pattern guns. Types: 1 falls straight down; 2 flies its
// path facing where it goes, then chases the plane; 7 works in pairs that span lasers; 10 hops
// along its path and throws rocks; 12 hops along its path; any other type flies its path.

#include <vector>

#include <json11.hpp>

#include "battle/BaseEnemy.h"
#include "battle/EnemyGuns.h"

class EliteEnemy : public BaseEnemy {
public:
    // Raised by every moveAttack of every elite; an odd value draws a new random x.
    static int random_num;

    // Autoreleased; none when it cannot be allocated.
    static EliteEnemy* create(const json11::Json& data);
    using BaseEnemy::init;
    bool init(const json11::Json& data);

    // Wave start: the first path point, the HP bar beside the elite, then its behaviour.
    void startFly();
    void startFire();
    void move();
    void moveToChar();
    void waitSpawn();
    void moveAttack();
    void shotLazerBullet_vertical();
    void shotLazerBullet_horizontal();
    void attackStone();
    void initType10Bullet(const engine::Vec2& vector);

    void updateData(float dt) override;
    void updateShot(float dt);
    void fire();
    void updateUI(float dt) override;
    void reduceHp(float damage) override;
    void destroy() override;
    // The silent end of a type-1 elite below the screen: no counters, sound or drop.
    void direct_destory();

    // The turn of a type-2 elite stepping from prev to p (0 down, 180 up, 270 right, 90 left).
    static float stepRotation(const engine::Vec2& prev, const engine::Vec2& p);

    int getEliteType() const { return _eliteType; }
    void setEliteType(int type) { _eliteType = type; }
    int getPairIndex() const { return _pairIndex; }
    void setPairIndex(int index) { _pairIndex = index; }
    // Type 2: the plane; type 7: an odd elite's even partner. Not held: both live in the battle.
    QX_Object* getPartner() const { return _partner; }
    void setPartner(QX_Object* partner) { _partner = partner; }
    float getRandomX() const { return _randomX; }
    bool isLoop() const { return _loop; }
    float getSpeed() const { return _speed; }
    bool isFire() const { return _fire; }
    bool isFireLoop() const { return _fireLoop; }
    float getFireLoopTime() const { return _fireLoopTime; }
    float getFireDelay() const { return _fireDelay; }
    float getBulletSpeed() const { return _bulletSpeed; }
    float getFireCountdown() const { return _fireCountdown; }
    const std::vector<engine::Vec2>& getPathPoints() const { return _points; }
    const EnemyGuns& getGuns() const { return _guns; }
    // The moves of an elite between two points of its path.
    static constexpr float kStepSeconds = 2;
    static constexpr float kHopPause = 0.2f;
    static constexpr float kRockSpeed = 150;

private:
    // Hides the elite after the delay, under "tag : <object id>".
    void hideAfter(float seconds);
    bool isLeftOfPair() const { return _pairIndex % 2 != 0; }

    int _eliteType = 1;
    int _pairIndex = 0;
    QX_Object* _partner = nullptr;
    float _randomX = 1;
    bool _loop = false;
    float _speed = 0;
    bool _fire = false;
    bool _fireLoop = false;
    float _fireLoopTime = 10;
    float _fireDelay = 0;
    float _bulletSpeed = 0;
    std::vector<engine::Vec2> _points;
    EnemyGuns _guns;
    float _rockDelay = 4;
    float _rockInterval = 0.3f;
    float _fireCountdown = 0;
};
