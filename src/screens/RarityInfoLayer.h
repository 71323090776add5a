#pragma once
// The bonuses of one rarity.

#include "ui/WqCoreLayer.h"

class RarityInfoLayer : public WqCoreLayer {
public:
    static RarityInfoLayer* create();
};

class RarityInfoLayerLoader : public LayerLoader {
public:
    static RarityInfoLayerLoader* loader();
    ~RarityInfoLayerLoader() override;

protected:
    engine::Node* createNode(engine::Node* parent, QORReader* reader) override;
};
