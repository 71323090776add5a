/*
 * Moves a player bullet or beam step by step and turns its hits into bounces, explosions, splits,
 * piercing or death. A reused bullet goes through reset, then the option setters, then Shot or
 * ShotLazer, because reset wipes the options and Shot already reads _segment. updateData works on
 * logical state such as _pos, _endPos, rotation and scale; updateUI copies it to the node and the
 * trail. Hits arrive through doCollideWithEnemy, which gathers ids in _hitIds and hands over to
 * onCollide. Beam ends, homing target and trail are retained while stored.
 */
#include "battle/PlayerBullet.h"

#include <algorithm>
#include <cmath>

#include "battle/BaseEnemy.h"
#include "battle/PlaneCollideEngine.h"
#include "battle/QX_ShotUtils.h"
#include "battle/WeaponShotCtrl.h"
#include "base/VktParticleSystem.h"
#include "ui/WqCoreLayer.h"

namespace {

constexpr int kNoDeathBullet = 5; // this bullet type dies without its timeline

} // namespace

PlayerBullet* PlayerBullet::create() {
    return engine::createWithInit<PlayerBullet>();
}

// A null source still gives a fresh bullet with default values. The copy retains the beam and
// homing nodes itself, so the two bullets may die in either order.
PlayerBullet* PlayerBullet::create(PlayerBullet* bullet) {
    PlayerBullet* copy = create();
    if (!copy || !bullet) return copy;
    const PlayerBullet& b = *bullet;
    // The object's shape and place; the scene node is loaded anew by the next Shot.
    copy->_pos = b._pos;
    copy->_endPos = b._endPos;
    copy->_objRotation = b._objRotation;
    copy->_objScaleX = b._objScaleX;
    copy->_objScaleY = b._objScaleY;
    copy->_objId = b._objId;
    copy->_objName = b._objName;
    copy->_collideType = b._collideType;
    copy->_collideAnchor = b._collideAnchor;
    copy->_collideRadius = b._collideRadius;
    copy->_collideWidth = b._collideWidth;
    copy->_collideHeight = b._collideHeight;
    copy->_collideOffset = b._collideOffset;
    copy->_collideSwitch = b._collideSwitch;
    copy->_marked = b._marked;
    copy->setPosition(b.getPosition());

    copy->_lazerOffset = b._lazerOffset;
    copy->_speed = b._speed;
    copy->_acceleration = b._acceleration;
    copy->_turnRate = b._turnRate;
    copy->_spinAngle = b._spinAngle;
    copy->_spinStep = b._spinStep;
    copy->_sizeStep = b._sizeStep;
    copy->_life = b._life;
    copy->setLazerNodes(b._lazerSource, b._lazerTarget);
    copy->_segment = b._segment;
    copy->_lazer = b._lazer;
    copy->_stretchType = b._stretchType;
    copy->_growth = b._growth;
    copy->_lock = b._lock;
    copy->_lighting = b._lighting;
    copy->_split = b._split;
    copy->addTrack(b._trackTarget, b._homingTurn, b._retarget, b._homingDelay, b._homingFactor,
                   b._searchRadius);
    // addTrack has just derived _track from the target. A source whose target was dropped by
    // doPenetrate still has _track on with a null target, and this line carries that over.
    copy->_track = b._track;
    copy->_hitIds = b._hitIds;
    copy->setPenetrateInfo(b._penetrate, b._penetrateNum);
    copy->setDamageInfo(b._multiHit, b._damage, b._damageStep, b._pierceDecay, b._tickInterval,
                        b._criticalRate, b._criticalBonus);
    copy->setEjectionInfo(b._ejection, b._ejectionNum, b._ejectionBulletNum, b._ejectionDis);
    copy->setExplodeInfo(b._explode, b._explodeScene, b._explodeRadius, b._explodeDamage, b._explodeDelay);
    copy->_hideOnly = b._hideOnly;
    copy->_bulletType = b._bulletType;
    copy->_ejectionChain = b._ejectionChain;
    copy->_age = b._age;
    copy->_tickTimer = b._tickTimer;
    copy->_tickReady = b._tickReady;
    copy->_startAngle = b._startAngle;
    copy->_trailScene = b._trailScene;
    return copy;
}

void PlayerBullet::setCollideInfo(CollideType collideType, float radius, float width, float height,
                                  const engine::Vec2& offset, const engine::Vec2& anchor) {
    QX_Object::setCollideInfo(collideType, radius, width, height);
    _collideOffset = offset;
    _collideAnchor = anchor;
}

void PlayerBullet::setEjectionChain(const engine::Vector<BaseEnemy*>& chain) {
    _ejectionChain = chain;
}

void PlayerBullet::addEjectionChain(BaseEnemy* enemy) {
    _ejectionChain.pushBack(enemy);
}

