/*
 * Draws a sprite frame at any content size by cutting it into a three by three grid: the corners
 * keep their size and the middle column and row take up the difference. Setters only store the
 * insets and the size; updateQuads derives the quads from them on each draw and each getQuads
 * call, so a change needs no invalidation. The cut lines come from the whole rectangle if it is
 * non-zero, else from the four single insets, else from thirds of the frame.
 */
#include "engine/Scale9Sprite.h"

#include <algorithm>

#include "engine/GLProgram.h"
#include "engine/GLProgramState.h"
#include "engine/Log.h"
#include "engine/Renderer.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"

namespace engine {

namespace {

// Splits a length into (first, middle, last) for a target length, keeping first and last.
void splitAxis(float first, float last, float target, float out[3]) {
    // Borders 10 and 30 with target 100 give 10, 60, 30. With target 20 they shrink in proportion
    // to 5, 0, 15, so the parts still add up to the target. The test for borders of zero also
    // keeps the division below from dividing by zero.
    const float borders = first + last;
    if (target >= borders || borders <= 0) {
        out[0] = first;
        out[1] = std::max(0.0f, target - borders);
        out[2] = last;
    } else {
        out[0] = first * target / borders;
        out[1] = 0;
        out[2] = last * target / borders;
    }
}

} // namespace

Scale9Sprite* Scale9Sprite::create() {
    return createWithInit<Scale9Sprite>();
}

Scale9Sprite* Scale9Sprite::create(const std::string& filename, const Rect& capInsets) {
    Texture2D* texture = TextureCache::getInstance()->addImage(filename);
    if (!texture) return nullptr;
    return createWithSpriteFrame(
        SpriteFrame::createWithTexture(texture, Rect(Vec2::ZERO, texture->getContentSize())), capInsets);
}

Scale9Sprite* Scale9Sprite::createWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets) {
    if (!frame) return nullptr;
    auto* sprite = new (std::nothrow) Scale9Sprite();
    if (sprite && sprite->initWithSpriteFrame(frame, capInsets)) {
        sprite->autorelease();
        return sprite;
    }
    delete sprite;
    return nullptr;
}

Scale9Sprite* Scale9Sprite::createWithSpriteFrameName(const std::string& name, const Rect& capInsets) {
    SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
    if (!frame) {
        log("Scale9Sprite: no sprite frame named '%s'", name.c_str());
        return nullptr;
    }
    return createWithSpriteFrame(frame, capInsets);
}

Scale9Sprite::~Scale9Sprite() {
    safeRelease(_spriteFrame);
}

bool Scale9Sprite::init() {
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    setGLProgramState(
        GLProgramState::getOrCreateWithGLProgramName(GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR_NO_MVP));
    return true;
}

bool Scale9Sprite::initWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets) {
    if (!init()) return false;
    setSpriteFrame(frame, capInsets);
    // setSpriteFrame ignores a null frame, so the member is still null here and creation fails.
    return _spriteFrame != nullptr;
}

Texture2D* Scale9Sprite::getTexture() const {
    return _spriteFrame ? _spriteFrame->getTexture() : nullptr;
}

// Passing a zero rectangle keeps the insets set before instead of clearing them. The frame's size
// becomes the content size only while that is still zero, so swapping frames later does not undo a
// size the caller chose.
void Scale9Sprite::setSpriteFrame(SpriteFrame* frame, const Rect& capInsets) {
    if (!frame) return;
    assignRetained(_spriteFrame, frame);
    _originalSize = frame->getRect().size;
    if (!capInsets.equals(Rect::ZERO)) _capInsets = capInsets;
    Texture2D* texture = frame->getTexture();
    const bool premultiplied = texture && texture->hasPremultipliedAlpha();
    _blendFunc = premultiplied ? BlendFunc::ALPHA_PREMULTIPLIED : BlendFunc::ALPHA_NON_PREMULTIPLIED;
    // Must agree with the blend function above: when the texture's colours are already multiplied
    // by alpha, updateQuads has to multiply the vertex colour by the opacity too, or a fading
    // sprite would stay too bright.
    _opacityModifyRGB = premultiplied;
    if (_contentSize.equals(Size::ZERO)) setContentSize(_originalSize);
}

void Scale9Sprite::setContentSize(const Size& size) {
    Node::setContentSize(size);
}

void Scale9Sprite::setCapInsets(const Rect& insets) {
    _capInsets = insets;
}

Rect Scale9Sprite::getCapInsets() const {
    // A 90 by 60 frame with nothing set gives (30, 20, 30, 20). With only left 10 and right 20
    // set, it gives x 10 and width 60 over the full height. The result is not limited to the frame
    // here; updateQuads does that.
    if (!_capInsets.equals(Rect::ZERO)) return _capInsets;
    const Size& o = _originalSize;
    if (_insetLeft == 0 && _insetTop == 0 && _insetRight == 0 && _insetBottom == 0)
        return Rect(o.width / 3, o.height / 3, o.width / 3, o.height / 3);
    return Rect(_insetLeft, _insetTop, o.width - _insetLeft - _insetRight,
                o.height - _insetTop - _insetBottom);
}

