/*
 * Forwards the presses of a crate panel's two buttons to callbacks that its owner sets, and lets
 * the owner choose whether a button swallows its touches. What a press costs or gives is decided
 * in the callbacks, not here.
 */
#include "screens/ShopLootPanelView.h"

#include <cstring>

#include "engine/Control.h"
#include "engine/EventListenerTouchOneByOne.h"
#include "scene/RefPtr.h"

ShopLootPanelView* ShopLootPanelView::create() {
    return engine::createWithInit<ShopLootPanelView>();
}

QORControlHandler ShopLootPanelView::onResolveQORCCControlSelector(engine::Ref* target,
                                                                   const char* selectorName) {
    if (target == this && selectorName) {
        if (std::strcmp(selectorName, "onAdOpenLoot") == 0)
            return controlHandler(&ShopLootPanelView::onAdOpenLoot);
        if (std::strcmp(selectorName, "onOpenLoot") == 0)
            return controlHandler(&ShopLootPanelView::onOpenLoot);
    }
    return WqCoreLayer::onResolveQORCCControlSelector(target, selectorName);
}

void ShopLootPanelView::onAdOpenLoot(engine::Ref*, int) {
    // Keeps the panel, and with it the running callback, alive should the callback lead to the
    // panel's removal.
    lumivex::RefPtr<ShopLootPanelView> self = this;
    if (_onAdOpen) _onAdOpen();
}

void ShopLootPanelView::onOpenLoot(engine::Ref*, int) {
    lumivex::RefPtr<ShopLootPanelView> self = this;
    if (_onOpen) _onOpen();
}

void ShopLootPanelView::setButtonSwallows(const char* name, bool swallows) {
    // A missing node, one that is not a Control, or a Control without a touch listener is passed
    // over, so the call has an effect only once the layout is loaded.
    if (auto* button = dynamic_cast<engine::Control*>(getNode(name)))
        if (button->getTouchListener()) button->getTouchListener()->setSwallowTouches(swallows);
}

ShopLootPanelViewLoader* ShopLootPanelViewLoader::loader() {
    auto* loader = new (std::nothrow) ShopLootPanelViewLoader();
    if (loader) loader->autorelease();
    return loader;
}

ShopLootPanelViewLoader::~ShopLootPanelViewLoader() = default;

engine::Node* ShopLootPanelViewLoader::createNode(engine::Node*, QORReader*) {
    return ShopLootPanelView::create();
}
