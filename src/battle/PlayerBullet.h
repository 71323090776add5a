#pragma once
// A bullet of the player's weapons, taken from and given back to the bullet lists by name: it
// flies at its speed along its angle (0 up, clockwise), turning, accelerating and growing by
// step, until its life ends or it leaves the screen; a destroyed bullet plays "die", hides and
// is free for reuse.
//
// A beam stretches from its source (the plane) to its target, at once or growing by step; a
// lighting beam without a target fires straight up.
//
// A bullet may trail a particle effect in its layer.

#include <string>
#include <vector>

#include "battle/BaseBullet.h"
#include "engine/Vector.h"

class BaseEnemy;
class VktParticleSystem;

class PlayerBullet : public BaseBullet {
public:
    static PlayerBullet* create();
    // A new bullet with the other's settings, position and shape; its trail is its own to set.
    static PlayerBullet* create(PlayerBullet* bullet);
    PlayerBullet* clone() { return create(this); }
    // The other's settings, position and shape (its object id too); the scene node and the
    // trail stay this bullet's own.
    void initWithBullet(PlayerBullet* bullet);
    using QX_Object::init;
    bool init() override { return QX_Object::init(); }

    void Shot(int bulletType, int poolId, const std::string& name, const engine::Vec2& position, float angle,
              float speed, float acceleration, float turnRate, float scaleX, float scaleY, float sizeStep,
              float life, float spinAngle, float spinStep);
    // Nothing without a source; source and target are held while the beam lives.
    void ShotLazer(int bulletType, const std::string& name, const engine::Vec2& offset, float angle,
                   float scaleX, int stretchType, bool lock, bool lighting, float life, float growth,
                   QX_Object* source, QX_Object* target);
    void setPenetrateInfo(bool on, int count);
    void setDamageInfo(bool multiHit, float damage, float damageStep, float pierceDecay, float tickInterval,
                       float criticalRate, float criticalBonus);
    void setEjectionInfo(bool on, int bounces, int bulletsPerBounce, float distance);
    void setExplodeInfo(bool on, const std::string& sceneName, float radius, float damage, float delay);
    // Homing is on only with a target (held while it homes).
    void addTrack(QX_Object* target, float homingTurn, bool retarget, float homingDelay, float homingFactor,
                  float searchRadius);
    void resetTrackNode();
    using QX_Object::setCollideInfo;
    void setCollideInfo(CollideType collideType, float radius, float width, float height,
                        const engine::Vec2& offset, const engine::Vec2& anchor);
    // The member "VktParticleSystem" of that scene becomes the trail; none without it.
    void setParticleSystem(const std::string& sceneName);
    VktParticleSystem* getTrail() const { return _trail; }
    void setSegment(bool segment) { _segment = segment; }
    void setSplit(bool split) { _split = split; }
    // A bounced beam only hides when it dies: no timeline wait, no trail.
    void setHideOnly(bool hideOnly) { _hideOnly = hideOnly; }
    bool isHideOnly() const { return _hideOnly; }
    // The enemies a bounce chain has reached (held while listed).
    const engine::Vector<BaseEnemy*>& getEjectionChain() const { return _ejectionChain; }
    void setEjectionChain(const engine::Vector<BaseEnemy*>& chain);
    void addEjectionChain(BaseEnemy* enemy);
    void setHitIds(const std::vector<int>& hitIds) { _hitIds = hitIds; }

    void updateData(float dt) override;
    void updateUI(float dt) override;
    void updateMove(float dt);
    void updateLazerMove(float dt);
    void updateDamage(float dt);
    float calTrack(float dt);
    // The collision engine's report of the enemies hit (by object id) in one cell.
    void doCollideWithEnemy(const std::vector<int>& hitIds);
    void onCollide();
    void doPenetrate();
    void destroy() override;
    // Shown again with every value as a new bullet has it.
    void reset();

