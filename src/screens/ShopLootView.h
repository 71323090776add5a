#pragma once
// The crates of the shop.

#include <functional>

#include "ui/WqCoreLayer.h"

class ShopLootView : public WqCoreLayer {
public:
    static ShopLootView* create();

    std::function<void()> _onRemoveTech = [] {};
};

class ShopLootViewLoader : public LayerLoader {
public:
    static ShopLootViewLoader* loader();
    ~ShopLootViewLoader() override;

protected:
    engine::Node* createNode(engine::Node* parent, QORReader* reader) override;
};
