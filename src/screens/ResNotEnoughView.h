#pragma once
// The popup for missing resources.

#include "ui/WqCoreLayer.h"

class ResNotEnoughView : public WqCoreLayer {
public:
    static ResNotEnoughView* create();
};

class ResNotEnoughViewLoader : public LayerLoader {
public:
    static ResNotEnoughViewLoader* loader();
    ~ResNotEnoughViewLoader() override;

protected:
    engine::Node* createNode(engine::Node* parent, QORReader* reader) override;
};
