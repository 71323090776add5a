#include "screens/ShopLootOpenView.h"

ShopLootOpenView* ShopLootOpenView::create() {
    return engine::createWithInit<ShopLootOpenView>();
}

ShopLootOpenViewLoader* ShopLootOpenViewLoader::loader() {
    auto* loader = new (std::nothrow) ShopLootOpenViewLoader();
    if (loader) loader->autorelease();
    return loader;
}

ShopLootOpenViewLoader::~ShopLootOpenViewLoader() = default;

engine::Node* ShopLootOpenViewLoader::createNode(engine::Node*, QORReader*) {
    return ShopLootOpenView::create();
}
