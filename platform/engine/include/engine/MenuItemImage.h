#pragma once
// A menu item of sprites made from pictures or sprite frames (normal, selected, disabled).

#include <string>

#include "engine/MenuItemSprite.h"

namespace engine {

class SpriteFrame;

class MenuItemImage : public MenuItemSprite {
public:
    static MenuItemImage* create(); // no images yet
    // Empty names mean no image of that look; none when the normal picture does not load.
    static MenuItemImage* create(const std::string& normalImage, const std::string& selectedImage,
                                 const std::string& disabledImage = "",
                                 const Callback& callback = Callback());
    static MenuItemImage* create(const std::string& normalImage, const std::string& selectedImage,
                                 const Callback& callback);
    bool init() override;
    bool initWithNormalImage(const std::string& normalImage, const std::string& selectedImage,
                             const std::string& disabledImage, const Callback& callback);
    std::string getDescription() const override { return "MenuItemImage"; }

    // A null frame leaves the look as it was.
    void setNormalSpriteFrame(SpriteFrame* frame);
    void setSelectedSpriteFrame(SpriteFrame* frame);
    void setDisabledSpriteFrame(SpriteFrame* frame);

    MenuItemImage() = default;
};

} // namespace engine
