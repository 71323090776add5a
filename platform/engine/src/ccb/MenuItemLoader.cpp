/*
 * Applies the enabled switch and the click handler that menu items share, for the loaders of
 * concrete item kinds.
 */
#include "engine/ccb/MenuItemLoader.h"

#include "engine/MenuItem.h"

namespace engine {
namespace ccb {

void MenuItemLoader::onHandlePropTypeCheck(Node* node, Node* parent, const std::string& name, bool value,
                                           Reader* reader) {
    if (name == "isEnabled")
        static_cast<MenuItem*>(node)->setEnabled(value);
    else
        NodeLoader::onHandlePropTypeCheck(node, parent, name, value, reader);
}

void MenuItemLoader::onHandlePropTypeBlock(Node* node, Node* parent, const std::string& name,
                                           BlockData* value, Reader* reader) {
    if (name != "block") return NodeLoader::onHandlePropTypeBlock(node, parent, name, value, reader);
    // Null means that parsing found no handler, so the item keeps its present callback. The
    // handler is copied out because the block data ends with this call.
    if (value) static_cast<MenuItem*>(node)->setCallback(value->handler);
}

} // namespace ccb
} // namespace engine
