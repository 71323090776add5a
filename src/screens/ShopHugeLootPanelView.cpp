/*
 * Forwards a tap on the loot panel to whoever set _onOpen. The layout's "onOpenLoot" selector
 * resolves to onOpenLoot(), which runs that callback, and a tap does nothing while none is set.
 */
#include "screens/ShopHugeLootPanelView.h"

#include <cstring>

#include "scene/RefPtr.h"

ShopHugeLootPanelView* ShopHugeLootPanelView::create() {
    return engine::createWithInit<ShopHugeLootPanelView>();
}

QORControlHandler ShopHugeLootPanelView::onResolveQORCCControlSelector(engine::Ref* target,
                                                                       const char* selectorName) {
    if (target == this && selectorName && std::strcmp(selectorName, "onOpenLoot") == 0)
        return controlHandler(&ShopHugeLootPanelView::onOpenLoot);
    return WqCoreLayer::onResolveQORCCControlSelector(target, selectorName);
}

void ShopHugeLootPanelView::onOpenLoot(engine::Ref*, int) {
    // The callback may remove this panel from its parent; the extra reference keeps the panel, and
    // the _onOpen being run, alive until the call returns.
    lumivex::RefPtr<ShopHugeLootPanelView> self = this;
    if (_onOpen) _onOpen();
}

ShopHugeLootPanelViewLoader* ShopHugeLootPanelViewLoader::loader() {
    auto* loader = new (std::nothrow) ShopHugeLootPanelViewLoader();
    if (loader) loader->autorelease();
    return loader;
}

ShopHugeLootPanelViewLoader::~ShopHugeLootPanelViewLoader() = default;

engine::Node* ShopHugeLootPanelViewLoader::createNode(engine::Node*, QORReader*) {
    return ShopHugeLootPanelView::create();
}
