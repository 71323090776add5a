#pragma once
// A nine-slice sprite: the frame's picture cut by its cap insets into a 3 × 3 grid whose corners
// keep their size while the edges and the centre stretch to the preferred size (which is the
// content size).
//
// Cap insets are a rectangle in the frame's picture (points, y down from its top): its origin is
// (left, top) and its size the stretchable centre. All insets 0 (and no rectangle) mean the
// centre third. The insets are measured on the frame's rectangle (a trimmed frame is sliced as
// its trimmed picture). When the preferred size is smaller than the two fixed borders of an axis,
// both borders shrink in proportion and the centre is empty.
//
// Recorded: one quad command of 9 quads, rows from the bottom, each left to right; colours and
// blend as a sprite's. Nothing without a frame.

#include <string>
#include <vector>

#include "engine/Node.h"
#include "engine/QuadCommand.h"
#include "engine/RenderTypes.h"

namespace engine {

class SpriteFrame;
class Texture2D;

class Scale9Sprite : public Node {
public:
    static Scale9Sprite* create(); // no frame yet
    static Scale9Sprite* create(const std::string& filename, const Rect& capInsets = Rect::ZERO);
    static Scale9Sprite* createWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets = Rect::ZERO);
    static Scale9Sprite* createWithSpriteFrameName(const std::string& name,
                                                   const Rect& capInsets = Rect::ZERO);

    ~Scale9Sprite() override;
    bool init() override;
    bool initWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets);
    std::string getDescription() const override { return "Scale9Sprite"; }

    // A zero rectangle keeps the insets set one by one. A zero preferred size becomes the
    // frame's size.
    virtual void setSpriteFrame(SpriteFrame* frame, const Rect& capInsets = Rect::ZERO);
    SpriteFrame* getSpriteFrame() const { return _spriteFrame; }
    Texture2D* getTexture() const;

    void setPreferredSize(const Size& size) { setContentSize(size); }
    const Size& getPreferredSize() const { return _contentSize; }
    void setContentSize(const Size& size) override;
    // The frame's size.
    const Size& getOriginalSize() const { return _originalSize; }

    void setCapInsets(const Rect& insets);
    // The insets in use (the centre third when none were given).
    Rect getCapInsets() const;
    void setInsetLeft(float inset);
    void setInsetTop(float inset);
    void setInsetRight(float inset);
    void setInsetBottom(float inset);
    float getInsetLeft() const { return _insetLeft; }
    float getInsetTop() const { return _insetTop; }
    float getInsetRight() const { return _insetRight; }
    float getInsetBottom() const { return _insetBottom; }

    void setBlendFunc(const BlendFunc& blend) { _blendFunc = blend; }
    const BlendFunc& getBlendFunc() const { return _blendFunc; }
    void setOpacityModifyRGB(bool modify) override { _opacityModifyRGB = modify; }
    bool isOpacityModifyRGB() const override { return _opacityModifyRGB; }

    // The nine quads in node space, as they would be drawn (empty without a frame).
    const std::vector<V3F_C4B_T2F_Quad>& getQuads();

    void draw(Renderer* renderer, const Mat4& transform, uint32_t flags) override;

private:
    void updateQuads();

    SpriteFrame* _spriteFrame = nullptr;
    Size _originalSize;
    Rect _capInsets; // as given; zero: from the four insets
    float _insetLeft = 0, _insetTop = 0, _insetRight = 0, _insetBottom = 0;
    BlendFunc _blendFunc = BlendFunc::ALPHA_PREMULTIPLIED;
    bool _opacityModifyRGB = true;
    std::vector<V3F_C4B_T2F_Quad> _quads;
    QuadCommand _command;
};

} // namespace engine
