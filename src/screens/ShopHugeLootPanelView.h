#pragma once
// The large crate of the shop.

#include <functional>

#include "ui/WqCoreLayer.h"

class ShopHugeLootPanelView : public WqCoreLayer {
public:
    static ShopHugeLootPanelView* create();

    std::function<void()> _onOpen = [] {};
};

class ShopHugeLootPanelViewLoader : public LayerLoader {
public:
    static ShopHugeLootPanelViewLoader* loader();
    ~ShopHugeLootPanelViewLoader() override;

protected:
    engine::Node* createNode(engine::Node* parent, QORReader* reader) override;
};
