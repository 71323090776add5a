/*
 * A menu item that keeps up to three child nodes as pictures and shows at most one of them,
 * according to its enabled and selected flags. Every change of picture or flag ends in the same
 * visibility update, so the display follows the state.
 */
#include "engine/MenuItemSprite.h"

namespace engine {

namespace {
enum ImageTag { kNormalTag = 0x1, kSelectedTag = 0x2, kDisabledTag = 0x3 };
}

MenuItemSprite* MenuItemSprite::create(Node* normalImage, Node* selectedImage, Node* disabledImage,
                                       const Callback& callback) {
    auto* item = new (std::nothrow) MenuItemSprite();
    if (item && item->initWithNormalSprite(normalImage, selectedImage, disabledImage, callback)) {
        item->autorelease();
        return item;
    }
    delete item;
    return nullptr;
}

bool MenuItemSprite::initWithNormalSprite(Node* normalImage, Node* selectedImage, Node* disabledImage,
                                          const Callback& callback) {
    if (!initWithCallback(callback)) return false;
    setNormalImage(normalImage);
    setSelectedImage(selectedImage);
    setDisabledImage(disabledImage);
    if (_normalImage) setContentSize(_normalImage->getContentSize());
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    return true;
}

// The slot is a reference to one of the three picture members, so the swap updates the member
// itself. A null image empties the slot.
void MenuItemSprite::replaceImage(Node*& slot, Node* image, int tag) {
    if (image == slot) return;
    if (image) {
        // With anchor and position at zero, the picture's lower left corner meets the item's, so
        // it covers the content area used for hit testing.
        image->setAnchorPoint(Vec2::ZERO);
        image->setPosition(Vec2::ZERO);
        addChild(image, 0, tag);
    }
    if (slot) removeChild(slot, true);
    slot = image;
    updateImagesVisibility();
}

void MenuItemSprite::setNormalImage(Node* image) {
    replaceImage(_normalImage, image, kNormalTag);
    // The item takes its size from the normal picture alone, which also fixes its touch area.
    // Clearing that picture keeps the last size.
    if (_normalImage) setContentSize(_normalImage->getContentSize());
}

void MenuItemSprite::setSelectedImage(Node* image) {
    replaceImage(_selectedImage, image, kSelectedTag);
}
void MenuItemSprite::setDisabledImage(Node* image) {
    replaceImage(_disabledImage, image, kDisabledTag);
}

void MenuItemSprite::selected() {
    MenuItem::selected();
    updateImagesVisibility();
}

void MenuItemSprite::unselected() {
    MenuItem::unselected();
    updateImagesVisibility();
}

void MenuItemSprite::setEnabled(bool enabled) {
    if (_enabled == enabled) return;
    MenuItem::setEnabled(enabled);
    updateImagesVisibility();
}

void MenuItemSprite::updateImagesVisibility() {
    Node* shown = _normalImage;
    // Disabled wins over selected. A missing picture falls back to the normal one, so a disabled
    // item without its own picture looks normal; if that is null too, everything is hidden.
    if (!_enabled && _disabledImage)
        shown = _disabledImage;
    else if (_enabled && _selected && _selectedImage)
        shown = _selectedImage;
    for (Node* image : {_normalImage, _selectedImage, _disabledImage})
        if (image) image->setVisible(image == shown);
}

} // namespace engine