// Restarts the age and the flight values but leaves damage, homing and piercing as they were set
// before. _segment picks the loader, so setSegment has to come first.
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

PlayerBullet::~PlayerBullet() {
    setLazerNodes(nullptr, nullptr);
    setTrackTarget(nullptr);
    engine::safeRelease(_trail);
}

// An empty name, or a scene without the node, leaves a trail that is already attached in place.
// The bullet has to be in its layer first: without a parent the trail is held but added nowhere.
void PlayerBullet::setParticleSystem(const std::string& sceneName) {
    _trailScene = sceneName;
    if (sceneName.empty()) return;
    auto* scene = dynamic_cast<WqCoreLayer*>(WqCoreLayer::loadCCB(sceneName));
    auto* trail = scene ? dynamic_cast<VktParticleSystem*>(scene->getNode("VktParticleSystem")) : nullptr;
    if (!trail) return;
    // Retained before it leaves the loaded scene, which may hold the last other reference.
    engine::safeRetain(trail);
    engine::safeRelease(_trail);
    _trail = trail;
    _trail->removeFromParent();
    if (getParent()) getParent()->addChild(_trail, -1);
    _trail->setTag(getObjId());
}

void PlayerBullet::setTrackTarget(QX_Object* target) {
    engine::safeRetain(target);
    engine::safeRelease(_trackTarget);
    _trackTarget = target;
}

void PlayerBullet::addTrack(QX_Object* target, float homingTurn, bool retarget, float homingDelay,
                            float homingFactor, float searchRadius) {
    setTrackTarget(target);
    _track = target != nullptr;
    _homingTurn = homingTurn;
    _retarget = retarget;
    _homingDelay = homingDelay;
    _homingFactor = homingFactor;
    _searchRadius = searchRadius;
}

// Keeps the source. At the next update a lighting beam then fires upward, while any other beam is
// destroyed.
void PlayerBullet::resetTrackNode() {
    setTrackTarget(nullptr);
    setLazerNodes(_lazerSource, nullptr);
}

// Gives the angle for this step. When the target is destroyed the present angle is kept: with
// _retarget a new target is sought and followed from the next step, otherwise homing ends. If none
// is found, the following call switches _track off. dt is unused, so _homingTurn counts per
// update, not per second.
float PlayerBullet::calTrack(float) {
    if (!_trackTarget) {
        _track = false;
        return _objRotation;
    }
    if (_trackTarget->isDestroyed()) {
        if (!_retarget) {
            _track = false;
            setTrackTarget(nullptr);
        } else if (!_hitIds.empty()) {
            // The search is given the oldest hit id, so it needs at least one hit; with an empty
            // _hitIds the destroyed target stays and the test repeats at the next step.
            setTrackTarget(
                PlaneCollideEngine::getInstance()->getNearistNode(_pos, _searchRadius, _hitIds.front()));
            _hitIds.resize(1);
        }
        return _objRotation;
    }
    if (_homingTurn <= 0) return _objRotation;
    return QX_ShotUtils::MoveTowardsAngle(QX_ShotUtils::GetNormalizedAngle(_objRotation),
                                          QX_ShotUtils::GetAngleFromTwoPosition(this, _trackTarget),
                                          _homingTurn);
}

// Ids are appended, so for a flying bullet the front of _hitIds stays the oldest one. An unlocked
// beam takes the enemy found at _pos as its target; a lighting beam then locks, so later hits no
// longer switch it.
void PlayerBullet::doCollideWithEnemy(const std::vector<int>& hitIds) {
    _hitIds.insert(_hitIds.end(), hitIds.begin(), hitIds.end());
    if (_lazer && !_lock) {
        if (BaseEnemy* target = PlaneCollideEngine::getInstance()->getCollideNode(_pos)) {
            setLazerNodes(_lazerSource, target);
            if (_lighting) _lock = true;
        }
    }
    // Closes the tick until updateDamage has counted a full _tickInterval again.
    if (_lazer) _tickReady = false;
    onCollide();
}

// Bounce, explosion and split come first, before doPenetrate lowers the damage or destroy ends the
// bullet.
void PlayerBullet::onCollide() {
    if (_ejection && _ejectionNum > 0 && _ejectionBulletNum > 0) {
        if (!_lazer) {
            // During the call the count has this bounce already taken off, so 3 shows as 2.
            // Setting it to 0 afterwards stops this bullet from bouncing again.
            --_ejectionNum;
            WeaponShotCtrl::doEjection(this);
            _ejectionNum = 0;
        } else if (_lazerTarget) {
            --_ejectionNum;
            WeaponShotCtrl::ShotLazerEjection(this);
            _ejectionNum = 0;
        }
    }
    if (_explode) {
        // Cleared before the call, so a piercing bullet explodes once, and a copy made during the
        // call would not inherit the flag.
        _explode = false;
        WeaponShotCtrl::ShotExplode(_endPos, _explodeScene, _explodeRadius, _explodeDamage, _explodeDelay);
    }
    if (_split) {
        _split = false;
        WeaponShotCtrl::ShotBulletSplit(this);
    }
    if (_lazer) {
        // A hit does not use up a beam; its ids are emptied so that the next tick starts a new
        // list.
        _hitIds.clear();
    } else if (_penetrate && _penetrateNum > 0) {
        doPenetrate();
    } else {
        destroy();
    }
}

