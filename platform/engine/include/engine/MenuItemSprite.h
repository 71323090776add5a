#pragma once
// A menu item drawn by up to three image nodes: normal, selected (while pressed) and
// disabled. Only the image of the current look is visible; without a selected or a disabled
// image the normal one stands in. The item takes the normal image's size.

#include "engine/MenuItem.h"

namespace engine {

class MenuItemSprite : public MenuItem {
public:
    static MenuItemSprite* create(Node* normalImage, Node* selectedImage, Node* disabledImage = nullptr,
                                  const Callback& callback = Callback());
    bool initWithNormalSprite(Node* normalImage, Node* selectedImage, Node* disabledImage,
                              const Callback& callback);
    std::string getDescription() const override { return "MenuItemSprite"; }

    // Each replaces the image of its look (the old one leaves the item).
    virtual void setNormalImage(Node* image);
    virtual void setSelectedImage(Node* image);
    virtual void setDisabledImage(Node* image);
    Node* getNormalImage() const { return _normalImage; }
    Node* getSelectedImage() const { return _selectedImage; }
    Node* getDisabledImage() const { return _disabledImage; }

    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;

protected:
    MenuItemSprite() = default;
    void replaceImage(Node*& slot, Node* image, int tag);
    virtual void updateImagesVisibility();

    Node* _normalImage = nullptr; // children of the item
    Node* _selectedImage = nullptr;
    Node* _disabledImage = nullptr;
};

} // namespace engine
