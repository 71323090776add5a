#pragma once
// The owned, unequipped items of the equipment page.

#include "ui/WqCoreLayer.h"

class EquipInventoryView : public WqCoreLayer {
public:
    static EquipInventoryView* create();
};

class EquipInventoryViewLoader : public LayerLoader {
public:
    static EquipInventoryViewLoader* loader();
    ~EquipInventoryViewLoader() override;

protected:
    engine::Node* createNode(engine::Node* parent, QORReader* reader) override;
};
