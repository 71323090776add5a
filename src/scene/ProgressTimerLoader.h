#pragma once
// Loads the engine's progress timer, made over an empty sprite: type (radial 0, bar 1), midpoint,
// bar change rate, percentage, the picture ("displayFrame") and opacity.

#include "scene/NodeLoader.h"

class ProgressTimerLoader : public NodeLoader {
public:
    static ProgressTimerLoader* loader();
    ~ProgressTimerLoader() override;

protected:
    engine::Node* createNode(engine::Node* parent, QORReader* reader) override;
    // Types other than the engine's two are ignored.
    void onHandlePropTypeIntegerLabeled(engine::Node* node, engine::Node* parent, const char* propertyName,
                                        int value, QORReader* reader) override;
    void onHandlePropTypePoint(engine::Node* node, engine::Node* parent, const char* propertyName,
                               const engine::Vec2& point, QORReader* reader) override;
    void onHandlePropTypeFloat(engine::Node* node, engine::Node* parent, const char* propertyName,
                               float value, QORReader* reader) override;
    // The timer shows a new sprite of the frame; no frame changes nothing.
    void onHandlePropTypeSpriteFrame(engine::Node* node, engine::Node* parent, const char* propertyName,
                                     engine::SpriteFrame* spriteFrame, QORReader* reader) override;
    void onHandlePropTypeByte(engine::Node* node, engine::Node* parent, const char* propertyName,
                              unsigned char byte, QORReader* reader) override;
};
