#pragma once
// The engine's quad particle loader as the game's build changes it:
// - after a Texture property (of any name), the position type becomes grouped when
//   EngineConfig::isSceneParticlePositionTypeSettable;
// - the SpriteFrame property that gives the texture with the frame's rectangle, rotation,
//   offset and untrimmed size is "displayFrame" when EngineConfig::isSceneParticleUseTexturePlist,
//   "texture" otherwise; a sprite frame of another name gets the plain node handling; after any
//   sprite frame the position type becomes grouped when
//   EngineConfig::isParticlePositionTypeGroupWhenSetTexture.

#include "engine/ccb/ParticleSystemQuadLoader.h"

namespace ccbi {

class SceneParticleSystemQuadLoader : public engine::ccb::ParticleSystemQuadLoader {
public:
    static SceneParticleSystemQuadLoader* create();

protected:
    void onHandlePropTypeTexture(engine::Node* node, engine::Node* parent, const std::string& name,
                                 engine::Texture2D* value, engine::ccb::Reader* reader) override;
    void onHandlePropTypeSpriteFrame(engine::Node* node, engine::Node* parent, const std::string& name,
                                     engine::SpriteFrame* value, engine::ccb::Reader* reader) override;
};

} // namespace ccbi
