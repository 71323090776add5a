/*
 * Builds colour layers and applies their blend function, leaving other properties to the layer and
 * node loaders.
 */
#include "engine/ccb/LayerColorLoader.h"

#include "engine/LayerColor.h"

namespace engine {
namespace ccb {

LayerColorLoader* LayerColorLoader::create() {
    return createWithInit<LayerColorLoader>();
}

Node* LayerColorLoader::createNode(Node*, Reader*) {
    return LayerColor::create();
}

void LayerColorLoader::onHandlePropTypeBlendFunc(Node* node, Node* parent, const std::string& name,
                                                 const BlendFunc& value, Reader* reader) {
    // Goes to LayerLoader rather than straight to NodeLoader, so that anything the layer level
    // handles is not skipped.
    if (name != "blendFunc") return LayerLoader::onHandlePropTypeBlendFunc(node, parent, name, value, reader);
    static_cast<LayerColor*>(node)->setBlendFunc(value);
}

} // namespace ccb
} // namespace engine
