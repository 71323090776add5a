#include "screens/LootView.h"

LootView* LootView::create() {
    return engine::createWithInit<LootView>();
}

LootViewLoader* LootViewLoader::loader() {
    auto* loader = new (std::nothrow) LootViewLoader();
    if (loader) loader->autorelease();
    return loader;
}

LootViewLoader::~LootViewLoader() = default;

engine::Node* LootViewLoader::createNode(engine::Node*, QORReader*) {
    return LootView::create();
}
