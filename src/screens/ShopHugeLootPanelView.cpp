#include "screens/ShopHugeLootPanelView.h"

ShopHugeLootPanelView* ShopHugeLootPanelView::create() {
    return engine::createWithInit<ShopHugeLootPanelView>();
}

ShopHugeLootPanelViewLoader* ShopHugeLootPanelViewLoader::loader() {
    auto* loader = new (std::nothrow) ShopHugeLootPanelViewLoader();
    if (loader) loader->autorelease();
    return loader;
}

ShopHugeLootPanelViewLoader::~ShopHugeLootPanelViewLoader() = default;

engine::Node* ShopHugeLootPanelViewLoader::createNode(engine::Node*, QORReader*) {
    return ShopHugeLootPanelView::create();
}
