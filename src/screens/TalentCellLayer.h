#pragma once
// One talent of the tree.

#include "ui/WqCoreLayer.h"

class TalentCellLayer : public WqCoreLayer {
public:
    static TalentCellLayer* create();
};

class TalentCellLayerLoader : public LayerLoader {
public:
    static TalentCellLayerLoader* loader();
    ~TalentCellLayerLoader() override;

protected:
    engine::Node* createNode(engine::Node* parent, QORReader* reader) override;
};
