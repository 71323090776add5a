/*
 * Makes a falling rock from one JSON entry and runs it to its end. Steps change the logical
 * position _pos, and updateUI copies it to the node. Both endings set the destroyed state first
 * and hide the node later through one timer, so the stone stays visible for a moment after it has
 * stopped counting as alive.
 */
#include "battle/StoneEnemy.h"

#include <cstdio>
#include <new>

#include "engine/Log.h"

StoneEnemy* StoneEnemy::create(const json11::Json& data) {
    auto* stone = new (std::nothrow) StoneEnemy();
    if (stone && stone->init(data)) {
        stone->autorelease();
        return stone;
    }
    delete stone;
    return nullptr;
}

// Only "type" is required; other missing numbers read as 0. Distances are scaled by 100: x 2
// becomes an offset of 200, speed 3 becomes 300.
bool StoneEnemy::init(const json11::Json& data) {
    if (!BaseEnemy::init()) return false;
    if (!data["type"].is_number()) {
        engine::log("【战斗】a stone without a type; not made");
        return false;
    }
    _hp = static_cast<float>(data["hp"].number_value());
    _typeNum = data["type"].int_value();
    _offsetX = static_cast<float>(data["x"].number_value()) * 100;
    _startDelay = static_cast<float>(data["delayTime"].number_value());
    _speed = static_cast<float>(data["speed"].number_value()) * 100;
    char name[24];
    std::snprintf(name, sizeof name, "stone_%d", _typeNum);
    initStoneObject(_typeNum, name);
    initEnemy();
    _enemyType = kStone;
    return true;
}

void StoneEnemy::setStartPos(const engine::Vec2& origin) {
    _pos = engine::Vec2(origin.x + _offsetX, origin.y);
}

void StoneEnemy::startFly() {
    _falling = true;
    playCcbAnimation("normalloop");
}

void StoneEnemy::updateData(float dt) {
    if (!isDestroyed() && _pos.y < kLeaveY)
        direct_destory();
    else
        updateMove(dt);
}

// The delay counts from startFly. A file speed of 3 is stored as 300 and falls 2 + 150 = 152 units
// per second; a speed of 0 still sinks at 2.
void StoneEnemy::updateMove(float dt) {
    if (!_falling) return;
    _elapsed += dt;
    if (_elapsed >= _startDelay) _pos.y -= dt * (2 + 0.5f * _speed);
}

void StoneEnemy::updateUI(float) {
    setPosition(_pos);
}

void StoneEnemy::reduceHp(float damage) {
    // A second bullet of the step that killed it neither flashes over "die" nor kills it again.
    if (isDestroyed()) return;
    _hp -= damage;
    BaseEnemy::reduceHp(damage);
    // A stone left at exactly 0 lives on.
    if (_hp < 0) destroy();
}

void StoneEnemy::scheduleHide(float delay) {
    char key[32];
    std::snprintf(key, sizeof key, "tag : %d", _objId);
    scheduleOnce([this](float) { setVisible(false); }, delay, key);
}

// Sets the flag directly instead of calling destroy, which would play "die" and drop an item below
// the screen.
void StoneEnemy::direct_destory() {
    setDestroyed(true);
    scheduleHide(kHideAfterLeaving);
}

void StoneEnemy::destroy() {
    BaseEnemy::destroy();
    dropItem();
    // The animation's returned value is the delay, so the node is hidden when "die" has played.
    scheduleHide(playCcbAnimation("die"));
}
