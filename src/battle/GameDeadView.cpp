#include "battle/GameDeadView.h"

#include "engine/Log.h"

GameDeadView* GameDeadView::create() {
    return engine::createWithInit<GameDeadView>();
}

QORControlHandler GameDeadView::onResolveQORCCControlSelector(engine::Ref* target, const char* selectorName) {
    return WqCoreLayer::onResolveQORCCControlSelector(target, selectorName);
}

void GameDeadView::onNodeLoaded(engine::Node* node, NodeLoader* nodeLoader) {
    WqCoreLayer::onNodeLoaded(node, nodeLoader);
}

void GameDeadView::show(int a, int b) {
    engine::log("GameDeadView::show %d %d", a, b);
}

GameDeadViewLoader* GameDeadViewLoader::loader() {
    auto* loader = new (std::nothrow) GameDeadViewLoader();
    if (loader) loader->autorelease();
    return loader;
}

GameDeadViewLoader::~GameDeadViewLoader() = default;

engine::Node* GameDeadViewLoader::createNode(engine::Node*, QORReader*) {
    return GameDeadView::create();
}
