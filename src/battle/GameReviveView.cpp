#include "battle/GameReviveView.h"

#include "engine/Log.h"

GameReviveView* GameReviveView::create() {
    return engine::createWithInit<GameReviveView>();
}

QORControlHandler GameReviveView::onResolveQORCCControlSelector(engine::Ref* target,
                                                                const char* selectorName) {
    return WqCoreLayer::onResolveQORCCControlSelector(target, selectorName);
}

void GameReviveView::onNodeLoaded(engine::Node* node, NodeLoader* nodeLoader) {
    WqCoreLayer::onNodeLoaded(node, nodeLoader);
}

void GameReviveView::show(int a, int b) {
    engine::log("GameReviveView::show %d %d", a, b);
    _offerNum = a;
    _coins = b;
}

GameReviveViewLoader* GameReviveViewLoader::loader() {
    auto* loader = new (std::nothrow) GameReviveViewLoader();
    if (loader) loader->autorelease();
    return loader;
}

GameReviveViewLoader::~GameReviveViewLoader() = default;

engine::Node* GameReviveViewLoader::createNode(engine::Node*, QORReader*) {
    return GameReviveView::create();
}
