#pragma once
// One crate of the shop.

#include <functional>

#include "ui/WqCoreLayer.h"

class ShopLootPanelView : public WqCoreLayer {
public:
    static ShopLootPanelView* create();

    std::function<void()> _onAdOpen = [] {};
    std::function<void()> _onOpen = [] {};
};

class ShopLootPanelViewLoader : public LayerLoader {
public:
    static ShopLootPanelViewLoader* loader();
    ~ShopLootPanelViewLoader() override;

protected:
    engine::Node* createNode(engine::Node* parent, QORReader* reader) override;
};
