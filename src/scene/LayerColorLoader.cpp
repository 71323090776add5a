/*
 * Builds a colour layer and takes the blend function for it; other properties, and nodes that are
 * no LayerColor, go on to LayerLoader.
 */
#include "scene/LayerColorLoader.h"

#include "engine/LayerColor.h"
#include "scene/LoaderNames.h"

LayerColorLoader* LayerColorLoader::loader() {
    auto* loader = new (std::nothrow) LayerColorLoader();
    if (loader) loader->autorelease();
    return loader;
}

LayerColorLoader::~LayerColorLoader() = default;

engine::Node* LayerColorLoader::createNode(engine::Node*, QORReader*) {
    return engine::LayerColor::create();
}

void LayerColorLoader::onHandlePropTypeBlendFunc(engine::Node* node, engine::Node* parent,
                                                 const char* propertyName, const engine::BlendFunc& blendFunc,
                                                 QORReader* reader) {
    // A failed cast leaves layer null and skips the name test, so a node of another type still
    // reaches the base handler.
    auto* layer = dynamic_cast<engine::LayerColor*>(node);
    if (layer && isPropertyName(propertyName, "blendFunc")) {
        layer->setBlendFunc(blendFunc);
        return;
    }
    LayerLoader::onHandlePropTypeBlendFunc(node, parent, propertyName, blendFunc, reader);
}
