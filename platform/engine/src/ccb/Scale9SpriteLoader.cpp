/*
 * Creates nine-slice sprites and applies their properties as the reader delivers them. A handler
 * compares the property name, sets the matching value on the sprite and hands names it does not
 * know to NodeLoader. The casts to Scale9Sprite are unchecked, so the handlers must be given a
 * node that createNode made.
 */
#include "engine/ccb/Scale9SpriteLoader.h"

#include "engine/Scale9Sprite.h"

namespace engine {
namespace ccb {

Scale9SpriteLoader* Scale9SpriteLoader::create() {
    return createWithInit<Scale9SpriteLoader>();
}

Node* Scale9SpriteLoader::createNode(Node*, Reader*) {
    Scale9Sprite* sprite = Scale9Sprite::create();
    if (sprite) sprite->setAnchorPoint(Vec2::ZERO);
    return sprite;
}

void Scale9SpriteLoader::onHandlePropTypeSpriteFrame(Node* node, Node* parent, const std::string& name,
                                                     SpriteFrame* value, Reader* reader) {
    if (name != "spriteFrame")
        return NodeLoader::onHandlePropTypeSpriteFrame(node, parent, name, value, reader);
    // A null frame leaves the sprite as it was, and the property still counts as handled.
    if (value) static_cast<Scale9Sprite*>(node)->setSpriteFrame(value);
}

void Scale9SpriteLoader::onHandlePropTypeSize(Node* node, Node* parent, const std::string& name,
                                              const Size& value, Reader* reader) {
    // Dropped on purpose of the size rule here: the sprite's size is taken from the preferred
    // size, and NodeLoader must not see this one either.
    if (name == "contentSize") return;
    // The key is matched with this exact spelling; changing it would send the property to
    // NodeLoader instead.
    if (name != "preferedSize") return NodeLoader::onHandlePropTypeSize(node, parent, name, value, reader);
    static_cast<Scale9Sprite*>(node)->setPreferredSize(value);
}

void Scale9SpriteLoader::onHandlePropTypeFloat(Node* node, Node* parent, const std::string& name, float value,
                                               Reader* reader) {
    auto* sprite = static_cast<Scale9Sprite*>(node);
    if (name == "insetLeft")
        sprite->setInsetLeft(value);
    else if (name == "insetTop")
        sprite->setInsetTop(value);
    else if (name == "insetRight")
        sprite->setInsetRight(value);
    else if (name == "insetBottom")
        sprite->setInsetBottom(value);
    else
        NodeLoader::onHandlePropTypeFloat(node, parent, name, value, reader);
}

void Scale9SpriteLoader::onHandlePropTypeBlendFunc(Node* node, Node* parent, const std::string& name,
                                                   const BlendFunc& value, Reader* reader) {
    if (name != "blendFunc") return NodeLoader::onHandlePropTypeBlendFunc(node, parent, name, value, reader);
    static_cast<Scale9Sprite*>(node)->setBlendFunc(value);
}

} // namespace ccb
} // namespace engine