// Setting an inset switches back from a rectangle given whole to the four insets.
void Scale9Sprite::setInsetLeft(float inset) {
    _insetLeft = inset;
    _capInsets = Rect::ZERO;
}
void Scale9Sprite::setInsetTop(float inset) {
    _insetTop = inset;
    _capInsets = Rect::ZERO;
}
void Scale9Sprite::setInsetRight(float inset) {
    _insetRight = inset;
    _capInsets = Rect::ZERO;
}
void Scale9Sprite::setInsetBottom(float inset) {
    _insetBottom = inset;
    _capInsets = Rect::ZERO;
}

void Scale9Sprite::updateQuads() {
    _quads.clear();
    if (!_spriteFrame) return;
    const Rect frameRect = _spriteFrame->getRect();
    const bool rotated = _spriteFrame->isRotated();
    Texture2D* texture = _spriteFrame->getTexture();
    const float atlasWidth = texture ? static_cast<float>(texture->getPixelsWide()) : frameRect.size.width;
    const float atlasHeight = texture ? static_cast<float>(texture->getPixelsHigh()) : frameRect.size.height;
    const float w = frameRect.size.width, h = frameRect.size.height;

    const Rect caps = getCapInsets();
    // Clamping keeps the cut lines in rising order inside the frame. With w 50, an origin of 40
    // and a width of 30 give left 40 and centreW 10, which leaves nothing for the right border.
    const float left = clampf(caps.origin.x, 0, w), centreW = clampf(caps.size.width, 0, w - left);
    const float top = clampf(caps.origin.y, 0, h), centreH = clampf(caps.size.height, 0, h - top);
    // Source columns left to right and rows top to bottom, in the picture (y down).
    const float srcX[4] = {0, left, left + centreW, w};
    const float srcY[4] = {0, top, top + centreH, h};
    // Target columns left to right and rows bottom to top, in node space (y up).
    float cols[3], rows[3];
    splitAxis(left, w - left - centreW, _contentSize.width, cols);
    splitAxis(h - top - centreH, top, _contentSize.height, rows); // bottom border first
    const float dstX[4] = {0, cols[0], cols[0] + cols[1], cols[0] + cols[1] + cols[2]};
    const float dstY[4] = {0, rows[0], rows[0] + rows[1], rows[0] + rows[1] + rows[2]};

    // A point of the picture (dx from its left, dy from its top) in texture coordinates.
    auto tex = [&](float dx, float dy) {
        // Without an atlas size there is nothing to divide by, so default coordinates are
        // returned.
        if (atlasWidth <= 0 || atlasHeight <= 0) return Tex2F();
        // A rotated frame lies turned in the atlas: the picture's x runs along the atlas's y, and
        // its y runs backward along the atlas's x. The picture's top left corner (0, 0) is
        // therefore found at origin.x + h, origin.y.
        if (rotated)
            return Tex2F((frameRect.origin.x + (h - dy)) / atlasWidth,
                         (frameRect.origin.y + dx) / atlasHeight);
        return Tex2F((frameRect.origin.x + dx) / atlasWidth, (frameRect.origin.y + dy) / atlasHeight);
    };

    Color4B color(_displayedColor, _displayedOpacity);
    if (_opacityModifyRGB) {
        // Red 200 at opacity 128 becomes 200 * 128 / 255 = 100.
        color.r = static_cast<uint8_t>(color.r * _displayedOpacity / 255);
        color.g = static_cast<uint8_t>(color.g * _displayedOpacity / 255);
        color.b = static_cast<uint8_t>(color.b * _displayedOpacity / 255);
    }
    for (int row = 0; row < 3; ++row) { // from the bottom
        const int srcRow = 2 - row;     // the picture's bottom row is its last
        // Taken from picture rows counted downward, so srcRow is the upper edge and srcRow + 1 the
        // lower one, although dstY grows upward.
        const float sTop = srcY[srcRow], sBottom = srcY[srcRow + 1];
        for (int col = 0; col < 3; ++col) { // from the left
            const float sLeft = srcX[col], sRight = srcX[col + 1];
            V3F_C4B_T2F_Quad q;
            q.bl = {Vec3(dstX[col], dstY[row], 0), color, tex(sLeft, sBottom)};
            q.br = {Vec3(dstX[col + 1], dstY[row], 0), color, tex(sRight, sBottom)};
            q.tl = {Vec3(dstX[col], dstY[row + 1], 0), color, tex(sLeft, sTop)};
            q.tr = {Vec3(dstX[col + 1], dstY[row + 1], 0), color, tex(sRight, sTop)};
            // Parts without area are pushed too, so with a frame set the list holds nine quads,
            // bottom row first and left to right within a row.
            _quads.push_back(q);
        }
    }
}

// The reference is to the member itself, so the next draw or getQuads call rewrites what it shows.
const std::vector<V3F_C4B_T2F_Quad>& Scale9Sprite::getQuads() {
    updateQuads();
    return _quads;
}

void Scale9Sprite::draw(Renderer* renderer, const Mat4& transform, uint32_t flags) {
    updateQuads();
    // The list is empty only when no frame is set.
    if (_quads.empty()) return;
    _command.init(_globalZOrder, getTexture(), getGLProgramState(), _blendFunc, _quads.data(),
                  static_cast<ssize_t>(_quads.size()), transform, flags);
    renderer->addCommand(&_command);
}

} // namespace engine
