#pragma once
// The energy cell of the top bar.

#include "ui/WqCoreLayer.h"

class EnergyCellView : public WqCoreLayer {
public:
    static EnergyCellView* create();
};

class EnergyCellViewLoader : public LayerLoader {
public:
    static EnergyCellViewLoader* loader();
    ~EnergyCellViewLoader() override;

protected:
    engine::Node* createNode(engine::Node* parent, QORReader* reader) override;
};
