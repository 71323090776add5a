#include "screens/ShopLootPanelView.h"

ShopLootPanelView* ShopLootPanelView::create() {
    return engine::createWithInit<ShopLootPanelView>();
}

ShopLootPanelViewLoader* ShopLootPanelViewLoader::loader() {
    auto* loader = new (std::nothrow) ShopLootPanelViewLoader();
    if (loader) loader->autorelease();
    return loader;
}

ShopLootPanelViewLoader::~ShopLootPanelViewLoader() = default;

engine::Node* ShopLootPanelViewLoader::createNode(engine::Node*, QORReader*) {
    return ShopLootPanelView::create();
}
