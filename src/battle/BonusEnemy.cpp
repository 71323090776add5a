/*
 * Builds a bonus ship from a JSON record and then runs it on two clocks: a chain of move actions
 * carries the node along its route, while updateData counts its life down. Neither waits for the
 * other, so the ship can die in mid-leg or stand at its last point until its time is up.
 * updateData reads the position the actions have reached and updateUI writes it back, so the data
 * step has to come first.
 */
#include "battle/BonusEnemy.h"

#include <cstdio>
#include <new>

#include "battle/EnemyFile.h"
#include "engine/MotionActions.h"
#include "engine/Repeat.h"
#include "engine/Sequence.h"

namespace {

constexpr float kPointScaleX = 88;
constexpr float kPointScaleY = 75;
constexpr float kStepSeconds = 2;

} // namespace

BonusEnemy* BonusEnemy::create(const json11::Json& data) {
    auto* ship = new (std::nothrow) BonusEnemy();
    if (!ship || !ship->init(data)) {
        delete ship;
        return nullptr;
    }
    ship->autorelease();
    return ship;
}

bool BonusEnemy::init(const json11::Json& data) {
    if (!BaseEnemy::init()) return false;
    const std::string name = data["ccb_bonus"].string_value();
    EnemyFile::checkKeys(data, {"ccb_bonus", "hp", "hit_coin", "life_time", "loop", "Pos"},
                         "bonus ship " + name);
    initEliteObject(2, name);
    initEnemy();
    _hp = static_cast<float>(data["hp"].number_value());
    _hitCoin = static_cast<int>(data["hit_coin"].number_value());
    _lifeTime = static_cast<float>(data["life_time"].number_value());
    _loop = data["loop"].bool_value();
    _points = EnemyFile::readPoints(data["Pos"], kPointScaleX, kPointScaleY);
    setDefaultPos(engine::Vec2(0, 800));
    setEnemyType(kBonus);
    return true;
}

void BonusEnemy::startFly() {
    if (_points.size() < 2) return;
    playCcbAnimation("initial");
    engine::Vector<engine::FiniteTimeAction*> route;
    for (size_t i = 1; i < _points.size(); ++i)
        route.pushBack(engine::MoveTo::create(kStepSeconds, _points[i]));
    // A leg takes 2 s whatever its length: four points give three legs and 6 s. The moves are
    // absolute, so a looping route goes from the last point straight back to point 1.
    engine::Sequence* fly = engine::Sequence::create(route);
    if (_loop)
        runAction(engine::RepeatForever::create(fly));
    else
        runAction(fly);
}

void BonusEnemy::updateData(float dt) {
    _lifeTime -= dt;
    if (_lifeTime < 0) {
        destroy();
        return;
    }
    // A life of 10 s gets here after about 7 s; the flag keeps the warning from starting again on
    // each later update.
    if (_lifeTime < kWarnSeconds && _notWarned) {
        playCcbAnimation("beforeDestroy");
        _notWarned = false;
    }
    _pos = getPosition();
}

void BonusEnemy::updateUI(float) {
    setPosition(_pos);
}

void BonusEnemy::reduceHp(float) {
    if (isDestroyed()) return;
    // Once the ship has warned, a hit no longer starts its own animation, but the coins still
    // drop.
    if (_notWarned) playCcbAnimation("hit");
    dropBonusCoins(_hitCoin);
}

void BonusEnemy::destroy() {
    if (isDestroyed()) return; // one death, one count
    BaseEnemy::destroy();
    dropItem();
    const float d = playCcbAnimation("die");
    stopAllActions();
    char key[32];
    std::snprintf(key, sizeof key, "tag : %d", _objId);
    scheduleOnce([this](float) { setVisible(false); }, d, key);
}
