/*
 * Fills the defeat screen and routes its buttons. Selector names are resolved to the three OnShow
 * methods, and show stores the level and coins before initLabel prints them. The buttons pass
 * through press, whose one shared flag lets only the first of them act.
 */
#include "battle/GameDeadView.h"

#include <cstring>
#include <string>

#include "engine/Label.h"
#include "screens/ModalBackground.h"
#include "sdk/stats/QXAnalytics.h"
#include "sound/QorWise.h"
#include "ui/AdManager.h"
#include "ui/ScreenRoutes.h"

namespace {

void post(const char* event) {
    if (QorWise* sound = QorWise::getInstance()) sound->postEvent(event, true, nullptr);
}

void setFont(engine::Label* label, const char* font, float size) {
    if (label) label->setTTFConfig(engine::TTFConfig(font, size, engine::GlyphCollection::DYNAMIC));
}

} // namespace

GameDeadView* GameDeadView::create() {
    return engine::createWithInit<GameDeadView>();
}

QORControlHandler GameDeadView::onResolveQORCCControlSelector(engine::Ref* target, const char* selectorName) {
    // Names are matched only when this view is the target; anything else, an unknown name
    // included, goes to the base class.
    if (target == this && selectorName) {
        if (std::strcmp(selectorName, "OnShowMapView") == 0)
            return controlHandler(&GameDeadView::OnShowMapView);
        if (std::strcmp(selectorName, "OnShowUpgradeView") == 0)
            return controlHandler(&GameDeadView::OnShowUpgradeView);
        if (std::strcmp(selectorName, "OnShowReplay") == 0)
            return controlHandler(&GameDeadView::OnShowReplay);
    }
    return WqCoreLayer::onResolveQORCCControlSelector(target, selectorName);
}

void GameDeadView::onNodeLoaded(engine::Node* node, NodeLoader* nodeLoader) {
    WqCoreLayer::onNodeLoaded(node, nodeLoader);
    blockTouchesBelow(this);
}

void GameDeadView::show(int level, int coins) {
    // The callback is empty, so no step of the summary hangs on the ad's end.
    AdManager::getInstance()->showInter_lose([] {});
    post("outGame_win_onfirst");
    _level = level;
    _coins = coins;
    initLabel();
    playAnimation("on");
}

void GameDeadView::initLabel() {
    if (WqCoreLayer* cell = getWqCoreLayer("gameLevel")) {
        engine::Label* level = cell->getLabel("level_num");
        // setFont accepts a null label, while setString below needs a check of its own.
        setFont(level, "BalooBhai-Gujarati.ttf", 72);
        if (level) level->setString(std::to_string(_level));
        setFont(cell->getLabel("const_level"), "PSL Natrinthorn Extra Bold.ttf", 28);
    }
    setWqLableStr("ccb_coin", "+" + std::to_string(_coins));
}

// _pressed is never reset, so after one press all three buttons stay dead for the life of this
// view.
bool GameDeadView::press(const char* event) {
    if (_pressed) return false;
    _pressed = true;
    post(event);
    return true;
}

void GameDeadView::OnShowMapView(engine::Ref*, int) {
    if (press("outGame_dead_home")) ScreenRoutes::runMapView();
}

void GameDeadView::OnShowUpgradeView(engine::Ref*, int) {
    if (press("outGame_dead_again")) ScreenRoutes::runHangarView();
}

void GameDeadView::OnShowReplay(engine::Ref*, int) {
    // Leaving before the analytics call keeps a second press from counting the replay twice.
    if (!press("outGame_dead_hangar")) return;
    qx::QXAnalytics::getInstance()->onLevelReplay(_level);
    ScreenRoutes::runLevelView(_level);
}

GameDeadViewLoader* GameDeadViewLoader::loader() {
    // The nothrow new gives null when memory runs out, and loader then returns null.
    auto* loader = new (std::nothrow) GameDeadViewLoader();
    if (loader) loader->autorelease();
    return loader;
}

GameDeadViewLoader::~GameDeadViewLoader() = default;

engine::Node* GameDeadViewLoader::createNode(engine::Node*, QORReader*) {
    return GameDeadView::create();
}
