/*
 * Builds a plain layer and handles its on/off switches; other checks go to NodeLoader, which
 * applies its own flags and keeps unknown names as custom properties.
 */
#include "scene/LayerLoader.h"

#include <cstring>

#include "engine/Scene.h"

LayerLoader* LayerLoader::loader() {
    auto* loader = new (std::nothrow) LayerLoader();
    if (loader) loader->autorelease();
    return loader;
}

LayerLoader::~LayerLoader() = default;

engine::Node* LayerLoader::createNode(engine::Node*, QORReader*) {
    return engine::Layer::create();
}

void LayerLoader::onHandlePropTypeCheck(engine::Node* node, engine::Node* parent, const char* propertyName,
                                        bool check, QORReader* reader) {
    // The touch and accelerometer switches need a real layer: on another node they drop through to
    // NodeLoader. The mouse and keyboard names are swallowed for any node, so they do not end up
    // among the custom properties.
    auto* layer = dynamic_cast<engine::Layer*>(node);
    if (layer && std::strcmp(propertyName, "isTouchEnabled") == 0) {
        layer->setTouchEnabled(check);
    } else if (layer && std::strcmp(propertyName, "isAccelerometerEnabled") == 0) {
        layer->setAccelerometerEnabled(check);
    } else if (std::strcmp(propertyName, "isMouseEnabled") == 0 ||
               std::strcmp(propertyName, "isKeyboardEnabled") == 0) {
        // Desktop-only switches of the authoring tool: accepted, nothing to apply on a phone.
    } else {
        NodeLoader::onHandlePropTypeCheck(node, parent, propertyName, check, reader);
    }
}
