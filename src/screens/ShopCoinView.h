#pragma once
// The coin packs of the shop.

#include "ui/WqCoreLayer.h"

class ShopCoinView : public WqCoreLayer {
public:
    static ShopCoinView* create();
};

class ShopCoinViewLoader : public LayerLoader {
public:
    static ShopCoinViewLoader* loader();
    ~ShopCoinViewLoader() override;

protected:
    engine::Node* createNode(engine::Node* parent, QORReader* reader) override;
};
