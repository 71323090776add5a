/*
 * Builds the sprite and feeds it the two values that choose its picture, the index as a byte
 * property and the prefix as a string property; anything else goes on to SpriteLoader.
 */
#include "scene/NfFrameActionSpriteLoader.h"

#include "scene/LoaderNames.h"
#include "scene/NfFrameActionSprite.h"

NfFrameActionSpriteLoader* NfFrameActionSpriteLoader::loader() {
    auto* loader = new (std::nothrow) NfFrameActionSpriteLoader();
    if (loader) loader->autorelease();
    return loader;
}

NfFrameActionSpriteLoader::~NfFrameActionSpriteLoader() = default;

engine::Node* NfFrameActionSpriteLoader::createNode(engine::Node*, QORReader*) {
    return NfFrameActionSprite::create();
}

void NfFrameActionSpriteLoader::onHandlePropTypeByte(engine::Node* node, engine::Node* parent,
                                                     const char* propertyName, unsigned char byte,
                                                     QORReader* reader) {
    auto* sprite = dynamic_cast<NfFrameActionSprite*>(node);
    if (sprite && isPropertyName(propertyName, "frameIndex")) {
        // The parser has kept only the low byte, so the index lies in 0..255; a file value of 256
        // arrives as 0.
        sprite->setFrameIndex(byte);
        return;
    }
    SpriteLoader::onHandlePropTypeByte(node, parent, propertyName, byte, reader);
}

void NfFrameActionSpriteLoader::onHandlePropTypeString(engine::Node* node, engine::Node* parent,
                                                       const char* propertyName, const char* string,
                                                       QORReader* reader) {
    auto* sprite = dynamic_cast<NfFrameActionSprite*>(node);
    if (sprite && isPropertyName(propertyName, "frameNamePrefix")) {
        // Comes from a std::string on the property road, so it is not null; an empty prefix leaves
        // just the number and ".png".
        sprite->setFrameNamePrefix(string);
        return;
    }
    SpriteLoader::onHandlePropTypeString(node, parent, propertyName, string, reader);
}
