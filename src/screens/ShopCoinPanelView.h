#pragma once
// One coin pack of the shop.

#include "ui/WqCoreLayer.h"

class ShopCoinPanelView : public WqCoreLayer {
public:
    static ShopCoinPanelView* create();
};

class ShopCoinPanelViewLoader : public LayerLoader {
public:
    static ShopCoinPanelViewLoader* loader();
    ~ShopCoinPanelViewLoader() override;

protected:
    engine::Node* createNode(engine::Node* parent, QORReader* reader) override;
};
