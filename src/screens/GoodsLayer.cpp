#include "screens/GoodsLayer.h"

GoodsLayer* GoodsLayer::create() {
    return engine::createWithInit<GoodsLayer>();
}

GoodsLayerLoader* GoodsLayerLoader::loader() {
    auto* loader = new (std::nothrow) GoodsLayerLoader();
    if (loader) loader->autorelease();
    return loader;
}

GoodsLayerLoader::~GoodsLayerLoader() = default;

engine::Node* GoodsLayerLoader::createNode(engine::Node*, QORReader*) {
    return GoodsLayer::create();
}
