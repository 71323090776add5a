#include "screens/GoodsResView.h"

GoodsResView* GoodsResView::create() {
    return engine::createWithInit<GoodsResView>();
}

GoodsResViewLoader* GoodsResViewLoader::loader() {
    auto* loader = new (std::nothrow) GoodsResViewLoader();
    if (loader) loader->autorelease();
    return loader;
}

GoodsResViewLoader::~GoodsResViewLoader() = default;

engine::Node* GoodsResViewLoader::createNode(engine::Node*, QORReader*) {
    return GoodsResView::create();
}
