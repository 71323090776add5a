#pragma once
// Sprites: "displayFrame" (SpriteFrame), "flip" (Flip), "blendFunc" (BlendFunc). A frame that
// did not resolve leaves the sprite as it was.

#include "engine/ccb/NodeLoader.h"

namespace engine {
namespace ccb {

class SpriteLoader : public NodeLoader {
public:
    static SpriteLoader* create();

protected:
    Node* createNode(Node* parent, Reader* reader) override;
    void onHandlePropTypeSpriteFrame(Node* node, Node* parent, const std::string& name, SpriteFrame* value,
                                     Reader* reader) override;
    void onHandlePropTypeFlip(Node* node, Node* parent, const std::string& name,
                              const std::pair<bool, bool>& value, Reader* reader) override;
    void onHandlePropTypeBlendFunc(Node* node, Node* parent, const std::string& name, const BlendFunc& value,
                                   Reader* reader) override;
};

} // namespace ccb
} // namespace engine
