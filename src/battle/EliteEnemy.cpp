/*
 * Runs one elite enemy from its JSON data to its death, with flight and attacks chosen by
 * _eliteType. init reads the data, startFly places the elite, adds its hp bar and starts the path,
 * and startFire arms the shots. Type 1 is moved through _pos; the others are moved by engine
 * actions and updateData copies the node's place into _pos, so it has to run before updateUI or an
 * action's move is undone. Types 2 and 7 go on from the path into endless chains of actions, which
 * destroy and direct_destory stop.
 */
#include "battle/EliteEnemy.h"

#include <cmath>
#include <cstdio>
#include <new>

#include "battle/BulletManager.h"
#include "battle/EliteStoneBullet.h"
#include "battle/EnemyFile.h"
#include "battle/EnemyHpView.h"
#include "battle/LazerEnemyBullet.h"
#include "battle/QX_BaseShot.h"
#include "battle/QX_ShotUtils.h"
#include "engine/DelayTime.h"
#include "engine/Director.h"
#include "engine/InstantActions.h"
#include "engine/Log.h"
#include "engine/MotionActions.h"
#include "engine/Random.h"
#include "engine/Repeat.h"
#include "engine/Sequence.h"
#include "engine/Spawn.h"
#include "engine/TransformActions.h"
#include "sound/QorWise.h"
#include "ui/WqCoreLayer.h"

namespace {

constexpr float kPointScaleX = 88;
constexpr float kPointScaleY = 75;
constexpr float kSpeedScale = 100;
constexpr float kFallEnd = -700;
constexpr float kHpBarBelow = 90;
constexpr float kChaseBelow = 60;
constexpr float kChaseWait = 4;
constexpr float kPairX = 220;
constexpr float kPairGap = 0.65f;
constexpr float kAttackStep = 80;
constexpr float kDirectHide = 0.2f;

void post(const char* event) {
    if (QorWise* sound = QorWise::getInstance()) sound->postEvent(event, true, nullptr);
}

engine::CallFunc* call(const std::function<void()>& function) {
    return engine::CallFunc::create(function);
}

// A pooled enemy bullet of that name (reset), or a new one added to the battle's bullets.
template <typename T, typename Make> T* takeBullet(const std::string& name, Make make) {
    // A pooled bullet of another class fails the cast and counts as none. Only a new bullet is
    // added to the list, as a pooled one is in it already. The answer is null if make gives null.
    BulletManager* bullets = BulletManager::getInstance();
    if (auto* pooled = dynamic_cast<T*>(bullets->getEnemyBullet(name))) {
        pooled->reset();
        return pooled;
    }
    T* bullet = make();
    if (bullet) bullets->addEnemyBullet(bullet);
    return bullet;
}

} // namespace

// One counter for all elites: moveAttack draws a new x on odd counts and keeps _randomX on even
// ones.
int EliteEnemy::random_num = 0;

EliteEnemy* EliteEnemy::create(const json11::Json& data) {
    auto* elite = new (std::nothrow) EliteEnemy();
    if (!elite || !elite->init(data)) {
        delete elite;
        return nullptr;
    }
    elite->autorelease();
    return elite;
}

bool EliteEnemy::init(const json11::Json& data) {
    if (!BaseEnemy::init()) return false;
    const std::string name = data["ccb_boss"].string_value();
    EnemyFile::checkKeys(data,
                         {"ccb_boss", "hp", "loop", "wave", "speed", "isFire", "fireLoop", "timeLoop",
                          "delayFire", "bulletSpeed", "Pos"},
                         "elite " + name);
    initEliteObject(1, name);
    initEnemy();
    _hp = static_cast<float>(data["hp"].number_value());
    _loop = data["loop"].bool_value();
    // The file's speed is scaled for the fall of type 1: 2 means 200 units per second. bulletSpeed
    // is passed on unscaled.
    _speed = static_cast<float>(data["speed"].number_value()) * kSpeedScale;
    if (data["type"].is_number()) _eliteType = data["type"].int_value();
    _typeNum = _eliteType;
    _fire = data["isFire"].bool_value();
    _fireLoop = data["fireLoop"].bool_value();
    _fireLoopTime = static_cast<float>(data["timeLoop"].number_value());
    _fireDelay = static_cast<float>(data["delayFire"].number_value());
    _bulletSpeed = static_cast<float>(data["bulletSpeed"].number_value());
    _points = EnemyFile::readPoints(data["Pos"], kPointScaleX, kPointScaleY);
    setDefaultPos(engine::Vec2(0, 800));
    setEnemyType(kElite);
    _guns.load(dynamic_cast<WqCoreLayer*>(_ccbNode), data["gunList"], name);
    return true;
}

