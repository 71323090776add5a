/*
 * Creates a sprite and applies its frame, flips and blend function from the scene file. Each
 * handler first checks that the node is a sprite and that the name is its own; otherwise the
 * property goes to NodeLoader unchanged.
 */
#include "scene/SpriteLoader.h"

#include "engine/Sprite.h"
#include "scene/LoaderNames.h"

SpriteLoader* SpriteLoader::loader() {
    auto* loader = new (std::nothrow) SpriteLoader();
    if (loader) loader->autorelease();
    return loader;
}

SpriteLoader::~SpriteLoader() = default;

engine::Node* SpriteLoader::createNode(engine::Node*, QORReader*) {
    return engine::Sprite::create();
}

void SpriteLoader::onHandlePropTypeSpriteFrame(engine::Node* node, engine::Node* parent,
                                               const char* propertyName, engine::SpriteFrame* spriteFrame,
                                               QORReader* reader) {
    auto* sprite = dynamic_cast<engine::Sprite*>(node);
    if (sprite && isPropertyName(propertyName, "displayFrame")) {
        // The return below also covers a null frame, so "displayFrame" does not reach NodeLoader
        // even when there is nothing to show.
        if (spriteFrame) sprite->setSpriteFrame(spriteFrame);
        return;
    }
    NodeLoader::onHandlePropTypeSpriteFrame(node, parent, propertyName, spriteFrame, reader);
}

void SpriteLoader::onHandlePropTypeFlip(engine::Node* node, engine::Node* parent, const char* propertyName,
                                        const FlagPair& flip, QORReader* reader) {
    auto* sprite = dynamic_cast<engine::Sprite*>(node);
    if (sprite && isPropertyName(propertyName, "flip")) {
        // The pair is ordered horizontal, then vertical: {true, false} mirrors the sprite left to
        // right only. Both are written each time, so a false clears an earlier flip.
        sprite->setFlippedX(flip[0]);
        sprite->setFlippedY(flip[1]);
        return;
    }
    NodeLoader::onHandlePropTypeFlip(node, parent, propertyName, flip, reader);
}

void SpriteLoader::onHandlePropTypeBlendFunc(engine::Node* node, engine::Node* parent,
                                             const char* propertyName, const engine::BlendFunc& blendFunc,
                                             QORReader* reader) {
    auto* sprite = dynamic_cast<engine::Sprite*>(node);
    if (sprite && isPropertyName(propertyName, "blendFunc")) {
        sprite->setBlendFunc(blendFunc);
        return;
    }
    NodeLoader::onHandlePropTypeBlendFunc(node, parent, propertyName, blendFunc, reader);
}
