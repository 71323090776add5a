#include "app/StartGame.h"

#include <string>
#include <vector>

#include "app/DataManager.h"
#include "app/GameLoadingView.h"
#include "app/TZController.h"
#include "battle/LevelManager.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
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

// The loading screen's pictures and members, laid out on the 640 x 1280 design.
void buildLoadingScreen(GameLoadingView* view) {
    if (engine::Sprite* background = engine::Sprite::createWithSpriteFrameName("outGame_begin_1.png")) {
        background->setPosition(320, 640);
        view->addChild(background);
    }
    if (engine::Sprite* logo = engine::Sprite::createWithSpriteFrameName("outGame_begin_logo.png")) {
        logo->setPosition(320, 860);
        view->addChild(logo);
    }
    engine::Node* progress = engine::Node::create();
    progress->setName("node_progress");
    progress->setPosition(120, 300);
    view->addChild(progress);
    if (engine::Sprite* frame = engine::Sprite::createWithSpriteFrameName("outGame_begin_3.png")) {
        frame->setPosition(200, 0);
        progress->addChild(frame, -1);
    }
    engine::Label* label = engine::Label::createWithSystemFont("0/100", "Helvetica", 28);
    label->setName("lbText");
    label->setPosition(320, 250);
    view->addChild(label);
}

void onLoadingFinished() {
    DataManager* data = DataManager::getInstance();
    if (data->getIsOldPhone()) {
        gCtrl->runMapView();
        return;
    }
    // A new player goes straight into the first battle and returns as a player from then on.
    LevelManager::getInstance()->startGame(0, 1, 1);
    data->setIsOldPhone(true);
}

} // namespace

void StartGame() {
    gCtrl = new TZController(); // kept for the life of the process

    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("Game_begin.plist");

    GameLoadingView* loading = GameLoadingView::create();
    loading->setName("outGame_begin");
    buildLoadingScreen(loading);
    loading->setProLoadRes(kPreloadList, true);
    loading->finishCallback = onLoadingFinished;

    engine::Scene* scene = engine::Scene::create();
    scene->addChild(loading);
    engine::Director::getInstance()->runWithScene(scene);
}
