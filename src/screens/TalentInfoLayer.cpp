#include "screens/TalentInfoLayer.h"

TalentInfoLayer* TalentInfoLayer::create() {
    return engine::createWithInit<TalentInfoLayer>();
}

TalentInfoLayerLoader* TalentInfoLayerLoader::loader() {
    auto* loader = new (std::nothrow) TalentInfoLayerLoader();
    if (loader) loader->autorelease();
    return loader;
}

TalentInfoLayerLoader::~TalentInfoLayerLoader() = default;

engine::Node* TalentInfoLayerLoader::createNode(engine::Node*, QORReader*) {
    return TalentInfoLayer::create();
}
