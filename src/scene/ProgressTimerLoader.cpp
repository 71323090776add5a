/*
 * Creates a progress timer and fills it from the properties the reader delivers one by one. Each
 * handler casts the node and compares the name; on a match it calls the timer's setter, otherwise
 * it passes the property to the same handler of NodeLoader. Handlers share no state, and each can
 * run without the others having run.
 */
#include "scene/ProgressTimerLoader.h"

#include "engine/ProgressTimer.h"
#include "engine/Sprite.h"
#include "scene/LoaderNames.h"

using engine::Node;
using engine::ProgressTimer;

ProgressTimerLoader* ProgressTimerLoader::loader() {
    // The nothrow form returns null when memory runs out, and that null is passed to the caller.
    auto* loader = new (std::nothrow) ProgressTimerLoader();
    if (loader) loader->autorelease();
    return loader;
}

ProgressTimerLoader::~ProgressTimerLoader() = default;

Node* ProgressTimerLoader::createNode(Node*, QORReader*) {
    // The timer starts on a blank sprite because its picture comes later, through "displayFrame".
    return ProgressTimer::create(engine::Sprite::create());
}

void ProgressTimerLoader::onHandlePropTypeIntegerLabeled(Node* node, Node* parent, const char* propertyName,
                                                         int value, QORReader* reader) {
    auto* timer = dynamic_cast<ProgressTimer*>(node);
    if (timer && isPropertyName(propertyName, "type")) {
        // Any number other than 0 and 1 leaves the type as it was, and the return below keeps it
        // from NodeLoader too.
        if (value == 0) timer->setType(ProgressTimer::Type::RADIAL);
        if (value == 1) timer->setType(ProgressTimer::Type::BAR);
        return;
    }
    NodeLoader::onHandlePropTypeIntegerLabeled(node, parent, propertyName, value, reader);
}

void ProgressTimerLoader::onHandlePropTypePoint(Node* node, Node* parent, const char* propertyName,
                                                const engine::Vec2& point, QORReader* reader) {
    auto* timer = dynamic_cast<ProgressTimer*>(node);
    // The timer test is repeated in both branches so that a node of another class falls through to
    // the base handler.
    if (timer && isPropertyName(propertyName, "midpoint")) {
        timer->setMidpoint(point);
    } else if (timer && isPropertyName(propertyName, "barChangeRate")) {
        timer->setBarChangeRate(point);
    } else {
        NodeLoader::onHandlePropTypePoint(node, parent, propertyName, point, reader);
    }
}

void ProgressTimerLoader::onHandlePropTypeFloat(Node* node, Node* parent, const char* propertyName,
                                                float value, QORReader* reader) {
    auto* timer = dynamic_cast<ProgressTimer*>(node);
    if (timer && isPropertyName(propertyName, "percentage")) {
        // Passed on as read, with no clamping here.
        timer->setPercentage(value);
        return;
    }
    NodeLoader::onHandlePropTypeFloat(node, parent, propertyName, value, reader);
}

void ProgressTimerLoader::onHandlePropTypeSpriteFrame(Node* node, Node* parent, const char* propertyName,
                                                      engine::SpriteFrame* spriteFrame, QORReader* reader) {
    auto* timer = dynamic_cast<ProgressTimer*>(node);
    if (timer && isPropertyName(propertyName, "displayFrame")) {
        // The new sprite replaces the current one; without a frame the current one stays and the
        // property still counts as handled.
        if (spriteFrame) timer->setSprite(engine::Sprite::createWithSpriteFrame(spriteFrame));
        return;
    }
    NodeLoader::onHandlePropTypeSpriteFrame(node, parent, propertyName, spriteFrame, reader);
}

void ProgressTimerLoader::onHandlePropTypeByte(Node* node, Node* parent, const char* propertyName,
                                               unsigned char byte, QORReader* reader) {
    auto* timer = dynamic_cast<ProgressTimer*>(node);
    if (timer && isPropertyName(propertyName, "opacity")) {
        // The byte goes over unscaled, in the range 0 to 255.
        timer->setOpacity(byte);
        return;
    }
    NodeLoader::onHandlePropTypeByte(node, parent, propertyName, byte, reader);
}
