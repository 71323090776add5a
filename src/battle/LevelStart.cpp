/*
 * Takes a level's energy and hands over to the battle, after the loading animation or directly
 * when there is nothing to play it on.
 */
#include "battle/LevelStart.h"

#include "base/DataManager.h"
#include "base/PlaneConfig.h"
#include "battle/LevelManager.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "ui/WqCoreLayer.h"

void LevelStart::spendAndStart(int mapLevel, int transitionZOrder) {
    DataManager* data = DataManager::getInstance();
    auto* transition = dynamic_cast<WqCoreLayer*>(WqCoreLayer::loadCCB("loading"));
    engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    // Spent ahead of the branch, so both ways into the battle cost the same.
    data->addEnergyNum(-PlaneConfig::getEnergyCost());
    if (!transition || !running) {
        engine::log("【界面】loading transition unavailable; the battle starts at once");
        LevelManager::getInstance()->startGame(data->getEquipPlane(), mapLevel, 1);
        return;
    }
    running->addChild(transition, transitionZOrder);
    const float duration = transition->playAnimation("anim_in");
    transition->scheduleOnce(
        [mapLevel](float) {
            // The equipped plane is asked for again when the timer fires; the lambda carries only
            // the level.
            LevelManager::getInstance()->startGame(DataManager::getInstance()->getEquipPlane(), mapLevel, 1);
        },
        duration + 0.1f, "1");
}
