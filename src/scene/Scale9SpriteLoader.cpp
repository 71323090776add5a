/*
 * Creates a nine-slice sprite and applies the scene file's properties to it. createNode makes the
 * node, and the typed handlers then take one property per call, matching it by name. A matched
 * property is applied or deliberately dropped, and the handler returns; what does not match goes
 * on to the same handler in NodeLoader. The four cap insets share one table-driven handler.
 */
#include "scene/Scale9SpriteLoader.h"

#include "engine/Scale9Sprite.h"
#include "scene/LoaderNames.h"

namespace {

// Ties a property name to the sprite's setter for it, so that one loop can serve all the insets.
struct InsetSetter {
    const char* name;
    void (engine::Scale9Sprite::*set)(float);
};

// The names are compared with the property name as the file spells it. Another float property of
// the sprite needs only a row here.
const InsetSetter kInsets[] = {
    {"insetLeft", &engine::Scale9Sprite::setInsetLeft},
    {"insetTop", &engine::Scale9Sprite::setInsetTop},
    {"insetRight", &engine::Scale9Sprite::setInsetRight},
    {"insetBottom", &engine::Scale9Sprite::setInsetBottom},
};

} // namespace

Scale9SpriteLoader* Scale9SpriteLoader::loader() {
    auto* loader = new (std::nothrow) Scale9SpriteLoader();
    // The autorelease pool takes over the creating reference, so a caller that keeps the loader
    // has to retain it. A failed allocation gives null.
    if (loader) loader->autorelease();
    return loader;
}

Scale9SpriteLoader::~Scale9SpriteLoader() = default;

engine::Node* Scale9SpriteLoader::createNode(engine::Node*, QORReader*) {
    engine::Scale9Sprite* sprite = engine::Scale9Sprite::create();
    if (sprite) sprite->setAnchorPoint(engine::Vec2::ZERO);
    return sprite;
}

void Scale9SpriteLoader::onHandlePropTypeSpriteFrame(engine::Node* node, engine::Node* parent,
                                                     const char* propertyName,
                                                     engine::SpriteFrame* spriteFrame, QORReader* reader) {
    auto* sprite = dynamic_cast<engine::Scale9Sprite*>(node);
    if (sprite && isPropertyName(propertyName, "spriteFrame")) {
        // Without a frame the sprite keeps its present picture, but the property still counts as
        // handled and does not reach NodeLoader.
        if (spriteFrame) sprite->setSpriteFrame(spriteFrame);
        return;
    }
    NodeLoader::onHandlePropTypeSpriteFrame(node, parent, propertyName, spriteFrame, reader);
}

void Scale9SpriteLoader::onHandlePropTypeBlendFunc(engine::Node* node, engine::Node* parent,
                                                   const char* propertyName,
                                                   const engine::BlendFunc& blendFunc, QORReader* reader) {
    // Taken and dropped: the nine-slice sprite keeps the blending of its frame's texture.
    if (isPropertyName(propertyName, "blendFunc")) return;
    NodeLoader::onHandlePropTypeBlendFunc(node, parent, propertyName, blendFunc, reader);
}

void Scale9SpriteLoader::onHandlePropTypeSize(engine::Node* node, engine::Node* parent,
                                              const char* propertyName, const engine::Size& size,
                                              QORReader* reader) {
    auto* sprite = dynamic_cast<engine::Scale9Sprite*>(node);
    if (sprite && isPropertyName(propertyName, "contentSize")) return; // sized by "preferedSize"
    if (sprite && isPropertyName(propertyName, "preferedSize")) {
        sprite->setPreferredSize(size);
        return;
    }
    NodeLoader::onHandlePropTypeSize(node, parent, propertyName, size, reader);
}

void Scale9SpriteLoader::onHandlePropTypeFloat(engine::Node* node, engine::Node* parent,
                                               const char* propertyName, float value, QORReader* reader) {
    if (auto* sprite = dynamic_cast<engine::Scale9Sprite*>(node)) {
        // For "insetTop" with 12, the first row does not match, the second calls setInsetTop(12),
        // and the return skips the remaining rows. A name outside the table falls through to
        // NodeLoader.
        for (const InsetSetter& inset : kInsets) {
            if (isPropertyName(propertyName, inset.name)) {
                (sprite->*inset.set)(value);
                return;
            }
        }
    }
    NodeLoader::onHandlePropTypeFloat(node, parent, propertyName, value, reader);
}
