#include "battle/LevelManager.h"

#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Scene.h"

LevelManager* LevelManager::getInstance() {
    static LevelManager* instance = new LevelManager(); // lives as long as the process
    return instance;
}

int LevelManager::stageLevelOf(int mapLevel, int stage) {
    return 4 * mapLevel - 3 + (stage - 1);
}

void LevelManager::startGame(int plane, int mapLevel, int stage) {
    endGame();
    _plane = plane;
    _mapLevel = mapLevel;
    _stage = stage;
    _stageLevel = stageLevelOf(mapLevel, stage);
    ++_startCount;
    _inBattle = true;
    engine::log("【战斗】startGame plane %d, map level %d, stage %d: stage level %d", plane, mapLevel, stage,
                _stageLevel);

    engine::Scene* scene = engine::Scene::create();
    scene->setName("battle");
    engine::Director* director = engine::Director::getInstance();
    if (director->getRunningScene())
        director->replaceScene(scene);
    else
        director->runWithScene(scene);
}

void LevelManager::endGame() {
    _inBattle = false;
}

void LevelManager::onAppEnterBackground() {
    engine::log("qx_test 后台");
}

void LevelManager::onAppEnterForeground() {
    engine::log("qx_test 前台");
}
