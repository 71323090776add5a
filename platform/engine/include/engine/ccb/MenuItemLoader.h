#pragma once
// The base of menu-item loaders: "isEnabled" (Check) and "block" (Block: the item calls the
// resolved handler with itself; an unresolved block leaves the item without callback).

#include "engine/ccb/NodeLoader.h"

namespace engine {
namespace ccb {

class MenuItemLoader : public NodeLoader {
protected:
    Node* createNode(Node* parent, Reader* reader) override = 0;
    void onHandlePropTypeCheck(Node* node, Node* parent, const std::string& name, bool value,
                               Reader* reader) override;
    void onHandlePropTypeBlock(Node* node, Node* parent, const std::string& name, BlockData* value,
                               Reader* reader) override;
};

} // namespace ccb
} // namespace engine
