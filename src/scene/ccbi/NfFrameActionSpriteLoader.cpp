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
    if (name != "frameIndex") return SpriteLoader::onHandlePropTypeByte(node, parent, name, value, reader);
    static_cast<NfFrameActionSprite*>(node)->setFrameIndex(value);
}

void NfFrameActionSpriteLoader::onHandlePropTypeString(engine::Node* node, engine::Node* parent,
                                                       const std::string& name, const std::string& value,
                                                       engine::ccb::Reader* reader) {
    if (name != "frameNamePrefix")
        return SpriteLoader::onHandlePropTypeString(node, parent, name, value, reader);
    static_cast<NfFrameActionSprite*>(node)->setFrameNamePrefix(value);
}

} // namespace ccbi
