/*
 * Sets up the boss from its JSON record, drives its entry and swing with timed actions, and turns
 * hits into lost health. The action chain in startFly opens the collide switch, and reduceHp takes
 * health off only while that switch is on. Each change of health goes through addHealth, which
 * passes the new value to LevelManager. When none is left, destroy silences the guns, plays the
 * death animation and shakes the battle layer, whose actions do not depend on the boss node.
 */
#include "battle/BossEnemy.h"

#include <new>

#include "battle/EnemyFile.h"
#include "battle/LevelManager.h"
#include "battle/QX_ShotManager.h"
#include "engine/ActionEase.h"
#include "engine/DelayTime.h"
#include "engine/Director.h"
#include "engine/InstantActions.h"
#include "engine/MotionActions.h"
#include "engine/Repeat.h"
#include "engine/Scene.h"
#include "engine/Sequence.h"
#include "engine/Spawn.h"
#include "engine/TransformActions.h"
#include "sound/QorWise.h"
#include "ui/WqCoreLayer.h"

namespace {

constexpr float kEntrySeconds = 2.5f;
constexpr float kEntryDrop = -450;
constexpr float kSwing = 80;
constexpr float kElasticPeriod = 0.3f;

engine::CallFunc* call(const std::function<void()>& function) {
    return engine::CallFunc::create(function);
}

} // namespace

BossEnemy* BossEnemy::create(const json11::Json& data) {
    auto* boss = new (std::nothrow) BossEnemy();
    if (!boss || !boss->init(data)) {
        delete boss;
        return nullptr;
    }
    boss->autorelease();
    return boss;
}

bool BossEnemy::init(const json11::Json& data) {
    if (!BaseEnemy::init()) return false;
    const std::string name = data["ccb_boss"].string_value();
    EnemyFile::checkKeys(data, {"ccb_boss", "hp", "redHit", "gunList"}, "boss " + name);
    initBossObject(1, name);
    initEnemy();
    _hp = _maxHp = static_cast<float>(data["hp"].number_value());
    _redHit = data["redHit"].bool_value();
    _guns.load(dynamic_cast<WqCoreLayer*>(_ccbNode), data["gunList"], name);
    setEnemyType(kBoss);
    return true;
}

void BossEnemy::startFly() {
    if (QorWise* sound = QorWise::getInstance()) sound->postEvent("enemy_boss_amb1", true, nullptr);
    // Timeline: from 0 to 2.5 s the boss drops 450, with the guns firing from the start because
    // the call runs beside the move. After 3 s more, at 5.5 s, it moves 80 to the right and can be
    // hit. At 7.5 s the swing begins.
    runAction(engine::Sequence::create(
        engine::Spawn::create(engine::MoveBy::create(kEntrySeconds, engine::Vec2(0, kEntryDrop)),
                              call([this] {
                                  playCcbAnimation("Initial");
                                  _guns.startAll();
                              })),
        engine::DelayTime::create(3), call([this] {
            runAction(engine::MoveBy::create(2, engine::Vec2(kSwing, 0)));
            setCollideSwitch(true);
        }),
        engine::DelayTime::create(2), call([this] {
            // The wait before this equals the 2 s move to the right, so the swing starts at +80:
            // 160 to the left ends at -80, and the reverse brings it back, 8 s for a full round.
            auto* swing = engine::MoveBy::create(4, engine::Vec2(-2 * kSwing, 0));
            runAction(engine::RepeatForever::create(engine::Sequence::create(swing, swing->reverse())));
        })));
}

void BossEnemy::updateData(float) {
    _pos = getPosition();
}

void BossEnemy::reduceHp(float damage) {
    if (isDestroyed()) return;
    if (getCollideSwitch()) addHealth(-damage);
    // Runs with the collide switch off as well, which is how an early hit still gets its reaction.
    // The death test follows both calls, so it sees the final health.
    BaseEnemy::reduceHp(damage);
    if (_hp <= 0) destroy();
}

