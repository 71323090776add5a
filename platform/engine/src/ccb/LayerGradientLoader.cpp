/*
 * Builds gradient layers and applies the two end colours, the two end opacities, the direction
 * vector and the blend function. Names not known here go on to LayerLoader, so the plain node
 * properties keep working.
 */
#include "engine/ccb/LayerGradientLoader.h"

#include "engine/LayerGradient.h"

namespace engine {
namespace ccb {

LayerGradientLoader* LayerGradientLoader::create() {
    return createWithInit<LayerGradientLoader>();
}

Node* LayerGradientLoader::createNode(Node*, Reader*) {
    return LayerGradient::create();
}

void LayerGradientLoader::onHandlePropTypeColor3(Node* node, Node* parent, const std::string& name,
                                                 const Color3B& value, Reader* reader) {
    // The cast relies on createNode having made the node; a derived loader must also create a
    // LayerGradient.
    auto* layer = static_cast<LayerGradient*>(node);
    // A plain "color" is not taken here: it falls through to the base handler, which sets the
    // node's own colour.
    if (name == "startColor")
        layer->setStartColor(value);
    else if (name == "endColor")
        layer->setEndColor(value);
    else
        LayerLoader::onHandlePropTypeColor3(node, parent, name, value, reader);
}

void LayerGradientLoader::onHandlePropTypeByte(Node* node, Node* parent, const std::string& name,
                                               uint8_t value, Reader* reader) {
    auto* layer = static_cast<LayerGradient*>(node);
    // In the same way, "opacity" reaches the base handler, while these two names set one end of
    // the gradient each.
    if (name == "startOpacity")
        layer->setStartOpacity(value);
    else if (name == "endOpacity")
        layer->setEndOpacity(value);
    else
        LayerLoader::onHandlePropTypeByte(node, parent, name, value, reader);
}

void LayerGradientLoader::onHandlePropTypePoint(Node* node, Node* parent, const std::string& name,
                                                const Vec2& value, Reader* reader) {
    // Other points, such as "anchorPoint", are left to the base.
    if (name != "vector") return LayerLoader::onHandlePropTypePoint(node, parent, name, value, reader);
    static_cast<LayerGradient*>(node)->setVector(value);
}

void LayerGradientLoader::onHandlePropTypeBlendFunc(Node* node, Node* parent, const std::string& name,
                                                    const BlendFunc& value, Reader* reader) {
    if (name != "blendFunc") return LayerLoader::onHandlePropTypeBlendFunc(node, parent, name, value, reader);
    static_cast<LayerGradient*>(node)->setBlendFunc(value);
}

} // namespace ccb
} // namespace engine
