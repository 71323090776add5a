/*
 * Draws a rectangle of a texture as one quad, either from a whole picture or from a sprite frame
 * that may be trimmed or rotated in its atlas. The create functions lead to an init method, and
 * these meet in the three-argument initWithTexture, which sets the defaults, the texture and then
 * the rectangle. Changes to rectangle, frame or flipping rebuild positions and texture coordinates
 * in updateQuad, while colours are written only when the quad is read or drawn. The sprite holds
 * references to its texture and frame and gives them up in its destructor.
 */
#include "engine/Sprite.h"

#include <utility>

#include "engine/BuildSwitches.h"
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
// Shared tail of the create functions: a sprite whose init fails is deleted and the caller gets
// null.
template <typename Init> Sprite* createWith(Init init) {
    auto* sprite = new (std::nothrow) Sprite();
    if (sprite && init(sprite)) {
        sprite->autorelease();
        return sprite;
    }
    delete sprite;
    return nullptr;
}
} // namespace

Sprite* Sprite::create() {
    return createWithInit<Sprite>();
}

Sprite* Sprite::create(const std::string& filename) {
    return createWith([&](Sprite* s) { return s->initWithFile(filename); });
}

Sprite* Sprite::create(const std::string& filename, const Rect& rect) {
    return createWith([&](Sprite* s) { return s->initWithFile(filename, rect); });
}

Sprite* Sprite::createWithTexture(Texture2D* texture) {
    return createWith([&](Sprite* s) { return s->initWithTexture(texture); });
}

Sprite* Sprite::createWithTexture(Texture2D* texture, const Rect& rect, bool rotated) {
    return createWith([&](Sprite* s) { return s->initWithTexture(texture, rect, rotated); });
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    return createWith([&](Sprite* s) { return s->initWithSpriteFrame(frame); });
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& name) {
    return createWith([&](Sprite* s) { return s->initWithSpriteFrameName(name); });
}

Sprite::Sprite() = default;

Sprite::~Sprite() {
    safeRelease(_texture);
    safeRelease(_spriteFrame);
}

bool Sprite::init() {
    // A null texture is accepted by this overload, giving a sprite that draw skips until it has a
    // texture and a non-empty rectangle.
    return initWithTexture(nullptr, Rect::ZERO, false);
}

bool Sprite::initWithTexture(Texture2D* texture) {
    if (!texture) return false;
    return initWithTexture(texture, Rect(Vec2::ZERO, texture->getContentSize()), false);
}

bool Sprite::initWithTexture(Texture2D* texture, const Rect& rect) {
    return initWithTexture(texture, rect, false);
}

bool Sprite::initWithTexture(Texture2D* texture, const Rect& rect, bool rotated) {
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    _flippedX = _flippedY = false;
    _unflippedOffsetPositionFromCenter = Vec2::ZERO;
    _blendFunc = BlendFunc::ALPHA_PREMULTIPLIED;
    setGLProgramState(
        GLProgramState::getOrCreateWithGLProgramName(GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR_NO_MVP));
    // The texture goes first because the rectangle's texture coordinates are divided by its pixel
    // size. This call also replaces the blend function set above with one that suits the texture.
    setTexture(texture);
    setTextureRect(rect, rotated, rect.size);
    return true;
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame) {
    if (!frame) return false;
    if (!initWithTexture(frame->getTexture(), frame->getRect(), frame->isRotated())) return false;
    // Initialising used the trimmed size with no offset; this step adds the frame's offset and its
    // original size.
    setSpriteFrame(frame);
    return true;
}

namespace {
// The cache's frame of that name; with frames from pictures switched on, a missing one is made
// from the picture of that name (the whole texture) and added to the cache.
SpriteFrame* frameNamed(const std::string& name) {
    SpriteFrameCache* frames = SpriteFrameCache::getInstance();
    SpriteFrame* frame = frames->getSpriteFrameByName(name);
    if (frame || name.empty() || !BuildSwitches::isSpriteFrameFromPicture()) return frame;
    Texture2D* texture = TextureCache::getInstance()->addImage(name);
    if (!texture) return nullptr;
    frame = SpriteFrame::createWithTexture(texture, Rect(Vec2::ZERO, texture->getContentSize()));
    // Stored under the picture's name, so the next request finds this frame in the cache.
    if (frame) frames->addSpriteFrame(frame, name);
    return frame;
}
} // namespace

