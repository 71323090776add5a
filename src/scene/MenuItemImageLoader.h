#pragma once
// Loads the engine's image menu item: its normal, selected and disabled sprite frames.

#include "scene/MenuItemLoader.h"

class MenuItemImageLoader : public MenuItemLoader {
public:
    static MenuItemImageLoader* loader();
    ~MenuItemImageLoader() override;

protected:
    engine::Node* createNode(engine::Node* parent, QORReader* reader) override;
    // No frame leaves that look as it was.
    void onHandlePropTypeSpriteFrame(engine::Node* node, engine::Node* parent, const char* propertyName,
                                     engine::SpriteFrame* spriteFrame, QORReader* reader) override;
};
