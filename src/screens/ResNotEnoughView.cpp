/*
 * Tells the player how much of a resource is needed and offers two ways out: close, or go to the
 * shop. Layer builds the popup from its scene, and setInfo then fills in the amount. Both buttons
 * share one pressed flag, so a single popup acts on one press only.
 */
#include "screens/ResNotEnoughView.h"

#include <cstring>
#include <string>

#include "engine/Log.h"
#include "scene/RefPtr.h"
#include "screens/ModalBackground.h"
#include "screens/ShopSound.h"
#include "screens/ShopView.h"
#include "ui/ScreenRoutes.h"
#include "ui/WqClassLoader.h"

ResNotEnoughView* ResNotEnoughView::create() {
    return engine::createWithInit<ResNotEnoughView>();
}

ResNotEnoughView* ResNotEnoughView::Layer() {
    // The cast gives null both when the scene fails to load and when its root is another class, so
    // callers have to test the result.
    auto* view = dynamic_cast<ResNotEnoughView*>(loadFromCCB("shop_insufficient", nullptr));
    if (!view) engine::log("ResNotEnoughView: shop_insufficient cannot be read");
    return view;
}

QORControlHandler ResNotEnoughView::onResolveQORCCControlSelector(engine::Ref* target,
                                                                  const char* selectorName) {
    if (target == this && selectorName) {
        if (std::strcmp(selectorName, "onClose") == 0) return controlHandler(&ResNotEnoughView::onClose);
        if (std::strcmp(selectorName, "onGoToCoinPack") == 0)
            return controlHandler(&ResNotEnoughView::onGoToCoinPack);
    }
    return WqCoreLayer::onResolveQORCCControlSelector(target, selectorName);
}

void ResNotEnoughView::onNodeLoaded(engine::Node* node, NodeLoader* nodeLoader) {
    WqCoreLayer::onNodeLoaded(node, nodeLoader);
    blockTouchesBelow(this);
}

void ResNotEnoughView::setInfo(int num) {
    setWqLableStr("label_resNum", std::to_string(num));
}

void ResNotEnoughView::onClose(engine::Ref*, int) {
    // The flag is never reset: the first press of either button wins, and repeated taps while the
    // popup is going away do nothing.
    if (_pressed) return;
    _pressed = true;
    postShopSound("equip_equipment_btn");
    removeFromParentAndCleanup(true);
}

void ResNotEnoughView::onGoToCoinPack(engine::Ref*, int) {
    if (_pressed) return;
    _pressed = true;
    postShopSound("equip_equipment_btn");
    // Opening the shop may tear down the screen that holds this popup; the reference keeps it
    // valid for the removal at the end.
    lumivex::RefPtr<ResNotEnoughView> self = this;
    // If the route returns something other than a ShopView, the scroll to the coin packs is
    // skipped, but the popup still closes.
    if (auto* shop = dynamic_cast<ShopView*>(ScreenRoutes::runShopView())) shop->setCoinView();
    removeFromParentAndCleanup(true);
}

ResNotEnoughViewLoader* ResNotEnoughViewLoader::loader() {
    auto* loader = new (std::nothrow) ResNotEnoughViewLoader();
    if (loader) loader->autorelease();
    return loader;
}

ResNotEnoughViewLoader::~ResNotEnoughViewLoader() = default;

engine::Node* ResNotEnoughViewLoader::createNode(engine::Node*, QORReader*) {
    return ResNotEnoughView::create();
}
