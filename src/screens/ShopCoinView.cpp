#include "screens/ShopCoinView.h"

ShopCoinView* ShopCoinView::create() {
    return engine::createWithInit<ShopCoinView>();
}

ShopCoinViewLoader* ShopCoinViewLoader::loader() {
    auto* loader = new (std::nothrow) ShopCoinViewLoader();
    if (loader) loader->autorelease();
    return loader;
}

ShopCoinViewLoader::~ShopCoinViewLoader() = default;

engine::Node* ShopCoinViewLoader::createNode(engine::Node*, QORReader*) {
    return ShopCoinView::create();
}
