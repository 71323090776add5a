#include "screens/EquippedView.h"

EquippedView* EquippedView::create() {
    return engine::createWithInit<EquippedView>();
}

EquippedViewLoader* EquippedViewLoader::loader() {
    auto* loader = new (std::nothrow) EquippedViewLoader();
    if (loader) loader->autorelease();
    return loader;
}

EquippedViewLoader::~EquippedViewLoader() = default;

engine::Node* EquippedViewLoader::createNode(engine::Node*, QORReader*) {
    return EquippedView::create();
}
