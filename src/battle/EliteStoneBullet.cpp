/*
 * Moves a stone by an action sequence run on the node, while _pos is copied from the node at each
 * update. startMove sets both, and updateData ends the stone once _pos has left the screen.
 */
#include "battle/EliteStoneBullet.h"

#include <new>

#include "battle/QX_ShotUtils.h"
#include "engine/DelayTime.h"
#include "engine/InstantActions.h"
#include "engine/MotionActions.h"
#include "engine/Random.h"
#include "engine/Sequence.h"
#include "sound/QorWise.h"
#include "ui/WqCoreLayer.h"

namespace {

void post(const char* event) {
    QorWise::getInstance()->postEvent(event, true, nullptr);
}

} // namespace

EliteStoneBullet* EliteStoneBullet::create() {
    auto* stone = new (std::nothrow) EliteStoneBullet();
    if (!stone || !stone->init()) {
        delete stone;
        return nullptr;
    }
    stone->autorelease();
    stone->initBulletObject(1, "enemy_elite_9_child");
    stone->setMarked(true);
    return stone;
}

void EliteStoneBullet::startMove(const engine::Vec2& position, const engine::Vec2& move) {
    setPosition(position);
    // updateData tests _pos before it reads the node, so a stale _pos could end the stone on its
    // first update.
    _pos = position;
    post("bullet_enemy_elite_9_1");
    const float x = engine::random(-100.0f, 100.0f);
    // The steps take 0.5 + 2 + 1 = 3.5 seconds; the last one falls 1500 with a sideways drift
    // between -100 and 100.
    runAction(engine::Sequence::create(engine::MoveBy::create(0.5f, move), engine::DelayTime::create(2),
                                       engine::CallFunc::create([] { post("bullet_enemy_elite_9_2"); }),
                                       engine::MoveBy::create(1, engine::Vec2(x, -1500))));
}

void EliteStoneBullet::updateData(float) {
    if (!QX_ShotUtils::inScreen(_pos)) {
        destroy();
        return;
    }
    _pos = getPosition();
}

void EliteStoneBullet::updateUI(float) {
    setPosition(_pos);
}

void EliteStoneBullet::onHit() {
    if (auto* scene = dynamic_cast<WqCoreLayer*>(_ccbNode)) scene->playAnimation("hit");
    post("enemy_hit");
}

void EliteStoneBullet::destroy() {
    if (isDestroyed()) return;
    setDestroyed(true);
    // Stopping the sequence also keeps a stone destroyed during its wait from posting the second
    // sound.
    stopAllActions();
    setVisible(false);
}
