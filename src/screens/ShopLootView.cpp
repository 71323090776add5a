#include "screens/ShopLootView.h"

ShopLootView* ShopLootView::create() {
    return engine::createWithInit<ShopLootView>();
}

ShopLootViewLoader* ShopLootViewLoader::loader() {
    auto* loader = new (std::nothrow) ShopLootViewLoader();
    if (loader) loader->autorelease();
    return loader;
}

ShopLootViewLoader::~ShopLootViewLoader() = default;

engine::Node* ShopLootViewLoader::createNode(engine::Node*, QORReader*) {
    return ShopLootView::create();
}
