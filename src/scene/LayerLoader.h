#pragma once
// Loads the engine's plain layer; the base of the colour, gradient and menu loaders and of
// every screen loader.

#include "scene/NodeLoader.h"

class LayerLoader : public NodeLoader {
public:
    static LayerLoader* loader();
    ~LayerLoader() override;

protected:
    engine::Node* createNode(engine::Node* parent, QORReader* reader) override;
    void onHandlePropTypeCheck(engine::Node* node, engine::Node* parent, const char* propertyName, bool check,
                               QORReader* reader) override;
};
