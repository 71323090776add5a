#pragma once
// A resource offer of the shop.

#include "ui/WqCoreLayer.h"

class GoodsResView : public WqCoreLayer {
public:
    static GoodsResView* create();
};

class GoodsResViewLoader : public LayerLoader {
public:
    static GoodsResViewLoader* loader();
    ~GoodsResViewLoader() override;

protected:
    engine::Node* createNode(engine::Node* parent, QORReader* reader) override;
};
