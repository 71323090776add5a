/*
 * Creates NfFrameActionSprite nodes for the older reader and applies two properties of their own.
 * Each handler tests the node's type and the property name; a match goes to the sprite's setter
 * and ends there, and the rest continues to SpriteLoader, so the ordinary sprite properties keep
 * working.
 */
#include "scene/ccbi/NfFrameActionSpriteLoader.h"

#include "scene/NfFrameActionSprite.h"

namespace ccbi {

NfFrameActionSpriteLoader* NfFrameActionSpriteLoader::create() {
    return engine::createWithInit<NfFrameActionSpriteLoader>();
}

engine::Node* NfFrameActionSpriteLoader::createNode(engine::Node*, engine::ccb::Reader*) {
    return NfFrameActionSprite::create();
}

void NfFrameActionSpriteLoader::onHandlePropTypeByte(engine::Node* node, engine::Node* parent,
                                                     const std::string& name, uint8_t value,
                                                     engine::ccb::Reader* reader) {
    // On another node kind the cast gives null, so even "frameIndex" is then left to SpriteLoader.
    auto* sprite = dynamic_cast<NfFrameActionSprite*>(node);
    if (sprite && name == "frameIndex") {
        sprite->setFrameIndex(value);
        return;
    }
    SpriteLoader::onHandlePropTypeByte(node, parent, name, value, reader);
}

void NfFrameActionSpriteLoader::onHandlePropTypeString(engine::Node* node, engine::Node* parent,
                                                       const std::string& name, const std::string& value,
                                                       engine::ccb::Reader* reader) {
    auto* sprite = dynamic_cast<NfFrameActionSprite*>(node);
    // A matched prefix returns at once and SpriteLoader does not see it.
    if (sprite && name == "frameNamePrefix") {
        sprite->setFrameNamePrefix(value);
        return;
    }
    SpriteLoader::onHandlePropTypeString(node, parent, name, value, reader);
}

} // namespace ccbi
