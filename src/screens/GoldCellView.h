#pragma once
// The coin cell of the top bar.

#include "ui/WqCoreLayer.h"

class GoldCellView : public WqCoreLayer {
public:
    static GoldCellView* create();
};

class GoldCellViewLoader : public LayerLoader {
public:
    static GoldCellViewLoader* loader();
    ~GoldCellViewLoader() override;

protected:
    engine::Node* createNode(engine::Node* parent, QORReader* reader) override;
};
