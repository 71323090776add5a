#include "screens/DebugView.h"

DebugView* DebugView::create() {
    return engine::createWithInit<DebugView>();
}

DebugViewLoader* DebugViewLoader::loader() {
    auto* loader = new (std::nothrow) DebugViewLoader();
    if (loader) loader->autorelease();
    return loader;
}

DebugViewLoader::~DebugViewLoader() = default;

engine::Node* DebugViewLoader::createNode(engine::Node*, QORReader*) {
    return DebugView::create();
}
