#pragma once
// Loads the game's forked particle node (its quad form) from ".ccbi" files, made empty and set
// up by the file's emitter settings: "emitterMode" and "positionType" (IntegerLabeled),
// "posVar" and "gravity" (Point), "emissionRate" and "duration" (Float), "totalParticles"
// (Integer), the value-and-variance pairs (FloatVar), "startColor" and "endColor"
// (Color4FVar), "emitFirstFrameEnabled" (Check), "blendFunc" (BlendFunc), "texture" (Texture)
// and "displayFrame" (SpriteFrame: the frame's part of its texture, rotated and trimmed as in
// its sheet). No build switch is involved.

#include "engine/ccb/NodeLoader.h"

namespace ccbi {

class VktParticleSystemQuadLoader : public engine::ccb::NodeLoader {
public:
    // Downloaded files are not trusted with the size of the particle pool.
    static constexpr int kMaxParticles = 10000;

    static VktParticleSystemQuadLoader* create();

protected:
    engine::Node* createNode(engine::Node* parent, engine::ccb::Reader* reader) override;
    void onHandlePropTypeIntegerLabeled(engine::Node* node, engine::Node* parent, const std::string& name,
                                        int value, engine::ccb::Reader* reader) override;
    void onHandlePropTypePoint(engine::Node* node, engine::Node* parent, const std::string& name,
                               const engine::Vec2& value, engine::ccb::Reader* reader) override;
    void onHandlePropTypeFloat(engine::Node* node, engine::Node* parent, const std::string& name, float value,
                               engine::ccb::Reader* reader) override;
    void onHandlePropTypeInteger(engine::Node* node, engine::Node* parent, const std::string& name, int value,
                                 engine::ccb::Reader* reader) override;
    void onHandlePropTypeFloatVar(engine::Node* node, engine::Node* parent, const std::string& name,
                                  const engine::Vec2& value, engine::ccb::Reader* reader) override;
    void onHandlePropTypeColor4FVar(engine::Node* node, engine::Node* parent, const std::string& name,
                                    const std::pair<engine::Color4F, engine::Color4F>& value,
                                    engine::ccb::Reader* reader) override;
    void onHandlePropTypeCheck(engine::Node* node, engine::Node* parent, const std::string& name, bool value,
                               engine::ccb::Reader* reader) override;
    void onHandlePropTypeBlendFunc(engine::Node* node, engine::Node* parent, const std::string& name,
                                   const engine::BlendFunc& value, engine::ccb::Reader* reader) override;
    void onHandlePropTypeTexture(engine::Node* node, engine::Node* parent, const std::string& name,
                                 engine::Texture2D* value, engine::ccb::Reader* reader) override;
    void onHandlePropTypeSpriteFrame(engine::Node* node, engine::Node* parent, const std::string& name,
                                     engine::SpriteFrame* value, engine::ccb::Reader* reader) override;
};

} // namespace ccbi
