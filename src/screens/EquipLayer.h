#pragma once
// The equipment page of the tab bar.

#include "ui/WqCoreLayer.h"

class EquipLayer : public WqCoreLayer {
public:
    static EquipLayer* create();
};

class EquipLayerLoader : public LayerLoader {
public:
    static EquipLayerLoader* loader();
    ~EquipLayerLoader() override;

protected:
    engine::Node* createNode(engine::Node* parent, QORReader* reader) override;
};
