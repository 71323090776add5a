#pragma once
// The drawable particle system: one textured quad per live particle, drawn as one quad command
// (nothing while no particle lives). The texture may be a sprite frame's rectangle, rotated or
// trimmed in its sheet: the quad keeps the untrimmed size and places the trimmed picture at its
// offset (ParticleEmitter::quadFrameFor has the rules). Each vertex colour is the particle's
// colour tinted by the node's displayed colour and opacity, so cascading reaches particles.

#include <string>
#include <vector>

#include "engine/ParticleSystem.h"
#include "engine/QuadCommand.h"
#include "engine/RenderTypes.h"

namespace engine {

class SpriteFrame;

class ParticleSystemQuad : public ParticleSystem {
public:
    static ParticleSystemQuad* create(); // empty, 150 particles
    static ParticleSystemQuad* create(const std::string& plistFile);
    static ParticleSystemQuad* createWithTotalParticles(int numberOfParticles);

    bool initWithTotalParticles(int numberOfParticles) override;
    std::string getDescription() const override { return "ParticleSystemQuad"; }

    // Past the capacity the store and the quads grow; then the emission rate becomes total / life
    // (unless BuildSwitches::isParticleKeepEmissionRate) and the system restarts.
    void setTotalParticles(int totalParticles) override;

    // The whole texture.
    void setTexture(Texture2D* texture) override;
    // A rectangle of the texture; the texture is replaced only when its id differs.
    void setTextureWithRect(Texture2D* texture, const Rect& rect, bool rotated, const Vec2& offset,
                            const Size& untrimmedSize);
    void setTextureWithRect(Texture2D* texture, const Rect& rect) {
        setTextureWithRect(texture, rect, false, Vec2::ZERO, rect.size);
    }
    void setDisplayFrame(SpriteFrame* frame) override;

    // One quad per allocated particle; the first getParticleCount() are drawn.
    std::vector<V3F_C4B_T2F_Quad>& getQuads() { return _quads; }
    // Top-left, bottom-left, top-right, bottom-right.
    const Tex2F* getCornerTexCoords() const { return _frame.cornerTexCoords; }
    // Left, right, bottom, top.
    const float* getCornerFactors() const { return _frame.cornerFactors; }

    void updateParticleQuads() override;
    void draw(Renderer* renderer, const Mat4& transform, uint32_t flags) override;

protected:
    void initTexCoordsWithRect(const Rect& rect, bool rotated, const Vec2& offset, const Size& untrimmedSize);

    std::vector<V3F_C4B_T2F_Quad> _quads;
    QuadFrame _frame;
    QuadCommand _command;
};

} // namespace engine
