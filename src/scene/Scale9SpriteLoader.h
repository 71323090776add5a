#pragma once
// Loads the engine's nine-slice sprite: frame, preferred size and cap insets. The sprite is
// sized by "preferedSize" (the authoring tool's spelling); its "contentSize" is ignored, and the
// anchor starts at (0, 0).

#include "scene/NodeLoader.h"

class Scale9SpriteLoader : public NodeLoader {
public:
    static Scale9SpriteLoader* loader();
    ~Scale9SpriteLoader() override;

protected:
    engine::Node* createNode(engine::Node* parent, QORReader* reader) override;
    void onHandlePropTypeSpriteFrame(engine::Node* node, engine::Node* parent, const char* propertyName,
                                     engine::SpriteFrame* spriteFrame, QORReader* reader) override;
    void onHandlePropTypeBlendFunc(engine::Node* node, engine::Node* parent, const char* propertyName,
                                   const engine::BlendFunc& blendFunc, QORReader* reader) override;
    void onHandlePropTypeSize(engine::Node* node, engine::Node* parent, const char* propertyName,
                              const engine::Size& size, QORReader* reader) override;
    void onHandlePropTypeFloat(engine::Node* node, engine::Node* parent, const char* propertyName,
                               float value, QORReader* reader) override;
};
