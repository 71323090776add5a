#pragma once
// The older ".ccbi" reader's loader of NfFrameActionSprite: that reader's sprite properties,
// plus the byte "frameIndex" and the string "frameNamePrefix". Kept in its own namespace, apart
// from the ".lumivex" loader of the same name; the older reader's registry takes it under
// "NfFrameActionSprite".

#include <string>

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