bool Sprite::initWithSpriteFrameName(const std::string& name) {
    SpriteFrame* frame = frameNamed(name);
    if (!frame) {
        log("Sprite: no sprite frame named '%s'", name.c_str());
        return false;
    }
    const bool ok = initWithSpriteFrame(frame);
    // Set last, because setSpriteFrame clears the name.
    _frameName = name;
    return ok;
}

bool Sprite::initWithFile(const std::string& filename) {
    if (filename.empty()) return false;
    Texture2D* texture = TextureCache::getInstance()->addImage(filename);
    return texture && initWithTexture(texture);
}

bool Sprite::initWithFile(const std::string& filename, const Rect& rect) {
    if (filename.empty()) return false;
    Texture2D* texture = TextureCache::getInstance()->addImage(filename);
    return texture && initWithTexture(texture, rect, false);
}

// --- texture and frame -----------------------------------------------------------------------

void Sprite::setTexture(Texture2D* texture) {
    // The quad isn't rebuilt here, so a texture of another size needs a setTextureRect call
    // afterwards.
    if (texture != _texture) assignRetained(_texture, texture);
    updateBlendFunc();
}

void Sprite::setTexture(const std::string& filename) {
    // If the picture can't be loaded, the sprite keeps its present texture and rectangle.
    if (Texture2D* texture = TextureCache::getInstance()->addImage(filename)) {
        setTexture(texture);
        setTextureRect(Rect(Vec2::ZERO, texture->getContentSize()));
    }
}

void Sprite::updateBlendFunc() {
    // Blend function and _opacityModifyRGB change together: premultiplied texels need the vertex
    // colour multiplied by opacity as well, which updateColor does when the flag is set. Having no
    // texture counts as not premultiplied.
    if (!_texture || !_texture->hasPremultipliedAlpha()) {
        _blendFunc = BlendFunc::ALPHA_NON_PREMULTIPLIED;
        _opacityModifyRGB = false;
    } else {
        _blendFunc = BlendFunc::ALPHA_PREMULTIPLIED;
        _opacityModifyRGB = true;
    }
}

void Sprite::setTextureRect(const Rect& rect) {
    setTextureRect(rect, false, rect.size);
}

void Sprite::setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize) {
    _rect = rect;
    _rectRotated = rotated;
    // Content size is the untrimmed size, so anchoring and layout stay the same when transparent
    // borders were cut off.
    setContentSize(untrimmedSize);
    updateQuad();
}

void Sprite::updateQuad() {
    Vec2 relativeOffset = _unflippedOffsetPositionFromCenter;
    if (_flippedX) relativeOffset.x = -relativeOffset.x;
    if (_flippedY) relativeOffset.y = -relativeOffset.y;
    // The offset runs from the centre of the untrimmed area, so half the trimmed-away size is
    // added to get the lower-left corner. For content 100 x 80, rectangle 60 x 40 and offset (5,
    // -10), the corner is (25, 10); flipped in x it is (15, 10).
    _offsetPosition.x = relativeOffset.x + (_contentSize.width - _rect.size.width) / 2;
    _offsetPosition.y = relativeOffset.y + (_contentSize.height - _rect.size.height) / 2;

    const float x1 = _offsetPosition.x, y1 = _offsetPosition.y;
    const float x2 = x1 + _rect.size.width, y2 = y1 + _rect.size.height;
    _quad.bl.vertices = Vec3(x1, y1, 0);
    _quad.br.vertices = Vec3(x2, y1, 0);
    _quad.tl.vertices = Vec3(x1, y2, 0);
    _quad.tr.vertices = Vec3(x2, y2, 0);

    const float atlasWidth = _texture ? static_cast<float>(_texture->getPixelsWide()) : _rect.size.width;
    const float atlasHeight = _texture ? static_cast<float>(_texture->getPixelsHigh()) : _rect.size.height;
    // Avoids dividing by zero for an empty rectangle without a texture or a texture without
    // pixels.
    if (atlasWidth <= 0 || atlasHeight <= 0) {
        _quad.bl.texCoords = _quad.br.texCoords = _quad.tl.texCoords = _quad.tr.texCoords = Tex2F();
        return;
    }
    if (_rectRotated) {
        // The rectangle keeps its upright size, but in the atlas the picture lies on its side: a
        // 60 x 40 frame covers 40 pixels across and 60 down. Width and height therefore trade
        // places here, and flipping in x swaps the vertical texture edges instead of the
        // horizontal ones.
        float left = _rect.origin.x / atlasWidth;
        float right = (_rect.origin.x + _rect.size.height) / atlasWidth;
        float top = _rect.origin.y / atlasHeight;
        float bottom = (_rect.origin.y + _rect.size.width) / atlasHeight;
        if (_flippedX) std::swap(top, bottom);
        if (_flippedY) std::swap(left, right);
        _quad.bl.texCoords = Tex2F(left, top);
        _quad.br.texCoords = Tex2F(left, bottom);
        _quad.tl.texCoords = Tex2F(right, top);
        _quad.tr.texCoords = Tex2F(right, bottom);
    } else {
        float left = _rect.origin.x / atlasWidth;
        float right = (_rect.origin.x + _rect.size.width) / atlasWidth;
        float top = _rect.origin.y / atlasHeight;
        float bottom = (_rect.origin.y + _rect.size.height) / atlasHeight;
        if (_flippedX) std::swap(left, right);
        if (_flippedY) std::swap(top, bottom);
        // Texture rows count downwards from the rectangle's origin while node y points up, so the
        // lower corners take the larger v.
        _quad.bl.texCoords = Tex2F(left, bottom);
        _quad.br.texCoords = Tex2F(right, bottom);
        _quad.tl.texCoords = Tex2F(left, top);
        _quad.tr.texCoords = Tex2F(right, top);
    }
}

