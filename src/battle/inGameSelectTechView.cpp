#include "battle/inGameSelectTechView.h"

inGameSelectTechView* inGameSelectTechView::create() {
    return engine::createWithInit<inGameSelectTechView>();
}

QORControlHandler inGameSelectTechView::onResolveQORCCControlSelector(engine::Ref* target,
                                                                      const char* selectorName) {
    return WqCoreLayer::onResolveQORCCControlSelector(target, selectorName);
}

void inGameSelectTechView::onNodeLoaded(engine::Node* node, NodeLoader* nodeLoader) {
    WqCoreLayer::onNodeLoaded(node, nodeLoader);
}

inGameSelectTechViewLoader* inGameSelectTechViewLoader::loader() {
    auto* loader = new (std::nothrow) inGameSelectTechViewLoader();
    if (loader) loader->autorelease();
    return loader;
}

inGameSelectTechViewLoader::~inGameSelectTechViewLoader() = default;

engine::Node* inGameSelectTechViewLoader::createNode(engine::Node*, QORReader*) {
    return inGameSelectTechView::create();
}
