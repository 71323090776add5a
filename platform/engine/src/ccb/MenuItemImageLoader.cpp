/*
 * Builds image menu items and sets the frames for their normal, selected and disabled states.
 */
#include "engine/ccb/MenuItemImageLoader.h"

#include "engine/MenuItemImage.h"

namespace engine {
namespace ccb {

MenuItemImageLoader* MenuItemImageLoader::create() {
    return createWithInit<MenuItemImageLoader>();
}

Node* MenuItemImageLoader::createNode(Node*, Reader*) {
    return MenuItemImage::create();
}

void MenuItemImageLoader::onHandlePropTypeSpriteFrame(Node* node, Node* parent, const std::string& name,
                                                      SpriteFrame* value, Reader* reader) {
    auto* item = static_cast<MenuItemImage*>(node);
    if (name == "normalSpriteFrame") {
        // A null frame means that the document names none or that it was not resolved. The item
        // then keeps what it has, and nothing is logged here.
        if (value) item->setNormalSpriteFrame(value);
    } else if (name == "selectedSpriteFrame") {
        if (value) item->setSelectedSpriteFrame(value);
    } else if (name == "disabledSpriteFrame") {
        if (value) item->setDisabledSpriteFrame(value);
    } else {
        // Unknown names end in the NodeLoader handler, which logs them.
        MenuItemLoader::onHandlePropTypeSpriteFrame(node, parent, name, value, reader);
    }
}

} // namespace ccb
} // namespace engine
