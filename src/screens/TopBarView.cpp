/*
 * Keeps the main menu's top bar current and opens two screens from it, the defeat summary and the
 * pause popup. Entering the scene refreshes the four cells once and starts a per-frame refresh
 * that does nothing while the bar is hidden. The cells are looked up by name at each refresh, so
 * no pointer to them is kept here. A screen whose scene file cannot be read is logged and left
 * out.
 */
#include "screens/TopBarView.h"

#include <cstring>

#include "battle/GameDeadView.h"
#include "engine/Log.h"
#include "screens/EnergyCellView.h"
#include "screens/GemCellView.h"
#include "screens/GoldCellView.h"
#include "screens/UsrLvlCellView.h"
#include "ui/WqClassLoader.h"

std::string TopBarView::lastPlayTime;

TopBarView* TopBarView::create() {
    return engine::createWithInit<TopBarView>();
}

void TopBarView::onEnter() {
    WqCoreLayer::onEnter();
    refreshLabel();
    schedule(
        [this](float) {
            if (isVisible()) refreshLabel();
        },
        "refreshEnergy");
}

QORControlHandler TopBarView::onResolveQORCCControlSelector(engine::Ref* target, const char* selectorName) {
    if (target == this && selectorName && std::strcmp(selectorName, "onSetting") == 0)
        return controlHandler(&TopBarView::onSetting);
    return WqCoreLayer::onResolveQORCCControlSelector(target, selectorName);
}

// Null when the node is missing or of another class; refreshLabel tests for that, and the three
// getters below work the same way.
EnergyCellView* TopBarView::getEnergyCell() {
    return dynamic_cast<EnergyCellView*>(getNode("ccb_energy"));
}
GoldCellView* TopBarView::getGoldCell() {
    return dynamic_cast<GoldCellView*>(getNode("ccb_coin"));
}
GemCellView* TopBarView::getGemCell() {
    return dynamic_cast<GemCellView*>(getNode("ccb_gem"));
}
UsrLvlCellView* TopBarView::getUsrLvlCell() {
    return dynamic_cast<UsrLvlCellView*>(getNode("ccb_usrLvl"));
}

void TopBarView::refreshLabel() {
    if (EnergyCellView* cell = getEnergyCell()) cell->updateLabel();
    if (GoldCellView* cell = getGoldCell()) cell->updateLabel();
    if (GemCellView* cell = getGemCell()) cell->updateLabel();
    if (UsrLvlCellView* cell = getUsrLvlCell()) cell->updateLabel();
}

void TopBarView::showGameDeadView(int level, int coins) {
    auto* view = dynamic_cast<GameDeadView*>(loadFromCCB("a39_outGame_dead", nullptr));
    if (!view) {
        engine::log("TopBarView: a39_outGame_dead cannot be read");
        return;
    }
    view->setName("gameDeadView");
    // The negative z-order draws the view behind the bar's own children of z-order 0 and up.
    addChild(view, -2);
    view->show(level, coins);
}

// With the bar's lower-left corner at (0, 1100) and no scaling, the screen's origin is (0, -1100)
// in the bar's coordinates, and the popup goes there.
void TopBarView::onSetting(engine::Ref*, int) {
    engine::Node* pause = loadFromCCB("outGame_pause_out", nullptr);
    if (!pause) {
        engine::log("TopBarView: outGame_pause_out cannot be read");
        return;
    }
    // The bar sits at the top of the screen: the popup's origin goes to the screen's, so that
    // its panel and buttons are on the screen.
    pause->setPosition(convertToNodeSpace(engine::Vec2::ZERO));
    addChild(pause);
}

TopBarViewLoader* TopBarViewLoader::loader() {
    auto* loader = new (std::nothrow) TopBarViewLoader();
    if (loader) loader->autorelease();
    return loader;
}

TopBarViewLoader::~TopBarViewLoader() = default;

engine::Node* TopBarViewLoader::createNode(engine::Node*, QORReader*) {
    return TopBarView::create();
}
