/*
 * Creates plain sprites and applies the frame, flip and blend properties that the reader delivers,
 * passing other names to NodeLoader. The handlers cast without a check, so the node must be one
 * that createNode made.
 */
#include "engine/ccb/SpriteLoader.h"

#include "engine/Sprite.h"

namespace engine {
namespace ccb {

SpriteLoader* SpriteLoader::create() {
    return createWithInit<SpriteLoader>();
}

Node* SpriteLoader::createNode(Node*, Reader*) {
    return Sprite::create();
}

void SpriteLoader::onHandlePropTypeSpriteFrame(Node* node, Node* parent, const std::string& name,
                                               SpriteFrame* value, Reader* reader) {
    if (name != "displayFrame")
        return NodeLoader::onHandlePropTypeSpriteFrame(node, parent, name, value, reader);
    // With a null frame, as when a picture could not be found, the sprite stays as it was created.
    if (value) static_cast<Sprite*>(node)->setSpriteFrame(value);
}

void SpriteLoader::onHandlePropTypeFlip(Node* node, Node* parent, const std::string& name,
                                        const std::pair<bool, bool>& value, Reader* reader) {
    if (name != "flip") return NodeLoader::onHandlePropTypeFlip(node, parent, name, value, reader);
    // The first value of the pair flips along x and the second along y; both are set, so false
    // clears an earlier flip.
    static_cast<Sprite*>(node)->setFlippedX(value.first);
    static_cast<Sprite*>(node)->setFlippedY(value.second);
}

void SpriteLoader::onHandlePropTypeBlendFunc(Node* node, Node* parent, const std::string& name,
                                             const BlendFunc& value, Reader* reader) {
    if (name != "blendFunc") return NodeLoader::onHandlePropTypeBlendFunc(node, parent, name, value, reader);
    static_cast<Sprite*>(node)->setBlendFunc(value);
}

} // namespace ccb
} // namespace engine
