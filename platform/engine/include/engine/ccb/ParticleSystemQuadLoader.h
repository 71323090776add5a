#pragma once
// The engine's quad particle systems: "emitterMode" (0 gravity, 1 radius) and "positionType"
// (0 free, 1 relative, 2 grouped) (IntegerLabeled; other values are ignored), "posVar" and
// "gravity" (Point), "emissionRate" and "duration" (Float), "totalParticles" (Integer), the
// value-and-variance pairs "life", "startSize", "endSize", "startSpin", "endSpin", "angle",
// "speed", "tangentialAccel", "radialAccel", "startRadius", "endRadius", "rotatePerSecond"
// (FloatVar), "startColor" and "endColor" (Color4FVar), "emitFirstFrameEnabled" (Check),
// "blendFunc" (BlendFunc), and "texture" as a Texture or as a SpriteFrame (the frame's
// texture and rectangle).

#include "engine/ccb/NodeLoader.h"

namespace engine {
namespace ccb {

class ParticleSystemQuadLoader : public NodeLoader {
public:
    static ParticleSystemQuadLoader* create();

protected:
    Node* createNode(Node* parent, Reader* reader) override;
    void onHandlePropTypeIntegerLabeled(Node* node, Node* parent, const std::string& name, int value,
                                        Reader* reader) override;
    void onHandlePropTypePoint(Node* node, Node* parent, const std::string& name, const Vec2& value,
                               Reader* reader) override;
    void onHandlePropTypeFloat(Node* node, Node* parent, const std::string& name, float value,
                               Reader* reader) override;
    void onHandlePropTypeInteger(Node* node, Node* parent, const std::string& name, int value,
                                 Reader* reader) override;
    void onHandlePropTypeFloatVar(Node* node, Node* parent, const std::string& name, const Vec2& value,
                                  Reader* reader) override;
    void onHandlePropTypeColor4FVar(Node* node, Node* parent, const std::string& name,
                                    const std::pair<Color4F, Color4F>& value, Reader* reader) override;
    void onHandlePropTypeCheck(Node* node, Node* parent, const std::string& name, bool value,
                               Reader* reader) override;
    void onHandlePropTypeBlendFunc(Node* node, Node* parent, const std::string& name, const BlendFunc& value,
                                   Reader* reader) override;
    void onHandlePropTypeTexture(Node* node, Node* parent, const std::string& name, Texture2D* value,
                                 Reader* reader) override;
    void onHandlePropTypeSpriteFrame(Node* node, Node* parent, const std::string& name, SpriteFrame* value,
                                     Reader* reader) override;
};

} // namespace ccb
} // namespace engine
