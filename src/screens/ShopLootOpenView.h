#pragma once
// One crate item shown as it comes out ("shop_loot_open"): the crate's look, the item with its
// rarity's name, colour, light and sound. A tap runs the close callback and removes the popup;
// "onOpen" (the tutorial's second crate, "first_open") runs the open callback, which removes the
// popup when it goes through. It blocks the touches below.

#include <functional>

#include "ui/WqCoreLayer.h"

class Equip;

class ShopLootOpenView : public WqCoreLayer {
public:
    static constexpr int kBlueCrate = 1;
    static constexpr int kPurpleCrate = 2; // also the huge crate's

    static ShopLootOpenView* create();
    // Reads "shop_loot_open" with no owner; none when it cannot be read.
    static ShopLootOpenView* Layer();

    QORControlHandler onResolveQORCCControlSelector(engine::Ref* target, const char* selectorName) override;
    void onNodeLoaded(engine::Node* node, NodeLoader* nodeLoader) override;

    void setInfo(int kind, const Equip* item);
    // The box sound of a rarity: gray, green, blue, purple from rarity 4 on.
    static const char* boxSound(int rarity);

    // Goes without running the close callback; later presses do nothing.
    void removeWithoutClose();

    void onClick(engine::Ref* sender, int controlEvent);
    void onOpen(engine::Ref* sender, int controlEvent);

    std::function<void()> _onClose = [] {};
    std::function<void()> _onOpen = [] {};

private:
    bool _done = false;
};

class ShopLootOpenViewLoader : public LayerLoader {
public:
    static ShopLootOpenViewLoader* loader();
    ~ShopLootOpenViewLoader() override;

protected:
    engine::Node* createNode(engine::Node* parent, QORReader* reader) override;
};
