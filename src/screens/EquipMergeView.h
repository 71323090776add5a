#pragma once
// Merging items into a higher rarity.

#include <functional>

#include "ui/WqCoreLayer.h"

class EquipMergeView : public WqCoreLayer {
public:
    static EquipMergeView* create();

    // Run when the screen goes back; set by the opener.
    std::function<void()> backCallback;
};

class EquipMergeViewLoader : public LayerLoader {
public:
    static EquipMergeViewLoader* loader();
    ~EquipMergeViewLoader() override;

protected:
    engine::Node* createNode(engine::Node* parent, QORReader* reader) override;
};
