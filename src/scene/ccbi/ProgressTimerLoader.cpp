/*
 * Creates an empty progress timer and fills it in as the reader delivers properties one by one.
 * Each handler picks out its own property names and hands other names to NodeLoader, so plain node
 * properties still load. The handlers share no state; what they set lives in the timer node
 * itself.
 */
#include "scene/ccbi/ProgressTimerLoader.h"

#include "engine/ProgressTimer.h"
#include "engine/Sprite.h"

namespace ccbi {
namespace {
// The cast is unchecked: it holds for nodes made by createNode below, which are progress timers. A
// subclass that creates another node kind must not reuse these handlers.
engine::ProgressTimer* timerOf(engine::Node* node) {
    return static_cast<engine::ProgressTimer*>(node);
}
} // namespace

ProgressTimerLoader* ProgressTimerLoader::create() {
    return engine::createWithInit<ProgressTimerLoader>();
}

engine::Node* ProgressTimerLoader::createNode(engine::Node*, engine::ccb::Reader*) {
    // The timer starts without a picture; the "progressFrame" handler supplies one later.
    return engine::ProgressTimer::create(nullptr);
}

void ProgressTimerLoader::onHandlePropTypeIntegerLabeled(engine::Node* node, engine::Node* parent,
                                                         const std::string& name, int value,
                                                         engine::ccb::Reader* reader) {
    if (name != "type") return NodeLoader::onHandlePropTypeIntegerLabeled(node, parent, name, value, reader);
    // A value such as 2 matches neither branch, so the timer keeps the type it had, and the
    // property is not passed on to NodeLoader.
    if (value == 0)
        timerOf(node)->setType(engine::ProgressTimer::Type::RADIAL);
    else if (value == 1)
        timerOf(node)->setType(engine::ProgressTimer::Type::BAR);
}

void ProgressTimerLoader::onHandlePropTypePoint(engine::Node* node, engine::Node* parent,
                                                const std::string& name, const engine::Vec2& value,
                                                engine::ccb::Reader* reader) {
    if (name == "midpoint")
        timerOf(node)->setMidpoint(value);
    else if (name == "barChangeRate")
        timerOf(node)->setBarChangeRate(value);
    else
        NodeLoader::onHandlePropTypePoint(node, parent, name, value, reader);
}

void ProgressTimerLoader::onHandlePropTypeFloat(engine::Node* node, engine::Node* parent,
                                                const std::string& name, float value,
                                                engine::ccb::Reader* reader) {
    if (name != "percentage") return NodeLoader::onHandlePropTypeFloat(node, parent, name, value, reader);
    timerOf(node)->setPercentage(value);
}

void ProgressTimerLoader::onHandlePropTypeSpriteFrame(engine::Node* node, engine::Node* parent,
                                                      const std::string& name, engine::SpriteFrame* value,
                                                      engine::ccb::Reader* reader) {
    if (name != "progressFrame")
        return NodeLoader::onHandlePropTypeSpriteFrame(node, parent, name, value, reader);
    // A missing frame leaves the timer's present sprite in place instead of clearing it.
    if (!value) return;
    if (engine::Sprite* sprite = engine::Sprite::createWithSpriteFrame(value))
        timerOf(node)->setSprite(sprite);
}

void ProgressTimerLoader::onHandlePropTypeByte(engine::Node* node, engine::Node* parent,
                                               const std::string& name, uint8_t value,
                                               engine::ccb::Reader* reader) {
    // "opacity" is set directly on the timer and does not reach NodeLoader.
    if (name != "opacity") return NodeLoader::onHandlePropTypeByte(node, parent, name, value, reader);
    timerOf(node)->setOpacity(value);
}

} // namespace ccbi
