#pragma once
// A textured quad. The texture rectangle is in points of the texture (y down); a rotated
// rectangle keeps the size the sprite shows and occupies height x width texels turned 90 degrees
// clockwise. The content size is the untrimmed size; a trimmed picture sits at its frame offset
// from the centre.
//
// Quad, in node space (vertices top-left, bottom-left, top-right, bottom-right):
//   offset position = frame offset (mirrored by the flips) + (content size - rect size) / 2
//   x from offset.x to offset.x + rect width, y from offset.y to offset.y + rect height
//   texture coordinates: not rotated, u = rect x / texture width .. (x + width) / texture width,
//   v = rect y / texture height .. (y + height) / texture height, top at v min; rotated, the
//   sprite's left edge is the texture region's bottom and its top edge the region's right side.
//   Flips swap the texture coordinates (and mirror the offset).
//   Colour: the displayed colour and opacity; with opacity-modifies-RGB (set for textures with
//   premultiplied alpha) the colour channels are multiplied by the opacity (integer / 255).
//
// The blend function follows the texture: one, one minus source alpha for premultiplied
// textures, else source alpha, one minus source alpha (setting a texture resets it).
// Recorded: one quad command, nothing without a texture or with an empty rectangle.

#include <string>

#include "engine/Node.h"
#include "engine/QuadCommand.h"
#include "engine/RenderTypes.h"

namespace engine {

class SpriteFrame;
class Texture2D;

class Sprite : public Node {
public:
    static Sprite* create(); // no texture: draws nothing until given one
    // None when the picture does not load.
    static Sprite* create(const std::string& filename);
    static Sprite* create(const std::string& filename, const Rect& rect);
    static Sprite* createWithTexture(Texture2D* texture);
    static Sprite* createWithTexture(Texture2D* texture, const Rect& rect, bool rotated = false);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    // None (with a log line) when the sprite-frame cache has no frame of that name. With
    // BuildSwitches::setSpriteFrameFromPicture on, a missing frame is first made from the
    // picture of that name (the whole texture) and added to the cache (here and below).
    static Sprite* createWithSpriteFrameName(const std::string& name);

    Sprite();
    ~Sprite() override;

    bool init() override;
    virtual bool initWithTexture(Texture2D* texture);
    virtual bool initWithTexture(Texture2D* texture, const Rect& rect);
    virtual bool initWithTexture(Texture2D* texture, const Rect& rect, bool rotated);
    virtual bool initWithSpriteFrame(SpriteFrame* frame);
    virtual bool initWithSpriteFrameName(const std::string& name);
    virtual bool initWithFile(const std::string& filename);
    virtual bool initWithFile(const std::string& filename, const Rect& rect);
    std::string getDescription() const override { return "Sprite"; }

    // --- texture and frame ----------------------------------------------------------------
    virtual void setTexture(Texture2D* texture);
    // Through the texture cache; a picture that does not load leaves the texture as it was.
    void setTexture(const std::string& filename);
    Texture2D* getTexture() const { return _texture; }

    virtual void setTextureRect(const Rect& rect);
    virtual void setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize);
    const Rect& getTextureRect() const { return _rect; }
    bool isTextureRectRotated() const { return _rectRotated; }
    const Vec2& getOffsetPosition() const { return _offsetPosition; }

    virtual void setSpriteFrame(SpriteFrame* frame); // none is ignored
    // From the sprite-frame cache; a name it lacks changes nothing (logged).
    virtual void setSpriteFrame(const std::string& name);
    void setDisplayFrame(SpriteFrame* frame) { setSpriteFrame(frame); }
    // The frame last set (not a copy), or none when the sprite was built from a texture.
    SpriteFrame* getSpriteFrame() const { return _spriteFrame; }
    // The name of the frame last asked for by name, kept even when the cache lacked it; else
    // the cache's name of the frame last set; empty when neither is known.
    std::string getSpriteFrameName() const;
    bool isFrameDisplayed(SpriteFrame* frame) const;

    // --- appearance -----------------------------------------------------------------------
    void setFlippedX(bool flipped);
    void setFlippedY(bool flipped);
    bool isFlippedX() const { return _flippedX; }
    bool isFlippedY() const { return _flippedY; }
    void setFlipX(bool flipped) { setFlippedX(flipped); }
    void setFlipY(bool flipped) { setFlippedY(flipped); }

    void setBlendFunc(const BlendFunc& blend) { _blendFunc = blend; }
    const BlendFunc& getBlendFunc() const { return _blendFunc; }
    void setOpacityModifyRGB(bool modify) override { _opacityModifyRGB = modify; }
    bool isOpacityModifyRGB() const override { return _opacityModifyRGB; }

    // The quad as it would be drawn, in node space, colours included.
    const V3F_C4B_T2F_Quad& getQuad() const;

    void draw(Renderer* renderer, const Mat4& transform, uint32_t flags) override;

protected:
    void updateBlendFunc();
    void updateQuad();
    void updateColor() const;

    Texture2D* _texture = nullptr;
    SpriteFrame* _spriteFrame = nullptr;
    std::string _frameName; // asked for by name; empty when set by frame
    Rect _rect;
    bool _rectRotated = false;
    Vec2 _unflippedOffsetPositionFromCenter;
    Vec2 _offsetPosition;
    bool _flippedX = false, _flippedY = false;
    BlendFunc _blendFunc = BlendFunc::ALPHA_PREMULTIPLIED;
    bool _opacityModifyRGB = true;
    mutable V3F_C4B_T2F_Quad _quad;
    QuadCommand _command;
};

} // namespace engine