void EliteEnemy::startFly() {
    if (_points.empty())
        engine::log("【战斗】elite %s has no path point; it stays where it is", _objName.c_str());
    else
        setDefaultPos(_points.front());
    if (EnemyHpView* bar = EnemyHpView::create(_hp, "inGame_HP_elite")) {
        // The bar joins the elite's parent, not the elite, so updateUI has to move it separately.
        setHpView(bar);
        if (getParent()) getParent()->addChild(bar);
    }
    if (_eliteType == 10) attackStone();
    move();
}

void EliteEnemy::startFire() {
    if (_fire) _fireCountdown = _fireDelay;
    _guns.startAll();
}

// Gives the rotation for a step, with 0 for straight down. a is the angle from straight up,
// mirrored for steps to the right: left gives 90, up 180, right 90 + 180 = 270. A nearly vertical
// step with dx under 1 skips that branch, so (0.5, -100) gives about 0.3 and not 359.7. Two equal
// points give 180.
float EliteEnemy::stepRotation(const engine::Vec2& prev, const engine::Vec2& p) {
    const float dx = p.x - prev.x;
    const float dy = p.y - prev.y;
    const float length = std::sqrt(dx * dx + dy * dy);
    const float a = length > 0 ? std::acos(dy / length) * 180.0f / static_cast<float>(M_PI) : 0.0f;
    if (p.x > prev.x && !(std::fabs(dx) < 1 && std::fabs(dy) > 1)) return a + 180;
    return 180 - a;
}

void EliteEnemy::move() {
    // With fewer than two points there is no path, and types 2 and 7 never reach the chase or the
    // pair attack that follow it.
    if (_points.size() < 2) return;
    engine::Vector<engine::FiniteTimeAction*> steps;
    // Starts at 1 because startFly has put the elite on point 0. A looping path does not return
    // there: A, B, C is flown as A, B, C, B, C.
    for (size_t i = 1; i < _points.size(); ++i) {
        const engine::Vec2& prev = _points[i - 1];
        const engine::Vec2& p = _points[i];
        switch (_eliteType) {
        case 2:
            steps.pushBack(engine::Spawn::create(engine::MoveTo::create(kStepSeconds, p),
                                                 engine::RotateTo::create(0, stepRotation(prev, p))));
            break;
        case 12:
            steps.pushBack(engine::MoveTo::create(kStepSeconds, p));
            steps.pushBack(engine::DelayTime::create(kHopPause));
            break;
        case 10:
            // The time follows from the distance, so the speed is steady. The other types take
            // kStepSeconds for a step of whatever length.
            steps.pushBack(engine::MoveTo::create(prev.distance(p) / kRockSpeed, p));
            steps.pushBack(engine::DelayTime::create(kHopPause));
            break;
        default:
            steps.pushBack(engine::MoveTo::create(kStepSeconds, p));
            break;
        }
    }
    if (_eliteType == 2) steps.pushBack(call([this] { moveToChar(); }));
    if (_eliteType == 7) {
        steps.pushBack(engine::DelayTime::create(0));
        steps.pushBack(call([this] { waitSpawn(); }));
    }
    engine::Sequence* path = engine::Sequence::create(steps);
    if (_loop)
        runAction(engine::RepeatForever::create(path));
    else
        runAction(path);
}

