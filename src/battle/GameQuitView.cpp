/*
 * Turns the two buttons of the quit confirmation into a sound and a callback each, and decides
 * nothing itself. The scene file's selector names are matched to the handlers here; whoever opens
 * the screen sets _onYes and _onNo, and what follows a press, closing the screen included, is left
 * to them.
 */
#include "battle/GameQuitView.h"

#include <cstring>
#include <string>

#include "screens/ModalBackground.h"
#include "sound/QorWise.h"

namespace {

void post(const char* event) {
    if (QorWise* sound = QorWise::getInstance()) sound->postEvent(event, true, nullptr);
}

} // namespace

GameQuitView* GameQuitView::create() {
    return engine::createWithInit<GameQuitView>();
}

QORControlHandler GameQuitView::onResolveQORCCControlSelector(engine::Ref* target, const char* selectorName) {
    if (target == this && selectorName) {
        if (std::strcmp(selectorName, "onClickBtn1") == 0) return controlHandler(&GameQuitView::onClickBtn1);
        if (std::strcmp(selectorName, "onClickBtn2") == 0) return controlHandler(&GameQuitView::onClickBtn2);
    }
    return WqCoreLayer::onResolveQORCCControlSelector(target, selectorName);
}

void GameQuitView::onNodeLoaded(engine::Node* node, NodeLoader* nodeLoader) {
    WqCoreLayer::onNodeLoaded(node, nodeLoader);
    blockTouchesBelow(this);
}

void GameQuitView::setLevel(int level) {
    setWqLableStr("label_level", "Level " + std::to_string(level));
}

void GameQuitView::onClickBtn1(engine::Ref*, int) {
    post("btn_quit_yes");
    // The map replaces the battle scene and this screen with it.
    auto callback = _onYes;
    if (callback) callback();
}

void GameQuitView::onClickBtn2(engine::Ref*, int) {
    post("btn_quit_no");
    // A local copy runs, because closing the confirmation may free this object, and _onNo with it,
    // while the call is still going on.
    auto callback = _onNo;
    if (callback) callback();
}

GameQuitViewLoader* GameQuitViewLoader::loader() {
    auto* loader = new (std::nothrow) GameQuitViewLoader();
    if (loader) loader->autorelease();
    return loader;
}

GameQuitViewLoader::~GameQuitViewLoader() = default;

engine::Node* GameQuitViewLoader::createNode(engine::Node*, QORReader*) {
    return GameQuitView::create();
}