// Takes _pierceDecay percent off the present damage. With a count of 2, damage 100 and decay 20,
// the first hit leaves 80, the second 64, and the third finds the count at 0 and destroys the
// bullet.
void PlayerBullet::doPenetrate() {
    --_penetrateNum;
    _damage -= _damage * _pierceDecay / 100;
    // A pierced homing target is let go, or the bullet would turn back to it. _track stays on
    // until calTrack sees the null target.
    if (_track && _trackTarget && !_hitIds.empty() && _trackTarget->getObjId() == _hitIds.front())
        setTrackTarget(nullptr);
}

// Both retains come first because old and new may be the same node: resetTrackNode passes
// _lazerSource back in, and releasing first could free it.
void PlayerBullet::setLazerNodes(QX_Object* source, QX_Object* target) {
    engine::safeRetain(source);
    engine::safeRetain(target);
    engine::safeRelease(_lazerSource);
    engine::safeRelease(_lazerTarget);
    _lazerSource = source;
    _lazerTarget = target;
}

void PlayerBullet::ShotLazer(int bulletType, const std::string& name, const engine::Vec2& offset, float angle,
                             float scaleX, int stretchType, bool lock, bool lighting, float life,
                             float growth, QX_Object* source, QX_Object* target) {
    if (!source) return;
    _lazer = true;
    setLazerNodes(source, target);
    _bulletType = bulletType;
    _lazerOffset = offset;
    _objScaleX = scaleX;
    _stretchType = stretchType;
    _lock = lock;
    _lighting = lighting;
    _life = life;
    _growth = growth;
    _age = 0;
    _pos = source->getPosition() + offset;
    _objScaleY = 1;
    // The given angle counts unless the beam is locked and has a target. An unlocked beam keeps
    // it, since updateLazerMove turns only locked ones.
    _objRotation =
        lock && target ? QX_ShotUtils::GetAngleFromTwoPosition(_pos, target->getPosition()) : angle;
    if (stretchType == 1) _objScaleY = _pos.distance(_endPos) / 20;
    _startAngle = _objRotation;
    initBulletObject(1, name);
    // Bottom middle, so a growing _objScaleY extends the collide area away from the source instead
    // of to both sides.
    _collideAnchor = engine::Vec2(0.5f, 0);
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

// The screen test sees the position left by the last step, so a bullet that flies out is destroyed
// one update later. For a beam, _pos is its start.
void PlayerBullet::updateData(float dt) {
    if (!QX_ShotUtils::inScreen(_pos)) {
        destroy();
        return;
    }
    _age += dt;
    // A life of zero or less, such as the -1 from reset, sets no time limit.
    if (_life > 0 && _age >= _life) {
        destroy();
        return;
    }
    if (_lazer)
        updateLazerMove(dt);
    else
        updateMove(dt);
    if (isDestroyed()) return;
    updateDamage(dt);
}

// Homing replaces the turn rate once the age reaches _homingDelay; until then the bullet turns by
// _turnRate degrees per second.
void PlayerBullet::updateMove(float dt) {
    if (_track && _age >= _homingDelay)
        _objRotation = calTrack(dt);
    else
        _objRotation += dt * _turnRate;
    // _sizeStep is in hundredths of scale per update, not per second: from scale 1, a step of -25
    // goes 0.75, 0.5, 0.25 and destroys the bullet at the fourth update.
    _objScaleX += _sizeStep / 100;
    _objScaleY += _sizeStep / 100;
    if (_objScaleX <= 0 || _objScaleY <= 0) {
        destroy();
        return;
    }
    // Speed changes before the move, so speed 100 with acceleration 50 and dt 0.1 becomes 105 and
    // moves the bullet 10.5 units.
    _speed += dt * _acceleration;
    // Angle 0 is up and grows clockwise, hence sine for x and cosine for y: 90 moves right, 180
    // down.
    const float a = _objRotation / 180 * 3.1415926f;
    _pos += engine::Vec2(std::sin(a), std::cos(a)) * (_speed * dt);
    _endPos = _pos;
    _spinAngle += _spinStep;
}

void PlayerBullet::updateLazerMove(float) {
    // Both ends are retained, so a destroyed one can still be asked for its state here.
    if ((_lazerTarget && _lazerTarget->isDestroyed()) || (_lazerSource && _lazerSource->isDestroyed()) ||
        !_lazerSource) {
        destroy();
        return;
    }
    const engine::Vec2 start = _lazerSource->getCollidePos() + _lazerOffset;
    engine::Vec2 end;
    if (_lazerTarget) {
        end = _lazerTarget->getCollidePos();
    } else if (_lighting) {
        end = engine::Vec2(start.x, 1300);
    } else {
        destroy();
        return;
    }
    const float angle = QX_ShotUtils::GetAngleFromTwoPosition(start, end);
    const float distance = start.distance(end);
    _pos = start;
    if (_stretchType == 1) {
        // Scale 1 stands for 20 units of length, so a distance of 300 gives scale 15.
        _objScaleY = distance / 20;
        _endPos = end;
    } else {
        // _growth is added per update, up to the distance. With growth 500, scale 1 and distance
        // 800 the length is 520, then 800, and the scale 26, then 40. If the target comes nearer,
        // the beam shortens at once.
        const float length = std::min(distance, _growth + _objScaleY * 20);
        _objScaleY = length / 20;
        const float a = angle / 180 * 3.1415926f;
        _endPos = start + engine::Vec2(std::sin(a), std::cos(a)) * length;
    }
    if (_lock) _objRotation = angle;
}

// The timer runs only while no tick is ready, and time past the interval is dropped. _damageStep
// is added per update, for bullets and beams alike.
void PlayerBullet::updateDamage(float dt) {
    if (_lazer && !_tickReady) {
        _tickTimer += dt;
        if (_tickTimer >= _tickInterval) {
            _tickTimer = 0;
            _tickReady = true;
        }
    }
    _damage += _damageStep;
}

void PlayerBullet::updateUI(float) {
    setRotation(_objRotation + _spinAngle);
    setScaleX(_objScaleX);
    setScaleY(_objScaleY);
    setPosition(_pos);
    if (_trail) {
        _trail->setPosition(_pos);
        // With angles counted counterclockwise from the right, a bullet flying up (0) gives -90,
        // so the particles stream down behind it.
        _trail->setAngle(-90 - (_objRotation + _spinAngle));
    }
}

// The guard lets death happen once, so a second call neither restarts "die" nor schedules again.
// isDestroyed is already true while the animation plays.
void PlayerBullet::destroy() {
    if (isDestroyed()) return;
    setDestroyed(true);
    if (_bulletType == kNoDeathBullet) return;
    float seconds = 0;
    if (auto* scene = dynamic_cast<WqCoreLayer*>(_ccbNode)) seconds = scene->playAnimation("die");
    if (_hideOnly) {
        setVisible(false);
        return;
    }
    if (_trail) _trail->stopSystem();
    scheduleOnce(
        [this](float) {
            if (_trail) {
                _trail->setVisible(false);
                _trail->removeFromParent();
                engine::safeRelease(_trail);
            }
            setVisible(false);
        },
        seconds, "visible_delay");
}

// The values repeat the defaults in the class definition, so a change has to be made in both
// places. Position, rotation and scale are left for Shot to write.
void PlayerBullet::reset() {
    // Cancelled first, because a bullet reused before "die" has ended would otherwise vanish in
    // mid-flight.
    unschedule("visible_delay");
    if (_trail) { // a hide-only bullet leaves its trail behind
        _trail->removeFromParent();
        engine::safeRelease(_trail);
    }
    _trailScene.clear();
    setVisible(true);
    if (auto* scene = dynamic_cast<WqCoreLayer*>(_ccbNode)) scene->playAnimation("initial");
    _speed = 100;
    _acceleration = 0;
    _turnRate = 0;
    _spinAngle = 0;
    _spinStep = 0;
    _sizeStep = 0;
    _life = -1;
    _lazerOffset = engine::Vec2();
    setLazerNodes(nullptr, nullptr);
    addTrack(nullptr, 15, false, 0, 1, -1);
    _hitIds.clear();
    _segment = false;
    _lazer = false;
    _stretchType = 2;
    _growth = 500;
    _lock = false;
    _lighting = false;
    _split = false;
    setPenetrateInfo(false, 0);
    setDamageInfo(false, 1, 0, 0, 0.5f, 0, 0);
    setEjectionInfo(false, 0, 0, -1);
    setExplodeInfo(false, "", 0, 0, 0);
    _hideOnly = false;
    _bulletType = 0;
    _ejectionChain.clear();
    _age = 0;
    // Equal to the default interval, so a beam is ready at its first updateDamage; with an
    // interval of 2 it waits 1.5 seconds first.
    _tickTimer = 0.5f;
    _tickReady = false;
    _startAngle = 0;
    setDestroyed(false);
}