// Chases the partner round by round. The target is fixed when a round starts, 60 below the
// partner's collide point, so its later moves count only in the next round. Without a living
// partner the elite looks again after 4 seconds.
void EliteEnemy::moveToChar() {
    if (!_partner || _partner->isDestroyed()) {
        runAction(
            engine::Sequence::create(engine::DelayTime::create(kChaseWait), call([this] { moveToChar(); })));
        return;
    }
    const engine::Vec2 target = _partner->getCollidePos() - engine::Vec2(0, kChaseBelow);
    const float turn = QX_ShotUtils::GetAngleFromTwoPosition(_pos, target) + 180;
    runAction(engine::Sequence::create(engine::RotateTo::create(0.5f, turn),
                                       engine::MoveTo::create(target.distance(_pos) / kRockSpeed, target),
                                       call([this] { moveToChar(); })));
}

// The left elite strings the beam while both move to their sides. A round with moveAttack lasts 1
// + 5 + 1 + 2.6 = 9.6 seconds, longer than the life of 9 given to the horizontal beam.
void EliteEnemy::waitSpawn() {
    const bool left = isLeftOfPair();
    runAction(engine::Sequence::create(call([this, left] {
                                           if (left) shotLazerBullet_horizontal();
                                       }),
                                       engine::MoveTo::create(1, engine::Vec2(left ? -kPairX : kPairX, 0)),
                                       engine::DelayTime::create(5), call([this] { moveAttack(); })));
}

void EliteEnemy::moveAttack() {
    ++random_num;
    if (random_num % 2 != 0) _randomX = engine::random(-3.0f, 3.0f);
    const float x = _randomX;
    // The right elite aims 0.65 nearer the middle, or across it for a small x. With x = 1 the left
    // goes to 80 and the right to 0.35 * 80 = 28; with x = -2 they go to -160 and -108.
    const float targetX = isLeftOfPair() ? x : (x >= 0 ? x - kPairGap : x + kPairGap);
    runAction(engine::Sequence::create(engine::MoveTo::create(1, engine::Vec2(targetX * kAttackStep, 0)),
                                       call([this] { shotLazerBullet_vertical(); }),
                                       engine::DelayTime::create(2.6f), call([this] { waitSpawn(); })));
}

void EliteEnemy::shotLazerBullet_vertical() {
    const std::string name = "enemy_elite_7_power_2";
    BulletManager* bullets = BulletManager::getInstance();
    auto* laser = dynamic_cast<LazerEnemyBullet*>(bullets->getEnemyBullet(name));
    if (laser) {
        laser->reset();
        laser->playAnimIn();
    } else {
        laser = LazerEnemyBullet::create(name);
        if (!laser) return;
        bullets->addEnemyBullet(laser);
    }
    // The beam shows for 1.5 seconds before it can hit, which leaves 0.5 of its life of 2 for
    // hits.
    laser->setCollideSwitch(false);
    laser->scheduleOnce(
        [laser](float) {
            laser->setCollideSwitch(true);
            post("bullet_enemy_elite_7");
        },
        1.5f, "activeCollide");
    laser->setHorizontal(false);
    laser->setOwner(this);
    laser->setLogicPos(_pos);
    laser->setLifeTime(2);
    laser->setTimeLeft(2);
}

void EliteEnemy::shotLazerBullet_horizontal() {
    auto* partner = dynamic_cast<BaseEnemy*>(_partner);
    if (!partner || partner->isDestroyed()) return;
    post("electric_enemy_elite_7");
    const std::string name = "enemy_elite_7_power_1";
    auto* laser = takeBullet<LazerEnemyBullet>(name, [&] { return LazerEnemyBullet::create(name); });
    if (!laser) return;
    laser->setHorizontal(true);
    laser->setMarked(true);
    laser->setOwner(this);
    laser->setLogicPos(_pos);
    laser->setLifeTime(9);
    laser->setTimeLeft(9);
    laser->setPartner(partner);
}

// Runs beside the flight path as an endless action of its own: the attack animation, then one rock
// for each diagonal, _rockInterval apart.
void EliteEnemy::attackStone() {
    // Each rock draws its own vector as it is thrown.
    struct Range {
        float x0, x1, y0, y1;
    };
    static const Range kRocks[] = {
        {-120, -105, 115, 120}, {-120, -105, -120, -115}, {105, 120, 115, 120}, {105, 120, -120, -115}};
    engine::Vector<engine::FiniteTimeAction*> cycle;
    cycle.pushBack(call([] {}));
    cycle.pushBack(engine::DelayTime::create(_rockDelay));
    cycle.pushBack(call([this] {
        if (auto* scene = dynamic_cast<WqCoreLayer*>(_ccbNode)) scene->playAnimation("attack");
    }));
    for (const Range& r : kRocks) {
        cycle.pushBack(engine::DelayTime::create(_rockInterval));
        cycle.pushBack(call([this, r] {
            const float x = engine::random(r.x0, r.x1);
            const float y = engine::random(r.y0, r.y1);
            initType10Bullet(engine::Vec2(x, y));
        }));
    }
    runAction(engine::RepeatForever::create(engine::Sequence::create(cycle)));
}

