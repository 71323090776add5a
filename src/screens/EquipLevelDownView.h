#pragma once
// Levelling an item down with its refund.

#include "ui/WqCoreLayer.h"

class EquipLevelDownView : public WqCoreLayer {
public:
    static EquipLevelDownView* create();
};

class EquipLevelDownViewLoader : public LayerLoader {
public:
    static EquipLevelDownViewLoader* loader();
    ~EquipLevelDownViewLoader() override;

protected:
    engine::Node* createNode(engine::Node* parent, QORReader* reader) override;
};
