#include "battle/GameQuitView.h"

GameQuitView* GameQuitView::create() {
    return engine::createWithInit<GameQuitView>();
}

QORControlHandler GameQuitView::onResolveQORCCControlSelector(engine::Ref* target, const char* selectorName) {
    return WqCoreLayer::onResolveQORCCControlSelector(target, selectorName);
}

void GameQuitView::onNodeLoaded(engine::Node* node, NodeLoader* nodeLoader) {
    WqCoreLayer::onNodeLoaded(node, nodeLoader);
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
