#pragma once
// The drawable particle system: one textured quad per live particle, drawn as one quad command
// (nothing while no particle lives). The texture may be a sprite frame's rectangle, rotated or
// trimmed in its sheet; its corner texture coordinates and corner factors are kept for building
// the quads:
//   rectangle in pixels (content scale 1), w, h = texture size in pixels (the rectangle's size
//   without a texture); uL = x / w, vT = y / h; uR = uL + width / w and vB = vT + height / h, with
//   width and height exchanged when rotated. Corners top-left, bottom-left, top-right,
//   bottom-right: not rotated (uL, vT) (uL, vB) (uR, vT) (uR, vB); rotated (uR, vT) (uL, vT)
//   (uR, vB) (uL, vB).
//   Corner factors with the rectangle fw × fh, offset (ox, oy) and untrimmed size uw × uh:
//   left (fw/2 − ox)·2/uw, right (fw/2 + ox)·2/uw, bottom (fh/2 − oy)·2/uh, top (fh/2 + oy)·2/uh.

#include <vector>

#include "engine/ParticleSystem.h"
#include "engine/QuadCommand.h"
#include "engine/RenderTypes.h"

namespace engine {

class SpriteFrame;

class ParticleSystemQuad : public ParticleSystem {
public:
    static ParticleSystemQuad* create(); // empty, 150 particles
    static ParticleSystemQuad* createWithTotalParticles(int numberOfParticles);

    bool initWithTotalParticles(int numberOfParticles) override;
    std::string getDescription() const override { return "ParticleSystemQuad"; }

    // Grows the quads when the count passes the capacity; then the system restarts.
    void setTotalParticles(int totalParticles) override;

    // The whole texture.
    void setTexture(Texture2D* texture) override;
    // A rectangle of the texture; the texture is replaced only when its id differs.
    void setTextureWithRect(Texture2D* texture, const Rect& rect, bool rotated, const Vec2& offset,
                            const Size& untrimmedSize);
    void setTextureWithRect(Texture2D* texture, const Rect& rect) {
        setTextureWithRect(texture, rect, false, Vec2::ZERO, rect.size);
    }
    void setDisplayFrame(SpriteFrame* frame);

    // One quad per allocated particle; the first getParticleCount() are drawn.
    std::vector<V3F_C4B_T2F_Quad>& getQuads() { return _quads; }
    // Top-left, bottom-left, top-right, bottom-right.
    const Tex2F* getCornerTexCoords() const { return _cornerTexCoords; }
    // Left, right, bottom, top.
    const float* getCornerFactors() const { return _cornerFactors; }

    void draw(Renderer* renderer, const Mat4& transform, uint32_t flags) override;

protected:
    void initTexCoordsWithRect(const Rect& rect, bool rotated, const Vec2& offset, const Size& untrimmedSize);

    std::vector<V3F_C4B_T2F_Quad> _quads;
    Tex2F _cornerTexCoords[4];
    float _cornerFactors[4] = {1, 1, 1, 1};
    QuadCommand _command;
};

} // namespace engine