    // The end point of a beam, else the logical position.
    engine::Vec2 getPhysicalPos() const { return _lazer ? _endPos : _pos; }
    bool isLazer() const { return _lazer; }
    bool isTickReady() const { return _tickReady; }
    bool isTrack() const { return _track; }
    QX_Object* getTrackTarget() const { return _trackTarget; }
    const std::vector<int>& getHitIds() const { return _hitIds; }
    // Asks for the lines a walk over the bullets of the grid's cells reads (the collide flags and
    // the hit rules) ahead of their use.
    void prefetchWalk() const {
        __builtin_prefetch(collideFlags());
        __builtin_prefetch(&_lazer);
        __builtin_prefetch(&_ejection);
    }
    int getPenetrateNum() const { return _penetrateNum; }
    int getEjectionNum() const { return _ejectionNum; }
    bool isExplode() const { return _explode; }
    bool isSplit() const { return _split; }
    float getAge() const { return _age; }
    float getSpeed() const { return _speed; }
    float getAngle() const { return _objRotation; }
    float getDamage() const { return _damage; }
    int getBulletType() const { return _bulletType; }

    // What the collision engine asks of a bullet that meets an enemy.
    bool isPenetrate() const { return _penetrate; }
    bool isEjection() const { return _ejection; }
    bool isMultiHit() const { return _multiHit; }
    QX_Object* getLazerSource() const { return _lazerSource; }
    QX_Object* getLazerTarget() const { return _lazerTarget; }
    bool isSegment() const { return _segment; }
    float getAcceleration() const { return _acceleration; }
    float getTurnRate() const { return _turnRate; }
    float getSizeStep() const { return _sizeStep; }
    float getLife() const { return _life; }
    float getSpinAngle() const { return _spinAngle; }
    float getSpinStep() const { return _spinStep; }
    float getDamageStep() const { return _damageStep; }
    float getPierceDecay() const { return _pierceDecay; }
    float getTickInterval() const { return _tickInterval; }
    float getCriticalRate() const { return _criticalRate; }
    float getCriticalBonus() const { return _criticalBonus; }
    int getEjectionBulletNum() const { return _ejectionBulletNum; }
    float getEjectionDis() const { return _ejectionDis; }
    const std::string& getTrailScene() const { return _trailScene; }
    // A hit costs the damage its per-hit share (the pierce decay, in percent).
    void reduceDmgByCollide() { _damage -= _damage * _pierceDecay / 100; }
    // The damage of one hit: critical (the marker flag set) when a draw of 1 to 100 from the
    // engine's random engine is below the critical rate, which then adds its bonus factor.
    float getCriticalDamage();

    ~PlayerBullet() override;

private:
    void setLazerNodes(QX_Object* source, QX_Object* target);
    void setTrackTarget(QX_Object* target);

    engine::Vec2 _lazerOffset;
    float _speed = 100;
    float _acceleration = 0;
    float _turnRate = 0;
    float _spinAngle = 0;
    float _spinStep = 0;
    float _sizeStep = 0;
    float _life = -1;
    QX_Object* _lazerSource = nullptr; // retained
    QX_Object* _lazerTarget = nullptr; // retained
    bool _segment = false;
    bool _lazer = false;
    int _stretchType = 2;
    float _growth = 500;
    bool _lock = false;
    bool _lighting = false;
    bool _split = false;
    bool _track = false;
    bool _retarget = false;
    float _homingTurn = 15;
    float _homingDelay = 0;
    float _homingFactor = 1;
    float _searchRadius = -1;
    QX_Object* _trackTarget = nullptr; // retained
    std::vector<int> _hitIds;
    bool _penetrate = false;
    int _penetrateNum = 0;
    float _criticalRate = 0;
    float _criticalBonus = 0;
    bool _multiHit = false;
    float _tickInterval = 0.5f;
    float _damage = 1;
    float _damageStep = 0;
    float _pierceDecay = 0;
    bool _ejection = false;
    int _ejectionNum = 0;
    int _ejectionBulletNum = 0;
    float _ejectionDis = -1;
    bool _explode = false;
    std::string _explodeScene;
    float _explodeRadius = 0;
    float _explodeDamage = 0;
    float _explodeDelay = 0;
    bool _hideOnly = false;
    int _bulletType = 0;
    engine::Vector<BaseEnemy*> _ejectionChain;
    float _age = 0;
    float _tickTimer = 0.5f;
    bool _tickReady = false;
    float _startAngle = 0;
    VktParticleSystem* _trail = nullptr; // retained
    std::string _trailScene;
};
