#pragma once
// Merging items into a higher rarity.

#include "ui/WqCoreLayer.h"

class EquipMergeView : public WqCoreLayer {
public:
    static EquipMergeView* create();
};

class EquipMergeViewLoader : public LayerLoader {
public:
    static EquipMergeViewLoader* loader();
    ~EquipMergeViewLoader() override;

protected:
    engine::Node* createNode(engine::Node* parent, QORReader* reader) override;
};
