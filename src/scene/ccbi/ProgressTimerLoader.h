#pragma once
// Loads the engine's progress timer from ".ccbi" files, made without a sprite: "type"
// (IntegerLabeled: 0 radial, 1 bar; other values are ignored), "midpoint" and "barChangeRate"
// (Point), "percentage" (Float), "progressFrame" (SpriteFrame: a new sprite of the frame
// becomes the timer's sprite) and "opacity" (Byte).

#include "engine/ccb/NodeLoader.h"

namespace ccbi {

class ProgressTimerLoader : public engine::ccb::NodeLoader {
public:
    static ProgressTimerLoader* create();

protected:
    engine::Node* createNode(engine::Node* parent, engine::ccb::Reader* reader) override;
    void onHandlePropTypeIntegerLabeled(engine::Node* node, engine::Node* parent, const std::string& name,
                                        int value, engine::ccb::Reader* reader) override;
    void onHandlePropTypePoint(engine::Node* node, engine::Node* parent, const std::string& name,
                               const engine::Vec2& value, engine::ccb::Reader* reader) override;
    void onHandlePropTypeFloat(engine::Node* node, engine::Node* parent, const std::string& name, float value,
                               engine::ccb::Reader* reader) override;
    void onHandlePropTypeSpriteFrame(engine::Node* node, engine::Node* parent, const std::string& name,
                                     engine::SpriteFrame* value, engine::ccb::Reader* reader) override;
    void onHandlePropTypeByte(engine::Node* node, engine::Node* parent, const std::string& name,
                              uint8_t value, engine::ccb::Reader* reader) override;
};

} // namespace ccbi
