#include "app/StartGame.h"

#include <string>
#include <vector>

#include "base/DataManager.h"
#include "app/GameClassLoaders.h"
#include "app/GameLoadingView.h"
#include "app/TZController.h"
#include "ui/WqClassLoader.h"
#include "battle/LevelManager.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/SpriteFrameCache.h"

TZController* gCtrl = nullptr;

namespace {

// The sheets of the whole game, loaded behind the progress bar ("outGame_loading.plist" is
// listed twice and loaded twice).
const std::vector<std::string> kPreloadList = {
    "ingame.plist",           "ingame_efx.plist",   "outGame_loading.plist", "outgame_map.plist",
    "outgame_map_star.plist", "outGame_BG.plist",   "outGame_UI.plist",      "all_efx.plist",
    "all_Jet.plist",          "ingame_skill.plist", "outgame_upgrade.plist", "outGame_loading.plist",
    "outGame_talent.plist",   "all_loots.plist",
};

void onLoadingFinished() {
    DataManager* data = DataManager::getInstance();
    if (data->getIsOldPhone()) {
        gCtrl->runMapView();
        return;
    }
    // A new player goes straight into the first battle and counts as returning from then on.
    LevelManager::getInstance()->startGame(0, 1, 1);
    data->setIsOldPhone(true);
}

} // namespace

void StartGame() {
    if (!gCtrl) gCtrl = new TZController(); // the one switcher, kept for the life of the process

    registerNodeLoaderLibrary(gameClassLoaders());
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("Game_begin.plist");

    auto* loading = dynamic_cast<GameLoadingView*>(loadFromCCB("outGame_begin", nullptr));
    if (!loading) {
        engine::log("StartGame: outGame_begin has no loading screen; the game cannot start");
        return;
    }
    loading->setName("outGame_begin");
    loading->setProLoadRes(kPreloadList, true);
    loading->finishCallback = onLoadingFinished;

    engine::Scene* scene = engine::Scene::create();
    scene->addChild(loading);
    engine::Director::getInstance()->runWithScene(scene);
}
