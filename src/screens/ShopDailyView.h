#pragma once
// The six daily offers of the shop.

#include "ui/WqCoreLayer.h"

class ShopDailyView : public WqCoreLayer {
public:
    static ShopDailyView* create();
};

class ShopDailyViewLoader : public LayerLoader {
public:
    static ShopDailyViewLoader* loader();
    ~ShopDailyViewLoader() override;

protected:
    engine::Node* createNode(engine::Node* parent, QORReader* reader) override;
};
