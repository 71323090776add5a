#include "battle/GamePauseView.h"

GamePauseView* GamePauseView::create() {
    return engine::createWithInit<GamePauseView>();
}

QORControlHandler GamePauseView::onResolveQORCCControlSelector(engine::Ref* target,
                                                               const char* selectorName) {
    return WqCoreLayer::onResolveQORCCControlSelector(target, selectorName);
}

void GamePauseView::onNodeLoaded(engine::Node* node, NodeLoader* nodeLoader) {
    WqCoreLayer::onNodeLoaded(node, nodeLoader);
}

void GamePauseView::setLevel(int level) {
    _level = level;
}

GamePauseViewLoader* GamePauseViewLoader::loader() {
    auto* loader = new (std::nothrow) GamePauseViewLoader();
    if (loader) loader->autorelease();
    return loader;
}

GamePauseViewLoader::~GamePauseViewLoader() = default;

engine::Node* GamePauseViewLoader::createNode(engine::Node*, QORReader*) {
    return GamePauseView::create();
}
