#include "screens/DesignLayer.h"

DesignLayer* DesignLayer::create() {
    return engine::createWithInit<DesignLayer>();
}

DesignLayerLoader* DesignLayerLoader::loader() {
    auto* loader = new (std::nothrow) DesignLayerLoader();
    if (loader) loader->autorelease();
    return loader;
}

DesignLayerLoader::~DesignLayerLoader() = default;

engine::Node* DesignLayerLoader::createNode(engine::Node*, QORReader*) {
    return DesignLayer::create();
}
