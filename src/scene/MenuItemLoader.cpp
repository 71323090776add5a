/*
 * Applies the enabled flag and the tap handler that menu items have in common; names it does not
 * take go to NodeLoader.
 */
#include "scene/MenuItemLoader.h"

#include "engine/MenuItem.h"
#include "scene/LoaderNames.h"
#include "scene/QORBoundHandlers.h"

using engine::MenuItem;

MenuItemLoader::~MenuItemLoader() = default;

void MenuItemLoader::onHandlePropTypeCheck(engine::Node* node, engine::Node* parent, const char* propertyName,
                                           bool check, QORReader* reader) {
    auto* item = dynamic_cast<MenuItem*>(node);
    if (item && isPropertyName(propertyName, "isEnabled")) {
        item->setEnabled(check);
        return;
    }
    NodeLoader::onHandlePropTypeCheck(node, parent, propertyName, check, reader);
}

void MenuItemLoader::onHandlePropTypeBlock(engine::Node* node, engine::Node* parent, const char* propertyName,
                                           BlockData* blockData, QORReader* reader) {
    auto* item = dynamic_cast<MenuItem*>(node);
    if (item && isPropertyName(propertyName, "block")) {
        if (blockData && blockData->selMenuHandler) {
            // The block dies once the property has been handled, so the callback holds its own
            // copy of the handler instead of the pointer.
            const QORMenuHandler handler = blockData->selMenuHandler;
            item->setCallback([handler](engine::Ref* sender) { handler(sender); });
            QORBoundHandlers::record(item, blockData->selectorName);
        }
        // An unresolved block ends here too: the name was right, so the base must not log it as
        // unexpected.
        return;
    }
    NodeLoader::onHandlePropTypeBlock(node, parent, propertyName, blockData, reader);
}
