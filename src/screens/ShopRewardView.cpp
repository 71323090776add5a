#include "screens/ShopRewardView.h"

ShopRewardView* ShopRewardView::create() {
    return engine::createWithInit<ShopRewardView>();
}

ShopRewardViewLoader* ShopRewardViewLoader::loader() {
    auto* loader = new (std::nothrow) ShopRewardViewLoader();
    if (loader) loader->autorelease();
    return loader;
}

ShopRewardViewLoader::~ShopRewardViewLoader() = default;

engine::Node* ShopRewardViewLoader::createNode(engine::Node*, QORReader*) {
    return ShopRewardView::create();
}
