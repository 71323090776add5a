#pragma once
// One crate's contents.

#include "ui/WqCoreLayer.h"

class LootView : public WqCoreLayer {
public:
    static LootView* create();
};

class LootViewLoader : public LayerLoader {
public:
    static LootViewLoader* loader();
    ~LootViewLoader() override;

protected:
    engine::Node* createNode(engine::Node* parent, QORReader* reader) override;
};
