#pragma once
// Image menu items: "normalSpriteFrame", "selectedSpriteFrame", "disabledSpriteFrame"
// (SpriteFrame; a frame that did not resolve changes nothing), and the menu-item properties.

#include "engine/ccb/MenuItemLoader.h"

namespace engine {
namespace ccb {

class MenuItemImageLoader : public MenuItemLoader {
public:
    static MenuItemImageLoader* create();

protected:
    Node* createNode(Node* parent, Reader* reader) override;
    void onHandlePropTypeSpriteFrame(Node* node, Node* parent, const std::string& name, SpriteFrame* value,
                                     Reader* reader) override;
};

} // namespace ccb
} // namespace engine
