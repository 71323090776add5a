#pragma once
// The refund of a level-down.

#include "ui/WqCoreLayer.h"

class ResRecoupedView : public WqCoreLayer {
public:
    static ResRecoupedView* create();
};

class ResRecoupedViewLoader : public LayerLoader {
public:
    static ResRecoupedViewLoader* loader();
    ~ResRecoupedViewLoader() override;

protected:
    engine::Node* createNode(engine::Node* parent, QORReader* reader) override;
};
