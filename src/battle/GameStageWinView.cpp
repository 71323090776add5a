#include "battle/GameStageWinView.h"

GameStageWinView* GameStageWinView::create() {
    return engine::createWithInit<GameStageWinView>();
}

QORControlHandler GameStageWinView::onResolveQORCCControlSelector(engine::Ref* target,
                                                                  const char* selectorName) {
    return WqCoreLayer::onResolveQORCCControlSelector(target, selectorName);
}

void GameStageWinView::onNodeLoaded(engine::Node* node, NodeLoader* nodeLoader) {
    WqCoreLayer::onNodeLoaded(node, nodeLoader);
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
