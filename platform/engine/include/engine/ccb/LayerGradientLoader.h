#pragma once
// Gradient layers: "startColor", "endColor" (Color3), "startOpacity", "endOpacity" (Byte),
// "vector" (Point), "blendFunc" (BlendFunc), and the layer properties.

#include "engine/ccb/LayerLoader.h"

namespace engine {
namespace ccb {

class LayerGradientLoader : public LayerLoader {
public:
    static LayerGradientLoader* create();

protected:
    Node* createNode(Node* parent, Reader* reader) override;
    void onHandlePropTypeColor3(Node* node, Node* parent, const std::string& name, const Color3B& value,
                                Reader* reader) override;
    void onHandlePropTypeByte(Node* node, Node* parent, const std::string& name, uint8_t value,
                              Reader* reader) override;
    void onHandlePropTypePoint(Node* node, Node* parent, const std::string& name, const Vec2& value,
                               Reader* reader) override;
    void onHandlePropTypeBlendFunc(Node* node, Node* parent, const std::string& name, const BlendFunc& value,
                                   Reader* reader) override;
};

} // namespace ccb
} // namespace engine
