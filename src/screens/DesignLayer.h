#pragma once
// The designs of the equipment page.

#include "ui/WqCoreLayer.h"

class DesignLayer : public WqCoreLayer {
public:
    static DesignLayer* create();
};

class DesignLayerLoader : public LayerLoader {
public:
    static DesignLayerLoader* loader();
    ~DesignLayerLoader() override;

protected:
    engine::Node* createNode(engine::Node* parent, QORReader* reader) override;
};
