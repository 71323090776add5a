#pragma once
// The loader of the engine's plain layer, and the base of application layer loaders.

#include "engine/ccb/NodeLoader.h"

namespace engine {
namespace ccb {

class LayerLoader : public NodeLoader {
public:
    static LayerLoader* create();

protected:
    Node* createNode(Node* parent, Reader* reader) override;
    // "isTouchEnabled" and "isAccelerometerEnabled" switch the layer's input; "isMouseEnabled"
    // and "isKeyboardEnabled" have no device here and are taken without effect.
    void onHandlePropTypeCheck(Node* node, Node* parent, const std::string& name, bool value,
                               Reader* reader) override;
};

} // namespace ccb
} // namespace engine
