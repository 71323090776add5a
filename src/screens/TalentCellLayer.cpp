#include "screens/TalentCellLayer.h"

TalentCellLayer* TalentCellLayer::create() {
    return engine::createWithInit<TalentCellLayer>();
}

TalentCellLayerLoader* TalentCellLayerLoader::loader() {
    auto* loader = new (std::nothrow) TalentCellLayerLoader();
    if (loader) loader->autorelease();
    return loader;
}

TalentCellLayerLoader::~TalentCellLayerLoader() = default;

engine::Node* TalentCellLayerLoader::createNode(engine::Node*, QORReader*) {
    return TalentCellLayer::create();
}
