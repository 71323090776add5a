#pragma once
// Opening a crate.

#include <functional>

#include "ui/WqCoreLayer.h"

class ShopLootOpenView : public WqCoreLayer {
public:
    static ShopLootOpenView* create();

    std::function<void()> _onClose = [] {};
    std::function<void()> _onOpen = [] {};
};

class ShopLootOpenViewLoader : public LayerLoader {
public:
    static ShopLootOpenViewLoader* loader();
    ~ShopLootOpenViewLoader() override;

protected:
    engine::Node* createNode(engine::Node* parent, QORReader* reader) override;
};
