#pragma once
// Loads the engine's colour layer; the colour and opacity are the node's own properties.

#include "scene/LayerLoader.h"

class LayerColorLoader : public LayerLoader {
public:
    static LayerColorLoader* loader();
    ~LayerColorLoader() override;

protected:
    engine::Node* createNode(engine::Node* parent, QORReader* reader) override;
    void onHandlePropTypeBlendFunc(engine::Node* node, engine::Node* parent, const char* propertyName,
                                   const engine::BlendFunc& blendFunc, QORReader* reader) override;
};
