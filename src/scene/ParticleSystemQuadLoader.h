#pragma once
// Loads the engine's quad particle system, made empty and set up by the file's emitter settings.
// "texture" names a picture: one that resolves to a sprite frame gives the frame's part of its
// texture, any other the whole texture.

#include "scene/NodeLoader.h"

class ParticleSystemQuadLoader : public NodeLoader {
public:
    static ParticleSystemQuadLoader* loader();
    ~ParticleSystemQuadLoader() override;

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
