#pragma once
// A sprite frame: a rectangle of a texture with the facts of how a sheet packer placed it.
//   rect          the frame's place in the texture, in its unrotated size (width and height
//                 as the sprite shows them); a rotated frame occupies height x width texels
//                 from the rectangle's origin, turned 90 degrees clockwise
//   rotated       whether the packer turned the picture
//   offset        the centre of the trimmed picture minus the centre of the untrimmed one,
//                 x to the right and y upwards
//   originalSize  the untrimmed size
// Each also in pixels; with the content scale factor 1 the two are equal.

#include <string>

#include "engine/Math.h"
#include "engine/Ref.h"

namespace engine {

class Texture2D;

class SpriteFrame : public Ref {
public:
    // The picture file is loaded through the texture cache; null when it does not load.
    static SpriteFrame* create(const std::string& filename, const Rect& rect);
    static SpriteFrame* create(const std::string& filename, const Rect& rect, bool rotated,
                               const Vec2& offset, const Size& originalSize);
    static SpriteFrame* createWithTexture(Texture2D* texture, const Rect& rect);
    static SpriteFrame* createWithTexture(Texture2D* texture, const Rect& rect, bool rotated,
                                          const Vec2& offset, const Size& originalSize);

    SpriteFrame() = default;
    ~SpriteFrame() override;

    bool initWithTexture(Texture2D* texture, const Rect& rect, bool rotated, const Vec2& offset,
                         const Size& originalSize);
    bool initWithTextureFilename(const std::string& filename, const Rect& rect, bool rotated,
                                 const Vec2& offset, const Size& originalSize);

    Texture2D* getTexture() const { return _texture; }
    void setTexture(Texture2D* texture);

    const Rect& getRect() const { return _rect; }
    void setRect(const Rect& rect);
    const Rect& getRectInPixels() const { return _rectInPixels; }
    void setRectInPixels(const Rect& rect);
    bool isRotated() const { return _rotated; }
    void setRotated(bool rotated) { _rotated = rotated; }
    const Vec2& getOffset() const { return _offset; }
    void setOffset(const Vec2& offset);
    const Vec2& getOffsetInPixels() const { return _offsetInPixels; }
    void setOffsetInPixels(const Vec2& offset);
    const Size& getOriginalSize() const { return _originalSize; }
    void setOriginalSize(const Size& size);
    const Size& getOriginalSizeInPixels() const { return _originalSizeInPixels; }
    void setOriginalSizeInPixels(const Size& size);

    // A new frame with the same texture and facts (autoreleased).
    SpriteFrame* clone() const;

private:
    Texture2D* _texture = nullptr;
    Rect _rect;
    Rect _rectInPixels;
    bool _rotated = false;
    Vec2 _offset;
    Vec2 _offsetInPixels;
    Size _originalSize;
    Size _originalSizeInPixels;
};

} // namespace engine
