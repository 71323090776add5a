#pragma once
// The gem cell of the top bar.

#include "ui/WqCoreLayer.h"

class GemCellView : public WqCoreLayer {
public:
    static GemCellView* create();
};

class GemCellViewLoader : public LayerLoader {
public:
    static GemCellViewLoader* loader();
    ~GemCellViewLoader() override;

protected:
    engine::Node* createNode(engine::Node* parent, QORReader* reader) override;
};
