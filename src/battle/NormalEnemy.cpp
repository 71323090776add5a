/*
 * Reads an enemy's data into members, then takes it through path, shots, rush and death. init
 * builds the path action, but startFly is what flies it; updateData copies the node's position
 * into _pos first and then counts down the shot and rush timers. Timers and hits only raise
 * _rushRequested; startAttack performs the rush towards the position stored by setInfo, so setInfo
 * has to come before it. Damage goes through reduceHp and checkDie, which end in destroy or, for
 * an enemy that reacts to hits, in a rush request.
 */
#include "battle/NormalEnemy.h"

#include <algorithm>
#include <cstdio>
#include <new>

#include "battle/BulletManager.h"
#include "battle/EnemyBullet.h"
#include "battle/PathMoveTo.h"
#include "engine/DelayTime.h"
#include "engine/InstantActions.h"
#include "engine/Log.h"
#include "engine/MotionActions.h"
#include "engine/Random.h"
#include "engine/Sequence.h"
#include "engine/Spawn.h"
#include "scene/EaseBezierByTimeAction.h"
#include "sound/QorWise.h"

namespace {

const char* const kBulletName = "enemy_bullet_1";

void postSound(const std::string& event) {
    if (QorWise* sound = QorWise::getInstance()) sound->postEvent(event, true, nullptr);
}

// The single straight bullet down: a reused bullet of that name, or a new one.
void shotNormalBullet(const engine::Vec2& origin, const std::string& name, float speed) {
    BulletManager* bullets = BulletManager::getInstance();
    EnemyBullet* bullet = bullets->getEnemyBullet(name);
    if (bullet) {
        bullet->reset();
    } else {
        bullet = EnemyBullet::create();
        if (!bullet) return;
        bullets->addEnemyBullet(bullet);
    }
    bullet->shot(name, origin, -speed, 0);
}

engine::ActionInterval* bezierEased(engine::ActionInterval* move, float x1, float y1, float x2, float y2) {
    EaseBezierByTimeAction* eased = EaseBezierByTimeAction::create(move);
    if (eased) eased->setBezierParamer(x1, y1, x2, y2);
    return eased;
}

} // namespace

NormalEnemy* NormalEnemy::create(const json11::Json& data) {
    auto* enemy = new (std::nothrow) NormalEnemy();
    if (enemy && enemy->init(data)) {
        enemy->autorelease();
        return enemy;
    }
    // Also reached with a null enemy, which delete accepts. After a failed init the destructor
    // finds _pathAction still null.
    delete enemy;
    return nullptr;
}

// An enemy that goes before its start delay is over never reaches the release in startFly, so the
// retained path action is let go here.
NormalEnemy::~NormalEnemy() {
    releasePathAction();
}

void NormalEnemy::releasePathAction() {
    if (_pathAction) _pathAction->release();
    _pathAction = nullptr;
}

bool NormalEnemy::init(const json11::Json& data) {
    if (!BaseEnemy::init()) return false;
    // A key missing from the data reads as a null Json, whose accessors give 0, false or an empty
    // string; only common.ccb is required.
    const json11::Json& common = data["common"];
    if (!common["ccb"].is_string()) {
        engine::log("【战斗】a normal enemy without common.ccb; not made");
        return false;
    }
    const int type = common["type"].int_value();
    const std::string ccb = common["ccb"].string_value();
    _typeNum = type;
    _hp = static_cast<float>(common["hp"].number_value());

    const json11::Json& fire = data["fire"];
    _fire = fire["fire"].bool_value();
    _fireDelay = static_cast<float>(fire["fire_delay"].number_value());
    _fireLoop = fire["fire_loop"].bool_value();
    _fireLoopTime = static_cast<float>(fire["fire_loopTime"].number_value());
    // The data's speed is held to 2..13 and scaled by 100: a missing speed gives 200, a speed of
    // 20 gives 1300.
    _bulletSpeed =
        std::min(std::max(static_cast<float>(fire["bullet_spd"].number_value()), 2.0f), 13.0f) * 100;

    const json11::Json& attack = data["attack"];
    _hitAttack = attack["hit_attack"].bool_value();
    _attack = attack["attack"].bool_value();
    _attackDelay = static_cast<float>(attack["attack_delay"].number_value());
    _attackLoopTime = static_cast<float>(attack["attack_loopTime"].number_value());
    if (_attack && _hitAttack) _hitAttack = false; // the timed rush wins

    const json11::Json& path = data["path"];
    _curve = path["isCuver"].bool_value();
    _loopPath = path["loopPath"].bool_value();
    _pathDuration = static_cast<float>(path["durationMove"].number_value());
    _startDelay = static_cast<float>(path["delayTimeStart"].number_value());
    const int count = path["totalPaths"].int_value();
    _pathPoints.clear();
    // The keys are x0, y0, x1, y1 and so on; a missing coordinate becomes 0. A count of 0 leaves
    // the list empty, and then no path action is made.
    for (int i = 0; i < count; ++i) {
        char x[16], y[16];
        std::snprintf(x, sizeof x, "x%d", i);
        std::snprintf(y, sizeof y, "y%d", i);
        _pathPoints.emplace_back(static_cast<float>(path[x].number_value()) * kPathUnit,
                                 static_cast<float>(path[y].number_value()) * kPathUnit);
    }

    initEnemyObject(type, ccb);
    initEnemy();
    _attackCountdown = _attackDelay;
    _pathAction = PathMoveTo::run(this, _pathDuration, 1, _pathPoints, _curve, _loopPath, nullptr, nullptr);
    if (_pathAction)
        _pathAction->retain();
    else
        engine::log("【战斗】%s has no path: it stays where it is put", ccb.c_str());
    // Comes after PathMoveTo::run, which for a straight path has already put the node on its first
    // point.
    setDefaultPos(engine::Vec2(0, 1300));
    _enemyType = kNormal;
    return true;
}

