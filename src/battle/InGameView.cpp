#include "battle/InGameView.h"

InGameView* InGameView::create() {
    return engine::createWithInit<InGameView>();
}

QORControlHandler InGameView::onResolveQORCCControlSelector(engine::Ref* target, const char* selectorName) {
    return WqCoreLayer::onResolveQORCCControlSelector(target, selectorName);
}

void InGameView::onNodeLoaded(engine::Node* node, NodeLoader* nodeLoader) {
    WqCoreLayer::onNodeLoaded(node, nodeLoader);
}

InGameViewLoader* InGameViewLoader::loader() {
    auto* loader = new (std::nothrow) InGameViewLoader();
    if (loader) loader->autorelease();
    return loader;
}

InGameViewLoader::~InGameViewLoader() = default;

engine::Node* InGameViewLoader::createNode(engine::Node*, QORReader*) {
    return InGameView::create();
}
