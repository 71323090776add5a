#include "battle/GameWinView.h"

#include "engine/Log.h"

GameWinView* GameWinView::create() {
    return engine::createWithInit<GameWinView>();
}

QORControlHandler GameWinView::onResolveQORCCControlSelector(engine::Ref* target, const char* selectorName) {
    return WqCoreLayer::onResolveQORCCControlSelector(target, selectorName);
}

void GameWinView::onNodeLoaded(engine::Node* node, NodeLoader* nodeLoader) {
    WqCoreLayer::onNodeLoaded(node, nodeLoader);
}

void GameWinView::showWin(int a, int b, int c, int d, int e, int f, int g, int h) {
    engine::log("GameWinView::showWin %d %d %d %d %d %d %d %d", a, b, c, d, e, f, g, h);
}

void GameWinView::setDesignInfo(int a, int b, int c, int d, int e, int f) {
    engine::log("GameWinView::setDesignInfo %d %d %d %d %d %d", a, b, c, d, e, f);
}

GameWinViewLoader* GameWinViewLoader::loader() {
    auto* loader = new (std::nothrow) GameWinViewLoader();
    if (loader) loader->autorelease();
    return loader;
}

GameWinViewLoader::~GameWinViewLoader() = default;

engine::Node* GameWinViewLoader::createNode(engine::Node*, QORReader*) {
    return GameWinView::create();
}
