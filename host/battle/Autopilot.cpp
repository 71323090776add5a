#include "Autopilot.h"

#include <cmath>

#include "BattleInput.h"
#include "battle/BaseEnemy.h"
#include "battle/BasePlane.h"
#include "battle/Item.h"
#include "battle/ItemManager.h"
#include "battle/LevelManager.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/Log.h"

namespace battleharness {

namespace {

// What the autopilot presses, most urgent first: the double offer comes over the cards, the
// confirmation after the first card.
const char* const kPressOrder[] = {
    "OnDoubleCancel",     // refuse the doubled skill
    "OnSelectingConfirm", // confirm the card chosen
    "onClickSkill1",      // the first of the three cards
    "OnCloseView",        // give up the revive offer
    "onContinue",         // the stage card and the result, once usable
    "onClickBtn",         // the start view's button
};

bool battleRunning() {
    LevelManager* director = LevelManager::getInstance();
    return director->getBattleScene() &&
           director->getBattleScene() == engine::Director::getInstance()->getRunningScene();
}

} // namespace

void Autopilot::setEnabled(bool on) {
    if (!on && _enabled) BattleInput::touchUp();
    _enabled = on;
}

void Autopilot::act(int64_t frame) {
    if (!_enabled) return;
    if (!battleRunning()) {
        BattleInput::touchUp();
        return;
    }
    // The start view comes up while the battle counts as fighting already: what to press
    // comes first in every state.
    if (pressNext(frame)) return;
    if (LevelManager::getInstance()->getState() == BattleState::Fighting) {
        slide();
        return;
    }
    BattleInput::touchUp();
}

bool Autopilot::pressNext(int64_t frame) {
    constexpr size_t kHandlers = sizeof(kPressOrder) / sizeof(kPressOrder[0]);
    engine::Node* controls[kHandlers];
    BattleInput::findBound(kPressOrder, kHandlers, true, controls); // one walk for all
    for (size_t i = 0; i < kHandlers; ++i) {
        const char* handler = kPressOrder[i];
        engine::Node* control = controls[i];
        if (!control) continue;
        if (control == _lastControl && frame - _lastPressFrame < kPressAgainAfter) return true;
        BattleInput::touchUp();
        if (!BattleInput::press(handler)) {
            // Lifting the finger may have changed the scene: the rest are looked for again.
            BattleInput::findBound(kPressOrder, kHandlers, true, controls);
            continue;
        }
        engine::log("autopilot: press \"%s\"", handler);
        _lastControl = control;
        _lastPressFrame = frame;
        _lastHandler = handler;
        return true;
    }
    return false;
}

void Autopilot::slide() {
    LevelManager* director = LevelManager::getInstance();
    BasePlane* plane = director->getPlayerPlane();
    if (!plane || plane->isDestroyed()) {
        BattleInput::touchUp();
        return;
    }
    // The lowest enemy that can be hit ahead of the plane (its guns fire up the screen);
    // failing that, the nearest pickup.
    const engine::Vec2& from = plane->getLogicPos();
    bool haveTarget = false;
    float targetX = 0, lowestY = 0;
    for (BaseEnemy* enemy : director->getCollideEnemyList()) {
        if (enemy->isDestroyed()) continue;
        const engine::Vec2& at = enemy->getLogicPos();
        if (at.y <= from.y) continue;
        if (!haveTarget || at.y < lowestY) {
            haveTarget = true;
            targetX = at.x;
            lowestY = at.y;
        }
    }
    if (!haveTarget) {
        float nearest = 0;
        for (Item* item : ItemManager::getInstance()->getItemList()) {
            const engine::Vec2& at = item->getLogicPos();
            const float distance = std::fabs(at.x - from.x) + std::fabs(at.y - from.y);
            if (!haveTarget || distance < nearest) {
                haveTarget = true;
                targetX = at.x;
                nearest = distance;
            }
        }
    }
    // The finger slides, so the plane follows its moves, not where it is: near an edge it is
    // lifted and put down again low in the middle, where no overlay of the fighting battle sits.
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    const engine::Vec2 origin = engine::Director::getInstance()->getVisibleOrigin();
    const float x = BattleInput::touchPoint().x;
    if (BattleInput::isTouching() &&
        (x < origin.x + 2 * kMaxSlide || x > origin.x + visible.width - 2 * kMaxSlide))
        BattleInput::touchUp();
    if (!BattleInput::isTouching())
        BattleInput::touchDown(engine::Vec2(origin.x + visible.width / 2, origin.y + visible.height * 0.2f));
    if (!haveTarget) return;
    float dx = targetX - from.x;
    if (std::fabs(dx) < 1.0f) return;
    dx = std::fmax(-kMaxSlide, std::fmin(kMaxSlide, dx));
    BattleInput::touchMove(dx, 0);
}

} // namespace battleharness
