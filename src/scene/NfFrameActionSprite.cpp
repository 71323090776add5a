/*
 * Turns a prefix and a number into a cached sprite frame's name and shows that frame; setting the
 * index triggers the lookup, setting the prefix does not.
 */
#include "scene/NfFrameActionSprite.h"

#include "engine/SpriteFrameCache.h"

NfFrameActionSprite* NfFrameActionSprite::create() {
    return engine::createWithInit<NfFrameActionSprite>();
}

NfFrameActionSprite::~NfFrameActionSprite() = default;

bool NfFrameActionSprite::init() {
    return Sprite::init();
}

void NfFrameActionSprite::setFrameIndex(int index) {
    // Kept even when the frame is missing, so getFrameIndex can differ from the picture shown.
    _frameIndex = index;
    updateFramePrefixAndIndex();
}

void NfFrameActionSprite::setFrameNamePrefix(const std::string& prefix) {
    _frameNamePrefix = prefix;
}

void NfFrameActionSprite::updateFramePrefixAndIndex() {
    // Prefix "run_" and index 3 give "run_3.png"; the number is not zero-padded.
    const std::string name = _frameNamePrefix + std::to_string(_frameIndex) + ".png";
    // Asked first so that a missing frame changes nothing (and logs nothing).
    if (engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(name)) setSpriteFrame(name);
}
