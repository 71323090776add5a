#include "screens/ShopCoinPanelView.h"

ShopCoinPanelView* ShopCoinPanelView::create() {
    return engine::createWithInit<ShopCoinPanelView>();
}

ShopCoinPanelViewLoader* ShopCoinPanelViewLoader::loader() {
    auto* loader = new (std::nothrow) ShopCoinPanelViewLoader();
    if (loader) loader->autorelease();
    return loader;
}

ShopCoinPanelViewLoader::~ShopCoinPanelViewLoader() = default;

engine::Node* ShopCoinPanelViewLoader::createNode(engine::Node*, QORReader*) {
    return ShopCoinPanelView::create();
}
