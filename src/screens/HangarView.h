#pragma once
// The hangar: planes and their upgrades.

#include "ui/WqCoreLayer.h"

class HangarView : public WqCoreLayer {
public:
    static HangarView* create();
};

class HangarViewLoader : public LayerLoader {
public:
    static HangarViewLoader* loader();
    ~HangarViewLoader() override;

protected:
    engine::Node* createNode(engine::Node* parent, QORReader* reader) override;
};
