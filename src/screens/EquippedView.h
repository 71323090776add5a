#pragma once
// The equipped slots of the equipment page.

#include "ui/WqCoreLayer.h"

class EquippedView : public WqCoreLayer {
public:
    static EquippedView* create();
};

class EquippedViewLoader : public LayerLoader {
public:
    static EquippedViewLoader* loader();
    ~EquippedViewLoader() override;

protected:
    engine::Node* createNode(engine::Node* parent, QORReader* reader) override;
};