void NormalEnemy::startFly() {
    runAction(
        engine::Sequence::create(engine::DelayTime::create(_startDelay), engine::CallFunc::create([this] {
                                     playCcbAnimation("normalloop");
                                     if (!_pathAction) return;
                                     // A path action exists only when there is at least one point,
                                     // so front() has something to return.
                                     setDefaultPos(_pathPoints.front());
                                     runAction(_pathAction);
                                     if (_pathAnchor) {
                                         // An action drives one node at a time, so the anchor gets
                                         // its own copy.
                                         if (engine::Action* copy = _pathAction->clone())
                                             _pathAnchor->runAction(copy);
                                     }
                                     // Dropped last, because both runAction and clone above still
                                     // need the action.
                                     releasePathAction();
                                 })));
}

void NormalEnemy::startFire(bool waveFlag) {
    if (engine::random(0, 2) == 1) _fire = false; // about one enemy in three never fires
    // With a delay of 1 and a path of 4 seconds, a wave start puts the first shot at 5 seconds.
    if (_fire) _fireCountdown = _fireDelay + (waveFlag ? _pathDuration : 0);
}

void NormalEnemy::updateData(float dt) {
    // Runs before updateShot, which takes the bullet's origin from _pos.
    updateMove(dt);
    if (_fire) updateShot(dt);
    if (_attack) updateAttack(dt);
}

void NormalEnemy::updateUI(float) {
    setPosition(_pos);
}

void NormalEnemy::updateMove(float) {
    _pos = getPosition();
}

void NormalEnemy::updateShot(float dt) {
    // The step that brings the countdown to 0 or below only returns; the shot follows on the next
    // step.
    if (_fireCountdown > 0) {
        _fireCountdown -= dt;
        return;
    }
    fire();
    // A loop without a positive loop time counts as a single shot; otherwise a bullet would leave
    // on every step.
    if (_fireLoop && _fireLoopTime > 0)
        _fireCountdown = _fireLoopTime;
    else
        _fire = false;
}

void NormalEnemy::fire() {
    engine::Vec2 origin = _pos;
    // _pos is relative to the parent, so the parent's position is added to get the bullet's
    // origin.
    if (engine::Node* wave = getParent()) origin += wave->getPosition();
    shotNormalBullet(origin, kBulletName, _bulletSpeed);
    postSound(kBulletName);
}

void NormalEnemy::updateAttack(float dt) {
    // The attack timer stands still during a rush and goes on from the same value afterwards.
    if (_rushing) return;
    if (_attackCountdown > 0)
        _attackCountdown -= dt;
    else
        doAttack();
}

void NormalEnemy::doAttack() {
    _rushRequested = true;
    if (_attackLoopTime > 0) _attackCountdown = _attackLoopTime;
}

void NormalEnemy::doHitAttack() {
    // A hit during a rush does not queue another one.
    if (!_rushing) _rushRequested = true;
}

void NormalEnemy::reduceHp(float damage) {
    // A second bullet of the step that killed it neither flashes over "die" nor kills it again.
    if (isDestroyed()) return;
    _hp -= damage;
    BaseEnemy::reduceHp(damage);
    checkDie();
}

void NormalEnemy::checkDie() {
    // The killing hit goes to destroy and never asks for a rush.
    if (_hp <= 0)
        destroy();
    else if (_hitAttack)
        doHitAttack();
}

void NormalEnemy::setInfo(QX_Object* target) {
    if (!target) return;
    _rushTarget = target;
    // The position is copied now: startAttack aims at this point even if the target has moved
    // since.
    _rushTargetPos = target->getCollidePos();
}

void NormalEnemy::startAttack() {
    _rushing = true;
    postSound("enemy_19_rush");
    // From (100, 900) with a target at (300, 200), the moves are 200 - 60 - 900 = -760 down and
    // 200 aside, ending at (300, 140).
    const engine::Vec2 from = getPosition();
    // Two moves on the two axes, each with its own easing: they add up to a curved rush.
    engine::ActionInterval* down = bezierEased(
        engine::MoveBy::create(kRushSeconds, engine::Vec2(0, _rushTargetPos.y - kRushAboveTarget - from.y)),
        0.7549f, -0.706f, 0.4016f, 0.9912f);
    engine::ActionInterval* aside =
        bezierEased(engine::MoveBy::create(kRushSeconds, engine::Vec2(_rushTargetPos.x - from.x, 0)), 0.0f,
                    0.2397f, 0.5839f, 0.9924f);
    // The way back starts as an action of its own, because the anchor's position is known only
    // once the rush has ended. The delay of equal length keeps _rushing set until that move is
    // over.
    runAction(engine::Sequence::create(
        engine::Spawn::create(down, aside), engine::CallFunc::create([this] {
            if (_pathAnchor) runAction(engine::MoveTo::create(kReturnSeconds, _pathAnchor->getPosition()));
        }),
        engine::DelayTime::create(kReturnSeconds), engine::CallFunc::create([this] { _rushing = false; })));
}

void NormalEnemy::destroy() {
    BaseEnemy::destroy();
    dropItem();
    const float d = playCcbAnimation("die");
    // This also drops a rush sequence under way along with its callbacks, so _rushing keeps its
    // value after death.
    stopAllActions();
    scheduleOnce([this](float) { setVisible(false); }, d, "hide");
}
