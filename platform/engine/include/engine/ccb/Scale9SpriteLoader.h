#pragma once
// Nine-slice sprites: "spriteFrame" (SpriteFrame), "preferedSize" (Size, so spelled in the
// files; "contentSize" is ignored, the preferred size sizes the sprite), "insetLeft",
// "insetTop", "insetRight", "insetBottom" (Float), "blendFunc" (BlendFunc). The sprite is made
// with its anchor at (0, 0).

#include "engine/ccb/NodeLoader.h"

namespace engine {
namespace ccb {

class Scale9SpriteLoader : public NodeLoader {
public:
    static Scale9SpriteLoader* create();

protected:
    Node* createNode(Node* parent, Reader* reader) override;
    void onHandlePropTypeSpriteFrame(Node* node, Node* parent, const std::string& name, SpriteFrame* value,
                                     Reader* reader) override;
    void onHandlePropTypeSize(Node* node, Node* parent, const std::string& name, const Size& value,
                              Reader* reader) override;
    void onHandlePropTypeFloat(Node* node, Node* parent, const std::string& name, float value,
                               Reader* reader) override;
    void onHandlePropTypeBlendFunc(Node* node, Node* parent, const std::string& name, const BlendFunc& value,
                                   Reader* reader) override;
};

} // namespace ccb
} // namespace engine
