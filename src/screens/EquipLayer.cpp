#include "screens/EquipLayer.h"

EquipLayer* EquipLayer::create() {
    return engine::createWithInit<EquipLayer>();
}

EquipLayerLoader* EquipLayerLoader::loader() {
    auto* loader = new (std::nothrow) EquipLayerLoader();
    if (loader) loader->autorelease();
    return loader;
}

EquipLayerLoader::~EquipLayerLoader() = default;

engine::Node* EquipLayerLoader::createNode(engine::Node*, QORReader*) {
    return EquipLayer::create();
}
