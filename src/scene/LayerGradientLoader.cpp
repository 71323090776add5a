/*
 * Builds a gradient layer and routes its properties to the matching setters. Values arrive already
 * parsed, one call per property, and each handler tests the node's type and the exact name. What
 * it does not recognise goes to LayerLoader's handler with the arguments unchanged, so plain layer
 * and node properties keep working. The handlers keep no state between calls.
 */
#include "scene/LayerGradientLoader.h"

#include "engine/LayerGradient.h"
#include "scene/LoaderNames.h"

using engine::LayerGradient;
using engine::Node;

// Null when the allocation fails; otherwise autoreleased, so a caller that keeps the loader must
// retain it.
LayerGradientLoader* LayerGradientLoader::loader() {
    auto* loader = new (std::nothrow) LayerGradientLoader();
    if (loader) loader->autorelease();
    return loader;
}

LayerGradientLoader::~LayerGradientLoader() = default;

Node* LayerGradientLoader::createNode(Node*, QORReader*) {
    return LayerGradient::create();
}

void LayerGradientLoader::onHandlePropTypeColor3(Node* node, Node* parent, const char* propertyName,
                                                 const engine::Color3B& color, QORReader* reader) {
    auto* layer = dynamic_cast<LayerGradient*>(node);
    // Both names need the cast to have worked; "color", or a node of another type, falls through
    // to the base.
    if (layer && isPropertyName(propertyName, "startColor")) {
        layer->setStartColor(color);
    } else if (layer && isPropertyName(propertyName, "endColor")) {
        layer->setEndColor(color);
    } else {
        LayerLoader::onHandlePropTypeColor3(node, parent, propertyName, color, reader);
    }
}

void LayerGradientLoader::onHandlePropTypeByte(Node* node, Node* parent, const char* propertyName,
                                               unsigned char byte, QORReader* reader) {
    auto* layer = dynamic_cast<LayerGradient*>(node);
    // The two ends have opacities of their own; "opacity" for the whole node is left to the base
    // handler.
    if (layer && isPropertyName(propertyName, "startOpacity")) {
        layer->setStartOpacity(byte);
    } else if (layer && isPropertyName(propertyName, "endOpacity")) {
        layer->setEndOpacity(byte);
    } else {
        LayerLoader::onHandlePropTypeByte(node, parent, propertyName, byte, reader);
    }
}

void LayerGradientLoader::onHandlePropTypePoint(Node* node, Node* parent, const char* propertyName,
                                                const engine::Vec2& point, QORReader* reader) {
    auto* layer = dynamic_cast<LayerGradient*>(node);
    if (layer && isPropertyName(propertyName, "vector")) {
        // The vector is the raw pair from the file, with no scaling by resolution or container.
        layer->setVector(point);
        return;
    }
    LayerLoader::onHandlePropTypePoint(node, parent, propertyName, point, reader);
}

void LayerGradientLoader::onHandlePropTypeBlendFunc(Node* node, Node* parent, const char* propertyName,
                                                    const engine::BlendFunc& blendFunc, QORReader* reader) {
    auto* layer = dynamic_cast<LayerGradient*>(node);
    if (layer && isPropertyName(propertyName, "blendFunc")) {
        layer->setBlendFunc(blendFunc);
        return;
    }
    LayerLoader::onHandlePropTypeBlendFunc(node, parent, propertyName, blendFunc, reader);
}
