#pragma once
// Loads NfFrameActionSprite from ".ccbi" files: the sprite properties, then "frameNamePrefix"
// (String) and "frameIndex" (Byte). Properties apply in file order, so an index before the
// prefix looks its frame up without the prefix.

#include "engine/ccb/SpriteLoader.h"

namespace ccbi {

class NfFrameActionSpriteLoader : public engine::ccb::SpriteLoader {
public:
    static NfFrameActionSpriteLoader* create();

protected:
    engine::Node* createNode(engine::Node* parent, engine::ccb::Reader* reader) override;
    void onHandlePropTypeByte(engine::Node* node, engine::Node* parent, const std::string& name,
                              uint8_t value, engine::ccb::Reader* reader) override;
    void onHandlePropTypeString(engine::Node* node, engine::Node* parent, const std::string& name,
                                const std::string& value, engine::ccb::Reader* reader) override;
};

} // namespace ccbi
