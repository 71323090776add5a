/*
 * Builds layers and applies their touch and accelerometer switches.
 */
#include "engine/ccb/LayerLoader.h"

#include "engine/Scene.h"

namespace engine {
namespace ccb {

LayerLoader* LayerLoader::create() {
    return createWithInit<LayerLoader>();
}

Node* LayerLoader::createNode(Node*, Reader*) {
    return Layer::create();
}

void LayerLoader::onHandlePropTypeCheck(Node* node, Node* parent, const std::string& name, bool value,
                                        Reader* reader) {
    // The cast is checked: on a node that is no Layer, both switches go to NodeLoader, which keeps
    // them as custom properties. The mouse and keyboard switches are dropped silently, and so
    // never become custom properties.
    auto* layer = dynamic_cast<Layer*>(node);
    if (layer && name == "isTouchEnabled")
        layer->setTouchEnabled(value);
    else if (layer && name == "isAccelerometerEnabled")
        layer->setAccelerometerEnabled(value);
    else if (name != "isMouseEnabled" && name != "isKeyboardEnabled")
        NodeLoader::onHandlePropTypeCheck(node, parent, name, value, reader);
}

} // namespace ccb
} // namespace engine
