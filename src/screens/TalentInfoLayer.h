#pragma once
// One talent's details.

#include "ui/WqCoreLayer.h"

class TalentInfoLayer : public WqCoreLayer {
public:
    static TalentInfoLayer* create();
};

class TalentInfoLayerLoader : public LayerLoader {
public:
    static TalentInfoLayerLoader* loader();
    ~TalentInfoLayerLoader() override;

protected:
    engine::Node* createNode(engine::Node* parent, QORReader* reader) override;
};
