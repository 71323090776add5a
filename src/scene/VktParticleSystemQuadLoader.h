#pragma once
// Loads the game's forked particle node (its quad form), made empty and set up by the file's
// emitter settings. "displayFrame" gives the frame's part of its texture; "texture" names a
// picture, and one that resolves to a sprite frame is taken the same way as "displayFrame" (a
// loadable picture always becomes a frame, so without that the texture would be dropped).

#include "scene/NodeLoader.h"

class VktParticleSystemQuadLoader : public NodeLoader {
public:
    static VktParticleSystemQuadLoader* loader();
    ~VktParticleSystemQuadLoader() override;

protected:
    engine::Node* createNode(engine::Node* parent, QORReader* reader) override;
    void onHandlePropTypeIntegerLabeled(engine::Node* node, engine::Node* parent, const char* propertyName,
                                        int value, QORReader* reader) override;
    void onHandlePropTypePoint(engine::Node* node, engine::Node* parent, const char* propertyName,
                               const engine::Vec2& point, QORReader* reader) override;
    void onHandlePropTypeFloat(engine::Node* node, engine::Node* parent, const char* propertyName,
                               float value, QORReader* reader) override;
    void onHandlePropTypeInteger(engine::Node* node, engine::Node* parent, const char* propertyName,
                                 int value, QORReader* reader) override;
    void onHandlePropTypeFloatVar(engine::Node* node, engine::Node* parent, const char* propertyName,
                                  const FloatPair& floatVar, QORReader* reader) override;
    void onHandlePropTypeColor4FVar(engine::Node* node, engine::Node* parent, const char* propertyName,
                                    const Color4FPair& colors, QORReader* reader) override;
    void onHandlePropTypeCheck(engine::Node* node, engine::Node* parent, const char* propertyName, bool check,
                               QORReader* reader) override;
    void onHandlePropTypeBlendFunc(engine::Node* node, engine::Node* parent, const char* propertyName,
                                   const engine::BlendFunc& blendFunc, QORReader* reader) override;
    void onHandlePropTypeTexture(engine::Node* node, engine::Node* parent, const char* propertyName,
                                 engine::Texture2D* texture, QORReader* reader) override;
    void onHandlePropTypeSpriteFrame(engine::Node* node, engine::Node* parent, const char* propertyName,
                                     engine::SpriteFrame* spriteFrame, QORReader* reader) override;
};
