#pragma once
// Loads the engine's menu. A menu takes the layer and node properties only; it starts with no
// size of its own, so its items are placed from its origin unless the file sizes it.

#include "scene/LayerLoader.h"

class MenuLoader : public LayerLoader {
public:
    static MenuLoader* loader();
    ~MenuLoader() override;

protected:
    engine::Node* createNode(engine::Node* parent, QORReader* reader) override;
};