void EliteEnemy::initType10Bullet(const engine::Vec2& vector) {
    auto* rock =
        takeBullet<EliteStoneBullet>("enemy_elite_9_child", [] { return EliteStoneBullet::create(); });
    if (!rock) return;
    // A reused rock can be shot again, as a new one.
    rock->setMarked(true);
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    const engine::Vec2 half(visible.width / 2, visible.height / 2);
    auto* scene = dynamic_cast<WqCoreLayer*>(_ccbNode);
    engine::Node* core = scene ? scene->getNode("corePoint") : nullptr;
    engine::Vec2 start = getDropPos();
    // The point's position is in its parent's space, so the parent converts it; taking off half
    // the visible size then moves the origin to the centre. On a 720 by 1280 view, (360, 900)
    // becomes (0, 260).
    if (core && core->getParent())
        start = core->getParent()->convertToWorldSpace(core->getPosition()) - half;
    else
        engine::log("【战斗】elite %s has no \"corePoint\"; its rock starts at the elite", _objName.c_str());
    rock->startMove(start, vector);
}

void EliteEnemy::updateData(float dt) {
    if (_eliteType == 1) {
        if (!isDestroyed() && _pos.y < kFallEnd) {
            direct_destory();
            return;
        }
        _pos.y -= dt * _speed;
    } else {
        _pos = getPosition();
    }
    if (_fire) updateShot(dt);
}

void EliteEnemy::updateShot(float dt) {
    if (_fireCountdown > 0) {
        // The shot comes on the step after the countdown runs out: with 0.05 left, a step of 0.1
        // only brings it to -0.05 and the next one fires.
        _fireCountdown -= dt;
        return;
    }
    fire();
    // Without a reload the countdown stays spent: the elite fires on every step from now on.
    if (_fireLoop && _fireLoopTime > 0) _fireCountdown = _fireLoopTime;
}

void EliteEnemy::fire() {
    const engine::Vec2 from = _pos + (getParent() ? getParent()->getPosition() : engine::Vec2());
    QX_BaseShot::shotEnemyNormalBullet(from, "enemy_bullet_1", _bulletSpeed);
    post("enemy_bullet_1");
}

void EliteEnemy::updateUI(float) {
    setPosition(_pos);
    if (_hpView) _hpView->setPosition(_pos.x, _pos.y - kHpBarBelow);
}

void EliteEnemy::reduceHp(float damage) {
    if (isDestroyed()) return;
    _hp -= damage;
    BaseEnemy::reduceHp(damage);
    if (_hpView) _hpView->reduceHp(_hp);
    if (_hp <= 0) destroy();
}

void EliteEnemy::destroy() {
    if (isDestroyed()) return; // one death, one count
    BaseEnemy::destroy();
    dropItem();
    if (_hpView) _hpView->destroy();
    // The die animation's length sets how long the elite stays visible. Stopping the actions ends
    // its flight and its rock throwing meanwhile.
    const float d = playCcbAnimation("die");
    _guns.removeAll();
    stopAllActions();
    hideAfter(d);
}

// Sets the flag itself instead of calling destroy, so there is no drop and no die animation. A
// later reduceHp or destroy returns at once.
void EliteEnemy::direct_destory() {
    setDestroyed(true);
    if (_hpView) _hpView->destroy();
    _guns.removeAll();
    stopAllActions();
    hideAfter(kDirectHide);
}

void EliteEnemy::hideAfter(float seconds) {
    char key[32];
    std::snprintf(key, sizeof key, "tag : %d", _objId);
    scheduleOnce([this](float) { setVisible(false); }, seconds, key);
}
