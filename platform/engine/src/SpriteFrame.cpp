/*
 * Describes one picture cut out of a texture and builds or copies such descriptions. The factories
 * make a frame, run its init function and hand it back autoreleased, so a caller that keeps the
 * frame must retain it. The filename route fetches its texture from TextureCache and then joins
 * the texture route. Rect, offset and original size are each stored in points and in pixels, and
 * every setter for them writes both forms together.
 */
#include "engine/SpriteFrame.h"

#include "engine/Texture2D.h"
#include "engine/TextureCache.h"

namespace engine {

namespace {
// Points per pixel; every screen of the game renders at factor 1.
constexpr float kContentScaleFactor = 1.0f;
} // namespace

SpriteFrame* SpriteFrame::create(const std::string& filename, const Rect& rect) {
    return create(filename, rect, false, Vec2::ZERO, rect.size);
}

SpriteFrame* SpriteFrame::create(const std::string& filename, const Rect& rect, bool rotated,
                                 const Vec2& offset, const Size& originalSize) {
    auto* frame = new SpriteFrame();
    if (!frame->initWithTextureFilename(filename, rect, rotated, offset, originalSize)) {
        delete frame;
        return nullptr;
    }
    frame->autorelease();
    return frame;
}

SpriteFrame* SpriteFrame::createWithTexture(Texture2D* texture, const Rect& rect) {
    return createWithTexture(texture, rect, false, Vec2::ZERO, rect.size);
}

SpriteFrame* SpriteFrame::createWithTexture(Texture2D* texture, const Rect& rect, bool rotated,
                                            const Vec2& offset, const Size& originalSize) {
    auto* frame = new SpriteFrame();
    if (!frame->initWithTexture(texture, rect, rotated, offset, originalSize)) {
        delete frame;
        return nullptr;
    }
    frame->autorelease();
    return frame;
}

SpriteFrame::~SpriteFrame() {
    safeRelease(_texture);
}

bool SpriteFrame::initWithTexture(Texture2D* texture, const Rect& rect, bool rotated, const Vec2& offset,
                                  const Size& originalSize) {
    // Tested before any field is set. This is the one way init can fail, and the factories answer
    // it by deleting the new frame and returning nullptr.
    if (!texture) return false;
    setTexture(texture);
    setRect(rect);
    _rotated = rotated;
    setOffset(offset);
    setOriginalSize(originalSize);
    return true;
}

bool SpriteFrame::initWithTextureFilename(const std::string& filename, const Rect& rect, bool rotated,
                                          const Vec2& offset, const Size& originalSize) {
    // A null result from addImage ends as false through the check in initWithTexture.
    return initWithTexture(TextureCache::getInstance()->addImage(filename), rect, rotated, offset,
                           originalSize);
}

void SpriteFrame::setTexture(Texture2D* texture) {
    // The frame holds its own reference to the texture, which the destructor gives back.
    assignRetained(_texture, texture);
}

// Pixels are points times kContentScaleFactor, and setRectInPixels divides to go back. At factor 1
// both rects hold the same numbers.
void SpriteFrame::setRect(const Rect& rect) {
    _rect = rect;
    _rectInPixels = Rect(rect.origin * kContentScaleFactor, rect.size * kContentScaleFactor);
}

void SpriteFrame::setRectInPixels(const Rect& rect) {
    _rectInPixels = rect;
    _rect = Rect(rect.origin / kContentScaleFactor, rect.size / kContentScaleFactor);
}

void SpriteFrame::setOffset(const Vec2& offset) {
    _offset = offset;
    _offsetInPixels = offset * kContentScaleFactor;
}

void SpriteFrame::setOffsetInPixels(const Vec2& offset) {
    _offsetInPixels = offset;
    _offset = offset / kContentScaleFactor;
}

void SpriteFrame::setOriginalSize(const Size& size) {
    _originalSize = size;
    _originalSizeInPixels = size * kContentScaleFactor;
}

void SpriteFrame::setOriginalSizeInPixels(const Size& size) {
    _originalSizeInPixels = size;
    _originalSize = size / kContentScaleFactor;
}

// Copies both forms of each measure directly, without converting again, and shares the texture. A
// field added to the class must be added here too.
SpriteFrame* SpriteFrame::clone() const {
    auto* copy = new SpriteFrame();
    copy->setTexture(_texture);
    copy->_rect = _rect;
    copy->_rectInPixels = _rectInPixels;
    copy->_rotated = _rotated;
    copy->_offset = _offset;
    copy->_offsetInPixels = _offsetInPixels;
    copy->_originalSize = _originalSize;
    copy->_originalSizeInPixels = _originalSizeInPixels;
    copy->autorelease();
    return copy;
}

} // namespace engine
