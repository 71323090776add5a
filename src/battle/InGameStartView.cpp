#include "battle/InGameStartView.h"

InGameStartView* InGameStartView::create() {
    return engine::createWithInit<InGameStartView>();
}

QORControlHandler InGameStartView::onResolveQORCCControlSelector(engine::Ref* target,
                                                                 const char* selectorName) {
    return WqCoreLayer::onResolveQORCCControlSelector(target, selectorName);
}

void InGameStartView::onNodeLoaded(engine::Node* node, NodeLoader* nodeLoader) {
    WqCoreLayer::onNodeLoaded(node, nodeLoader);
}

InGameStartViewLoader* InGameStartViewLoader::loader() {
    auto* loader = new (std::nothrow) InGameStartViewLoader();
    if (loader) loader->autorelease();
    return loader;
}

InGameStartViewLoader::~InGameStartViewLoader() = default;

engine::Node* InGameStartViewLoader::createNode(engine::Node*, QORReader*) {
    return InGameStartView::create();
}
