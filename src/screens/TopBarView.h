#pragma once
// The top resource bar of the main menu.

#include "ui/WqCoreLayer.h"

class TopBarView : public WqCoreLayer {
public:
    static TopBarView* create();
};

class TopBarViewLoader : public LayerLoader {
public:
    static TopBarViewLoader* loader();
    ~TopBarViewLoader() override;

protected:
    engine::Node* createNode(engine::Node* parent, QORReader* reader) override;
};
