#pragma once
// Loads the engine's quad particle system, made empty and set up by the file's emitter settings.
// "texture" names a picture: one that resolves to a sprite frame gives the frame's part of its
// texture, any other the whole texture.

#include "engine/ParticleSystemQuad.h"
#include "scene/ParticleQuadLoaderBase.h"

class ParticleSystemQuadLoader : public ParticleQuadLoaderBase<engine::ParticleSystemQuad> {
public:
    static ParticleSystemQuadLoader* loader();
    ~ParticleSystemQuadLoader() override;

protected:
    engine::Node* createNode(engine::Node* parent, QORReader* reader) override;
    void onHandlePropTypeSpriteFrame(engine::Node* node, engine::Node* parent, const char* propertyName,
                                     engine::SpriteFrame* spriteFrame, QORReader* reader) override;
};
