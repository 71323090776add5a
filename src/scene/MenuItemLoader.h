#pragma once
// The base of the menu-item loaders: the enabled flag and "block", the file's handler for a tap
// on the item. It builds no node itself.

#include "scene/NodeLoader.h"

class MenuItemLoader : public NodeLoader {
public:
    ~MenuItemLoader() override;

protected:
    engine::Node* createNode(engine::Node* parent, QORReader* reader) override = 0;
    void onHandlePropTypeCheck(engine::Node* node, engine::Node* parent, const char* propertyName, bool check,
                               QORReader* reader) override;
    // No resolved block leaves the item's callback as it was.
    void onHandlePropTypeBlock(engine::Node* node, engine::Node* parent, const char* propertyName,
                               BlockData* blockData, QORReader* reader) override;
};
