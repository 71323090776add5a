#pragma once
// Colour layers: the layer properties, "color" and "opacity" of any node, and "blendFunc".

#include "engine/ccb/LayerLoader.h"

namespace engine {
namespace ccb {

class LayerColorLoader : public LayerLoader {
public:
    static LayerColorLoader* create();

protected:
    Node* createNode(Node* parent, Reader* reader) override;
    void onHandlePropTypeBlendFunc(Node* node, Node* parent, const std::string& name, const BlendFunc& value,
                                   Reader* reader) override;
};

} // namespace ccb
} // namespace engine
