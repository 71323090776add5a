#include "screens/RarityInfoLayer.h"

RarityInfoLayer* RarityInfoLayer::create() {
    return engine::createWithInit<RarityInfoLayer>();
}

RarityInfoLayerLoader* RarityInfoLayerLoader::loader() {
    auto* loader = new (std::nothrow) RarityInfoLayerLoader();
    if (loader) loader->autorelease();
    return loader;
}

RarityInfoLayerLoader::~RarityInfoLayerLoader() = default;

engine::Node* RarityInfoLayerLoader::createNode(engine::Node*, QORReader*) {
    return RarityInfoLayer::create();
}

void RarityInfoLayer::setInfo(int itemRarity, int rowRarity, const std::string& text) {
    _info = text;
    _rowRarity = rowRarity;
    _itemRarity = itemRarity;
}
