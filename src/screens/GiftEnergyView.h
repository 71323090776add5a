#pragma once
// The free-energy popup.

#include "ui/WqCoreLayer.h"

class GiftEnergyView : public WqCoreLayer {
public:
    static GiftEnergyView* create();
};

class GiftEnergyViewLoader : public LayerLoader {
public:
    static GiftEnergyViewLoader* loader();
    ~GiftEnergyViewLoader() override;

protected:
    engine::Node* createNode(engine::Node* parent, QORReader* reader) override;
};
