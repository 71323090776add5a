#pragma once
// Loads the game's forked particle node (its quad form), made empty and set up by the file's
// emitter settings. "displayFrame" gives the frame's part of its texture; "texture" names a
// picture, and one that resolves to a sprite frame is taken the same way as "displayFrame" (a
// loadable picture always becomes a frame, so without that the texture would be dropped).

#include "base/VktParticleSystemQuad.h"
#include "scene/ParticleQuadLoaderBase.h"

class VktParticleSystemQuadLoader : public ParticleQuadLoaderBase<VktParticleSystemQuad> {
public:
    static VktParticleSystemQuadLoader* loader();
    ~VktParticleSystemQuadLoader() override;

protected:
    engine::Node* createNode(engine::Node* parent, QORReader* reader) override;
    void onHandlePropTypeSpriteFrame(engine::Node* node, engine::Node* parent, const char* propertyName,
                                     engine::SpriteFrame* spriteFrame, QORReader* reader) override;
};
