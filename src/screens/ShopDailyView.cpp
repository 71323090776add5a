#include "screens/ShopDailyView.h"

ShopDailyView* ShopDailyView::create() {
    return engine::createWithInit<ShopDailyView>();
}

ShopDailyViewLoader* ShopDailyViewLoader::loader() {
    auto* loader = new (std::nothrow) ShopDailyViewLoader();
    if (loader) loader->autorelease();
    return loader;
}

ShopDailyViewLoader::~ShopDailyViewLoader() = default;

engine::Node* ShopDailyViewLoader::createNode(engine::Node*, QORReader*) {
    return ShopDailyView::create();
}