void BossEnemy::addHealth(float amount) {
    // The sum is not clamped: with 30 left, a hit of 50 reports -20 to LevelManager. A positive
    // amount heals.
    _hp += amount;
    LevelManager::getInstance()->reduceBossHp(_hp, _maxHp);
}

void BossEnemy::destroy() {
    if (isDestroyed()) return; // one death, one count
    dropItem();
    BaseEnemy::destroy();
    // Every gun of the battle, the elites' too.
    QX_ShotManager::getInstance()->RemoveAllShot();
    // The length of the death animation is the delay before the node is hidden, so the animation
    // can be seen to its end.
    const float d = playCcbAnimation("die");
    shake();
    scheduleOnce([this](float) { setVisible(false); }, d, "boss-die");
}

void BossEnemy::shake() {
    engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    engine::Node* layer = running ? running->getChildByName("waveLayer") : nullptr;
    if (!layer) return;
    const engine::Size size = engine::Director::getInstance()->getVisibleSize();
    // Positions are fractions of the visible size, with (0.5, 0.5) as the centre. On a 640 x 960
    // view, (0.506, 0.495) is 3.84 to the right of the centre and 4.8 below it.
    auto at = [&](float fx, float fy) { return engine::Vec2(fx * size.width, fy * size.height); };
    auto moveTo = [&](float t, float fx, float fy) { return engine::MoveTo::create(t, at(fx, fy)); };
    auto elasticInOut = [](engine::ActionInterval* a) {
        return engine::EaseElasticInOut::create(a, kElasticPeriod);
    };
    auto elasticOut = [](engine::ActionInterval* a) {
        return engine::EaseElasticOut::create(a, kElasticPeriod);
    };
    auto together = [](engine::FiniteTimeAction* a, engine::FiniteTimeAction* b) {
        return engine::Spawn::create(a, b);
    };
    // Builds new actions at each call, because the three uses in the sequence below cannot share
    // one running action.
    auto settle = [&] {
        return together(moveTo(0.066f, 0.5f, 0.5f),
                        engine::EaseOut::create(engine::ScaleTo::create(0.066f, 1), 2));
    };
    // The rock lasts 1.452 s and the tilt 1.32 s. They run side by side, so the rock decides when
    // the shake ends.
    auto* rock = engine::Sequence::create(
        elasticInOut(moveTo(0.528f, 0.5f, 0.497f)),
        together(moveTo(0.066f, 0.5f, 0.475f), engine::ScaleTo::create(0.066f, 0.97f)),
        together(elasticOut(moveTo(0.858f, 0.5f, 0.5f)), elasticOut(engine::ScaleTo::create(0.858f, 1))));
    auto* tilt = engine::Sequence::create(
        engine::DelayTime::create(0.363f),
        engine::EaseElasticIn::create(engine::RotateTo::create(0.264f, 5), kElasticPeriod),
        elasticOut(engine::RotateTo::create(0.693f, 0)));
    // Place and the zero-time scale put the layer in a known state first. Three jolts follow, each
    // with a settle, then the rock and tilt, about 2.6 s in all. The last steps end at the centre,
    // scale 1 and rotation 0, so no offset is left behind.
    layer->runAction(engine::Sequence::create(
        engine::DelayTime::create(0.099f),
        together(engine::Place::create(at(0.5f, 0.5f)), engine::ScaleTo::create(0, 1)),
        together(moveTo(0.033f, 0.506f, 0.495f), engine::ScaleTo::create(0.033f, 0.99f)), settle(),
        elasticInOut(moveTo(0.462f, 0.503f, 0.501f)),
        together(moveTo(0.033f, 0.491f, 0.495f), engine::ScaleTo::create(0.033f, 0.98f)), settle(),
        elasticInOut(moveTo(0.297f, 0.5f, 0.499f)),
        together(moveTo(0.033f, 0.506f, 0.502f), engine::ScaleTo::create(0.033f, 0.98f)), settle(),
        together(rock, tilt)));
}
