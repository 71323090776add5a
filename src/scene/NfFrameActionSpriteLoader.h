#pragma once
// Loads NfFrameActionSprite: the sprite properties, then the frame-name prefix and frame index.
// Properties apply in file order, so an index before the prefix looks its frame up without it.

#include "scene/SpriteLoader.h"

class NfFrameActionSpriteLoader : public SpriteLoader {
public:
    static NfFrameActionSpriteLoader* loader();
    ~NfFrameActionSpriteLoader() override;

protected:
    engine::Node* createNode(engine::Node* parent, QORReader* reader) override;
    void onHandlePropTypeByte(engine::Node* node, engine::Node* parent, const char* propertyName,
                              unsigned char byte, QORReader* reader) override;
    void onHandlePropTypeString(engine::Node* node, engine::Node* parent, const char* propertyName,
                                const char* string, QORReader* reader) override;
};
