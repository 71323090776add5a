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
    static const char* const kInputSwitches[] = {"isTouchEnabled", "isAccelerometerEnabled", "isMouseEnabled",
                                                 "isKeyboardEnabled"};
    for (const char* accepted : kInputSwitches)
        if (name == accepted) return;
    NodeLoader::onHandlePropTypeCheck(node, parent, name, value, reader);
}

} // namespace ccb
} // namespace engine
