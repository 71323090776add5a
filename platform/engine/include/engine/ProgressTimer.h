#pragma once
// Shows part of an inner sprite (retained, not a child): a radial sweep or a bar.
//
// Both work in the sprite's unit square (0..1 across its quad, y up); points map to positions
// and texture coordinates by bilinear interpolation of the sprite's quad, so rotated, trimmed
// and flipped frames stay right. The colour is the sprite's quad colour. Percentage p is
// clamped to 0..100; nothing is drawn at 0 or without a sprite texture.
//
// Radial: from the midpoint, starting straight up (at (midpoint.x, 1)), sweeping p% of a full
// turn clockwise (counterclockwise when reversed); recorded as a triangle fan turned into
// triangles: midpoint, start, the corners passed, the point where the sweep meets the edge.
// Bar: along each axis the shown extent is (1 - rate) + p/100 × rate, centred on the midpoint and
// pushed back inside 0..1 (rate (1, 0) with midpoint (0, y) fills from the left); reversed, the
// bar fills from the mirrored midpoint (1 - x, 1 - y). Recorded as one quad of two triangles.
//
// The node's opacity and colour also go to the inner sprite, and the parent's opacity reaches
// the sprite through updateDisplayedOpacity, so cascading fades the picture.

#include <vector>

#include "engine/Node.h"
#include "engine/RenderTypes.h"
#include "engine/TrianglesCommand.h"

namespace engine {

class Sprite;
class SpriteFrame;

class ProgressTimer : public Node {
public:
    enum class Type { RADIAL, BAR };

    static ProgressTimer* create(Sprite* sprite); // the sprite may be none
    ~ProgressTimer() override;
    bool initWithSprite(Sprite* sprite);
    std::string getDescription() const override { return "ProgressTimer"; }

    Type getType() const { return _type; }
    void setType(Type type) { _type = type; }
    float getPercentage() const { return _percentage; }
    void setPercentage(float percentage);
    Sprite* getSprite() const { return _sprite; }
    // The content size becomes the sprite's.
    void setSprite(Sprite* sprite);
    const Vec2& getMidpoint() const { return _midpoint; }
    void setMidpoint(const Vec2& midpoint); // clamped to 0..1
    const Vec2& getBarChangeRate() const { return _barChangeRate; }
    void setBarChangeRate(const Vec2& rate) { _barChangeRate = rate; }
    bool isReverseDirection() const { return _reverseDirection; }
    void setReverseDirection(bool reverse) { _reverseDirection = reverse; }
    void setReverseProgress(bool reverse) { _reverseDirection = reverse; }

    // The inner sprite takes the frame (nothing happens without one); the content size follows.
    virtual void setSpriteFrame(SpriteFrame* frame);

    void setOpacity(uint8_t opacity) override;
    void setColor(const Color3B& color) override;
    void setCascadeOpacityEnabled(bool enabled) override;
    void updateDisplayedOpacity(uint8_t parentOpacity) override;
    void updateDisplayedColor(const Color3B& parentColor) override;

    // The shape in the sprite's unit square (as drawn: fan or quad corners) and the triangles'
    // vertices in node space, both rebuilt by draw() and by this call.
    const std::vector<Vec2>& getAlphaPoints();
    const std::vector<V3F_C4B_T2F>& getVertexData();

    void draw(Renderer* renderer, const Mat4& transform, uint32_t flags) override;

private:
    void updateShape();
    V3F_C4B_T2F vertexAt(const Vec2& alpha) const;

    Type _type = Type::RADIAL;
    float _percentage = 0;
    Sprite* _sprite = nullptr;
    Vec2 _midpoint{0.5f, 0.5f};
    Vec2 _barChangeRate{1, 1};
    bool _reverseDirection = false;
    std::vector<Vec2> _alphaPoints;
    std::vector<V3F_C4B_T2F> _vertexData;
    std::vector<uint16_t> _indices;
    TrianglesCommand _command;
};

} // namespace engine
