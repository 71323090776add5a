/*
 * Builds menu items whose normal, selected and disabled pictures come from image names or sprite
 * frames. Names are turned into sprites and passed to initWithNormalSprite, which attaches them;
 * the frame setters wrap a frame in a new sprite and swap it in.
 */
#include "engine/MenuItemImage.h"

#include "engine/Log.h"
#include "engine/Sprite.h"

namespace engine {

MenuItemImage* MenuItemImage::create() {
    return createWithInit<MenuItemImage>();
}

MenuItemImage* MenuItemImage::create(const std::string& normalImage, const std::string& selectedImage,
                                     const std::string& disabledImage, const Callback& callback) {
    auto* item = new (std::nothrow) MenuItemImage();
    if (item && item->initWithNormalImage(normalImage, selectedImage, disabledImage, callback)) {
        item->autorelease();
        return item;
    }
    delete item;
    return nullptr;
}

MenuItemImage* MenuItemImage::create(const std::string& normalImage, const std::string& selectedImage,
                                     const Callback& callback) {
    return create(normalImage, selectedImage, "", callback);
}

bool MenuItemImage::init() {
    // Starts without pictures or callback, so the frame setters can supply the pictures later.
    return initWithNormalSprite(nullptr, nullptr, nullptr, Callback());
}

bool MenuItemImage::initWithNormalImage(const std::string& normalImage, const std::string& selectedImage,
                                        const std::string& disabledImage, const Callback& callback) {
    Node* normal = normalImage.empty() ? nullptr : Sprite::create(normalImage);
    // The normal picture is the only required one: a missing name or a failed load makes the whole
    // creation fail.
    if (!normal) {
        log("MenuItemImage: no normal picture %s", normalImage.c_str());
        return false;
    }
    // A selected or disabled picture that is not given simply stays null, and the item falls back
    // to the normal one.
    Node* selected = selectedImage.empty() ? nullptr : Sprite::create(selectedImage);
    Node* disabled = disabledImage.empty() ? nullptr : Sprite::create(disabledImage);
    return initWithNormalSprite(normal, selected, disabled, callback);
}

void MenuItemImage::setNormalSpriteFrame(SpriteFrame* frame) {
    // A null frame is ignored and leaves the current picture in place, so these setters cannot
    // clear one.
    if (frame) setNormalImage(Sprite::createWithSpriteFrame(frame));
}

void MenuItemImage::setSelectedSpriteFrame(SpriteFrame* frame) {
    if (frame) setSelectedImage(Sprite::createWithSpriteFrame(frame));
}

void MenuItemImage::setDisabledSpriteFrame(SpriteFrame* frame) {
    if (frame) setDisabledImage(Sprite::createWithSpriteFrame(frame));
}

} // namespace engine
