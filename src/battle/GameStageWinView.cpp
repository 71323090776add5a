/*
 * Fills the card's cells with the stage's rewards and passes the continue press on. The loader
 * creates the layer, the selector lookup ties its button to onContinue, and initView then writes
 * the numbers, so it has to come after the scene file is loaded. Reward cells that cannot be found
 * are skipped.
 */
#include "battle/GameStageWinView.h"

#include <cstring>
#include <string>

#include "base/GameDefine.h"

GameStageWinView* GameStageWinView::create() {
    return engine::createWithInit<GameStageWinView>();
}

QORControlHandler GameStageWinView::onResolveQORCCControlSelector(engine::Ref* target,
                                                                  const char* selectorName) {
    if (target == this && selectorName && std::strcmp(selectorName, "onContinue") == 0)
        return controlHandler(&GameStageWinView::onContinue);
    return WqCoreLayer::onResolveQORCCControlSelector(target, selectorName);
}

void GameStageWinView::onNodeLoaded(engine::Node* node, NodeLoader* nodeLoader) {
    WqCoreLayer::onNodeLoaded(node, nodeLoader);
}

void GameStageWinView::initView(int levelId, int gems, int coins, int type1, int type2, int type3,
                                int amount1, int amount2, int amount3) {
    setWqLableStr("label_level", "level " + std::to_string(levelId));
    if (WqCoreLayer* cell = getWqCoreLayer("ccb_gem"))
        cell->setWqLableStr("label_num", "x" + std::to_string(gems));
    if (WqCoreLayer* cell = getWqCoreLayer("ccb_coin"))
        cell->setWqLableStr("label_num", "x" + std::to_string(coins));
    const int types[] = {type1, type2, type3};
    const int amounts[] = {amount1, amount2, amount3};
    // The cells count from 1 and the arrays from 0: k = 0 fills "ccb_design1" with type1 and
    // amount1, k = 2 fills "ccb_design3" with type3 and amount3.
    for (int k = 0; k < 3; ++k) {
        WqCoreLayer* cell = getWqCoreLayer("ccb_design" + std::to_string(k + 1));
        if (!cell) continue;
        cell->setWqLableStr("label_num", "x" + changeToK(amounts[k]));
        const std::string icon = getWeaponTypeResImg(static_cast<WeaponType>(types[k]));
        // A type without an icon name leaves the cell's sprite as it is; its amount has already
        // been written.
        if (!icon.empty()) cell->setWqSpriteFrame("img_weaponType", icon);
    }
}

void GameStageWinView::onContinue(engine::Ref*, int) {
    // The callback may remove the card: a copy runs.
    auto callback = _onContinue;
    if (callback) callback();
}

GameStageWinViewLoader* GameStageWinViewLoader::loader() {
    auto* loader = new (std::nothrow) GameStageWinViewLoader();
    if (loader) loader->autorelease();
    return loader;
}

GameStageWinViewLoader::~GameStageWinViewLoader() = default;

engine::Node* GameStageWinViewLoader::createNode(engine::Node*, QORReader*) {
    return GameStageWinView::create();
}
