/*
 * Builds an image menu item and sets its pictures through a small table that pairs a property name
 * with a setter. A sprite-frame property is looked up there; a name the table lacks goes to
 * MenuItemLoader, which also takes the item's enabled flag and tap handler.
 */
#include "scene/MenuItemImageLoader.h"

#include "engine/MenuItemImage.h"
#include "scene/LoaderNames.h"

using engine::MenuItemImage;

namespace {

struct LookSetter {
    const char* name;
    void (MenuItemImage::*set)(engine::SpriteFrame*);
};

// A new look needs only a row here; the handler walks the table and stops at the first name that
// matches.
const LookSetter kLooks[] = {
    {"normalSpriteFrame", &MenuItemImage::setNormalSpriteFrame},
    {"selectedSpriteFrame", &MenuItemImage::setSelectedSpriteFrame},
    {"disabledSpriteFrame", &MenuItemImage::setDisabledSpriteFrame},
};

} // namespace

MenuItemImageLoader* MenuItemImageLoader::loader() {
    auto* loader = new (std::nothrow) MenuItemImageLoader();
    if (loader) loader->autorelease();
    return loader;
}

MenuItemImageLoader::~MenuItemImageLoader() = default;

engine::Node* MenuItemImageLoader::createNode(engine::Node*, QORReader*) {
    return MenuItemImage::create();
}

void MenuItemImageLoader::onHandlePropTypeSpriteFrame(engine::Node* node, engine::Node* parent,
                                                      const char* propertyName,
                                                      engine::SpriteFrame* spriteFrame, QORReader* reader) {
    if (auto* item = dynamic_cast<MenuItemImage*>(node)) {
        for (const LookSetter& look : kLooks) {
            if (!isPropertyName(propertyName, look.name)) continue;
            // A known name counts as handled even without a frame, so it is not logged as
            // unexpected.
            if (spriteFrame) (item->*look.set)(spriteFrame);
            return;
        }
    }
    MenuItemLoader::onHandlePropTypeSpriteFrame(node, parent, propertyName, spriteFrame, reader);
}
