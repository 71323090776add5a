/*
 * Moves a pickup through its life: the slide from setInfo, the fall, the flight to a target and
 * the sideways push of popOut. Two things can move it, engine actions on the node and the steps
 * computed in _pos. updateData advances _pos, or copies it from the node while an action runs, and
 * updateUI then writes it back to the node. A destroyed pickup is only hidden, and setInfo resets
 * it for the next drop.
 */
#include "battle/Item.h"

#include <cmath>
#include <cstdio>
#include <new>

#include "battle/QX_ShotUtils.h"
#include "engine/ActionEase.h"
#include "engine/MotionActions.h"
#include "sound/QorWise.h"
#include "ui/WqCoreLayer.h"

namespace {

constexpr double kPi = 3.1415926;
// A caught skill item or trigger flies at 2.5 times its speed and gains 50 a step.
constexpr double kBonusFlyFactor = 2.5;
constexpr float kBonusFlyGain = 50;
constexpr float kPopDistance = 200;
constexpr float kPopSeconds = 0.5f;
const engine::Vec2 kCreatedAt(0, 1000);

bool isCoinKind(ItemType type) {
    return type == ItemType::Coin || type == ItemType::Silver || type == ItemType::BonusCoin;
}

bool isBonusKind(ItemType type) {
    return type == ItemType::Skill || type == ItemType::Trigger3s1;
}

} // namespace

Item* Item::create() {
    return engine::createWithInit<Item>();
}

// Kinds without a case of their own, skills among them, get the coin scene.
const char* Item::sceneForType(ItemType type) {
    switch (type) {
    case ItemType::HpSmall:
        return "inGame_bonus_hp";
    case ItemType::HpLarge:
        return "inGame_bonus_hp2";
    case ItemType::BonusCoin:
        return "inGame_bonus_bonuscoin";
    default:
        return "inGame_bonus_coin";
    }
}

Item* Item::createWithData(int id, ItemType type, const std::string& sceneName, float speed) {
    auto* item = new (std::nothrow) Item();
    if (!item) return nullptr;
    item->initWithData(id, type, sceneName, speed);
    item->autorelease();
    return item;
}

Item* Item::createWithData(int id, ItemType type, const engine::Vec2& position, float speed) {
    auto* item = new (std::nothrow) Item();
    if (!item) return nullptr;
    item->initWithData(id, type, position, speed);
    item->autorelease();
    return item;
}

bool Item::initWithData(int id, ItemType type, const std::string& sceneName, float speed) {
    QX_Object::init();
    _type = type;
    initItemObject(id, sceneName);
    _pos = kCreatedAt;
    setPosition(kCreatedAt);
    _speed = speed;
    if (type == ItemType::Skill) {
        // The longest int takes 11 characters, so the name needs at most 27 bytes with its end
        // mark. Id 501 gives "Icon_skill_501.png".
        char picture[40];
        std::snprintf(picture, sizeof picture, "Icon_skill_%d.png", id);
        _iconName = picture;
    }
    return true;
}

bool Item::initWithData(int id, ItemType type, const engine::Vec2& position, float speed) {
    // The scene name version places the item at kCreatedAt, so the real position has to be set
    // after it.
    initWithData(id, type, sceneForType(type), speed);
    _pos = position;
    setPosition(position);
    return true;
}

Item::~Item() {
    setTarget(nullptr);
}

void Item::setTarget(QX_Object* target) {
    // Retains before releasing, so setting the same target again cannot free it in between.
    if (target) target->retain();
    if (_target) _target->release();
    _target = target;
}

void Item::play(const std::string& timeline) {
    if (auto* scene = dynamic_cast<WqCoreLayer*>(_ccbNode)) scene->playAnimation(timeline);
}

void Item::setInfo(const engine::Vec2& from, const engine::Vec2& to) {
    play("normal");
    if (isDouble()) play("double");
    _pos = from;
    setPosition(from);
    _objRotation = 0;
    setRotation(0);
    _destroyed = false;
    _bouncing = false;
    _flying = false;
    setTarget(nullptr);
    setVisible(true);
    // A reused pickup may still have its last bounce under way.
    unscheduleAllCallbacks();
    stopAllActions();
    _landPos = to;
    // A drop of 300 units at speed 150 slides for 2 seconds; at speed 0 it takes no time. The
    // speed is the one held at this moment, so setSpeed counts only if called earlier.
    const float seconds = _speed > 0 ? from.distance(to) / _speed : 0;
    runAction(engine::EaseCircleActionOut::create(engine::MoveTo::create(seconds, to)));
}

void Item::flyToObject(QX_Object* target) {
    _flying = true;
    setTarget(target);
}

void Item::updateData(float dt) {
    if (!QX_ShotUtils::inScreen(_pos)) {
        destroy();
        return;
    }
    // A target destroyed during the flight ends the chase. Kinds that are neither bonus nor coin
    // are not steered even when caught; they go on sliding or falling.
    const bool chasing = _flying && _target && !_target->isDestroyed();
    if (chasing && isBonusKind(_type)) {
        // The angle is in degrees with 0 pointing up, which is why sine drives x and cosine drives
        // y.
        const double a = QX_ShotUtils::GetAngleFromTwoPosition(_pos, _target->getCollidePos()) / 180.0 * kPi;
        const double step = static_cast<double>(_speed) * kBonusFlyFactor * dt;
        _pos.x = static_cast<float>(_pos.x + std::sin(a) * step);
        _pos.y = static_cast<float>(_pos.y + std::cos(a) * step);
        // Added per call, whatever dt is. From speed 200 with dt 0.02 the first step is 10 units
        // and the next, at 250, is 12.5.
        _speed += kBonusFlyGain;
    } else if (chasing && isCoinKind(_type)) {
        _objRotation = QX_ShotUtils::GetAngleFromTwoPosition(_pos, _target->getCollidePos());
        const double a = _objRotation / 180.0 * kPi;
        const double step = static_cast<double>(kCoinFlySpeed) * dt;
        _pos.x = static_cast<float>(_pos.x + std::sin(a) * step);
        _pos.y = static_cast<float>(_pos.y + std::cos(a) * step);
    } else if (getNumberOfRunningActions() > 0) {
        _pos = getPosition(); // the drop slide or the bounce moves the node
    } else {
        _pos.y -= dt * _speed;
    }
}

void Item::updateUI(float dt) {
    if (!_bouncing) {
        setPosition(_pos);
        setRotation(_objRotation);
        return;
    }
    // The push moves the node sideways, and the fall is added on top. Reading the node again
    // discards what updateData did to _pos, so the fall counts once per step.
    _pos = getPosition();
    _pos.y -= dt * _speed;
    setPosition(_pos);
    if (getNumberOfRunningActions() == 0) _bouncing = false;
}

// The target stays retained until the next setInfo or the destructor.
void Item::destroy() {
    play("default");
    _destroyed = true;
    setVisible(false);
}

void Item::popOut(bool left) {
    // A push under way is not restarted, so repeated contact neither adds distance nor repeats the
    // sound.
    if (_bouncing) return;
    if (QorWise* sound = QorWise::getInstance()) sound->postEvent("health_touch", true, nullptr);
    _bouncing = true;
    const engine::Vec2 by(left ? -kPopDistance : kPopDistance, 0);
    runAction(engine::EaseExponentialOut::create(engine::MoveBy::create(kPopSeconds, by)));
    scheduleOnce([this](float) { _bouncing = false; }, kPopSeconds, "delayPop");
}
