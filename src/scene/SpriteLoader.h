#pragma once
// Loads the engine's sprite: its frame ("displayFrame", also as a texture name that resolves to
// a frame), flips and blend function.

#include "scene/NodeLoader.h"

class SpriteLoader : public NodeLoader {
public:
    static SpriteLoader* loader();
    ~SpriteLoader() override;

protected:
    engine::Node* createNode(engine::Node* parent, QORReader* reader) override;
    // No frame leaves the sprite's picture as it was.
    void onHandlePropTypeSpriteFrame(engine::Node* node, engine::Node* parent, const char* propertyName,
                                     engine::SpriteFrame* spriteFrame, QORReader* reader) override;
    void onHandlePropTypeFlip(engine::Node* node, engine::Node* parent, const char* propertyName,
                              const FlagPair& flip, QORReader* reader) override;
    void onHandlePropTypeBlendFunc(engine::Node* node, engine::Node* parent, const char* propertyName,
                                   const engine::BlendFunc& blendFunc, QORReader* reader) override;
};
