#pragma once
// One daily offer.

#include "ui/WqCoreLayer.h"

class GoodsLayer : public WqCoreLayer {
public:
    static GoodsLayer* create();
};

class GoodsLayerLoader : public LayerLoader {
public:
    static GoodsLayerLoader* loader();
    ~GoodsLayerLoader() override;

protected:
    engine::Node* createNode(engine::Node* parent, QORReader* reader) override;
};
