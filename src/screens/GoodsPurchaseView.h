#pragma once
// The purchase confirmation of a daily offer.

#include <functional>

#include "ui/WqCoreLayer.h"

class GoodsPurchaseView : public WqCoreLayer {
public:
    static GoodsPurchaseView* create();

    std::function<void()> _onBuy = [] {};
};

class GoodsPurchaseViewLoader : public LayerLoader {
public:
    static GoodsPurchaseViewLoader* loader();
    ~GoodsPurchaseViewLoader() override;

protected:
    engine::Node* createNode(engine::Node* parent, QORReader* reader) override;
};