void Sprite::setSpriteFrame(SpriteFrame* frame) {
    if (!frame) return;
    frame->retain(); // the frame may be the only thing keeping itself alive
    safeRelease(_spriteFrame);
    _spriteFrame = frame;
    _frameName.clear();
    // Must be stored before setTextureRect, whose updateQuad call reads it.
    _unflippedOffsetPositionFromCenter = frame->getOffset();
    if (frame->getTexture() != _texture) setTexture(frame->getTexture());
    setTextureRect(frame->getRect(), frame->isRotated(), frame->getOriginalSize());
}

void Sprite::setSpriteFrame(const std::string& name) {
    if (name.empty()) return;
    SpriteFrame* frame = frameNamed(name);
    if (!frame) {
        log("Sprite: no sprite frame named '%s'", name.c_str());
        _frameName = name;
        return;
    }
    setSpriteFrame(frame);
    // Restored after the call above, which clears it.
    _frameName = name;
}

std::string Sprite::getSpriteFrameName() const {
    // A name given by the caller wins; the cache is searched only for frames that were set as
    // objects.
    if (!_frameName.empty()) return _frameName;
    return _spriteFrame ? SpriteFrameCache::getInstance()->getNameOf(_spriteFrame) : std::string();
}

bool Sprite::isFrameDisplayed(SpriteFrame* frame) const {
    // Compares texture, rectangle and offset rather than the pointer, so another frame object
    // describing the same picture counts as displayed.
    return frame && frame->getTexture() == _texture && frame->getRect() == _rect &&
           frame->getOffset() == _unflippedOffsetPositionFromCenter;
}

// --- appearance ------------------------------------------------------------------------------

void Sprite::setFlippedX(bool flipped) {
    if (_flippedX == flipped) return;
    _flippedX = flipped;
    updateQuad();
}

void Sprite::setFlippedY(bool flipped) {
    if (_flippedY == flipped) return;
    _flippedY = flipped;
    updateQuad();
}

void Sprite::updateColor() const {
    Color4B color(_displayedColor, _displayedOpacity);
    if (_opacityModifyRGB) {
        // The product is worked out as int, so it doesn't overflow a byte: red 200 at opacity 128
        // gives 25600 / 255 = 100. Alpha itself stays 128.
        color.r = static_cast<uint8_t>(color.r * _displayedOpacity / 255);
        color.g = static_cast<uint8_t>(color.g * _displayedOpacity / 255);
        color.b = static_cast<uint8_t>(color.b * _displayedOpacity / 255);
    }
    _quad.bl.colors = _quad.br.colors = _quad.tl.colors = _quad.tr.colors = color;
}

const V3F_C4B_T2F_Quad& Sprite::getQuad() const {
    // Colour changes don't touch the quad when they happen, so it is brought up to date before
    // being handed out.
    updateColor();
    return _quad;
}

void Sprite::draw(Renderer* renderer, const Mat4& transform, uint32_t flags) {
    if (!_texture || _rect.size.width <= 0 || _rect.size.height <= 0) return;
    updateColor();
    // The command and the quad are members, not locals, so the pointers passed on here stay valid
    // after draw returns, as long as the sprite lives.
    _command.init(_globalZOrder, _texture, getGLProgramState(), _blendFunc, &_quad, 1, transform, flags);
    renderer->addCommand(&_command);
}

} // namespace engine
