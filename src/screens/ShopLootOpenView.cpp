/*
 * Fills the popup that shows a single crate item and turns its touches into callbacks. Loading
 * resolves the two selectors; the owner then calls setInfo and may replace the callbacks before
 * the player presses. The _done flag joins the ways out: once a tap or removeWithoutClose has set
 * it, neither handler does anything more.
 */
#include "screens/ShopLootOpenView.h"

#include <cstring>
#include <string>

#include "engine/Label.h"
#include "engine/Log.h"
#include "scene/RefPtr.h"
#include "screens/Equip.h"
#include "screens/EquipLayer.h"
#include "screens/GoodsResView.h"
#include "screens/ModalBackground.h"
#include "screens/ShopSound.h"
#include "ui/WqClassLoader.h"

ShopLootOpenView* ShopLootOpenView::create() {
    return engine::createWithInit<ShopLootOpenView>();
}

ShopLootOpenView* ShopLootOpenView::Layer() {
    auto* view = dynamic_cast<ShopLootOpenView*>(loadFromCCB("shop_loot_open", nullptr));
    if (!view) engine::log("ShopLootOpenView: shop_loot_open cannot be read");
    return view;
}

QORControlHandler ShopLootOpenView::onResolveQORCCControlSelector(engine::Ref* target,
                                                                  const char* selectorName) {
    if (target == this && selectorName) {
        if (std::strcmp(selectorName, "onClick") == 0) return controlHandler(&ShopLootOpenView::onClick);
        if (std::strcmp(selectorName, "onOpen") == 0) return controlHandler(&ShopLootOpenView::onOpen);
    }
    return WqCoreLayer::onResolveQORCCControlSelector(target, selectorName);
}

void ShopLootOpenView::onNodeLoaded(engine::Node* node, NodeLoader* nodeLoader) {
    WqCoreLayer::onNodeLoaded(node, nodeLoader);
    blockTouchesBelow(this);
}

const char* ShopLootOpenView::boxSound(int rarity) {
    switch (rarity) {
    case 1:
        return "shop_box_gray";
    case 2:
        return "shop_box_green";
    case 3:
        // The default also takes rarities below 1, so a rarity of 0 sounds purple too.
        return "shop_box_blue";
    default:
        return "shop_box_purple";
    }
}

void ShopLootOpenView::setInfo(int kind, const Equip* item) {
    if (WqCoreLayer* loot = getWqCoreLayer("ccb_loot"))
        loot->playAnimation(kind == kBlueCrate ? "initial_blue" : "initial_purple");
    // The crate animation has already started here, so a null item still shows the right crate but
    // leaves the layout's own texts and stays silent.
    if (!item) return;
    postShopSound(boxSound(item->rarity));
    if (auto* res = dynamic_cast<GoodsResView*>(getNode("ccb_equip")))
        res->setInfo(GoodsType::Equip, 1, item->display.img_rarityFrame, item->display.img_equip,
                     item->display.img_equipType, "all_0.png");
    if (engine::Label* name = getLabel("label_rarityName")) {
        name->setString(item->display.rarityName);
        name->setColor(getRarityColor(item->rarity));
    }
    setWqLableStr("label_title", item->display.equip_name);
    if (WqCoreLayer* light = getWqCoreLayer("ccb_light"))
        light->playAnimation("rarity_" + std::to_string(item->rarity));
}

void ShopLootOpenView::onClick(engine::Ref*, int) {
    if (_done) return;
    // Set before the callback, so a press that arrives while the callback runs finds the popup
    // finished.
    _done = true;
    // The removal below may drop the last other reference; self keeps the popup and its callback
    // alive until the handler returns.
    lumivex::RefPtr<ShopLootOpenView> self = this;
    if (_onClose) _onClose();
    removeFromParentAndCleanup(true);
}

void ShopLootOpenView::onOpen(engine::Ref*, int) {
    if (_done) return;
    lumivex::RefPtr<ShopLootOpenView> self = this;
    // _done stays unset here: when the callback declines, for example for too few gems, the popup
    // can still be pressed again or tapped away.
    if (_onOpen) _onOpen();
}

void ShopLootOpenView::removeWithoutClose() {
    _done = true;
    removeFromParentAndCleanup(true);
}

ShopLootOpenViewLoader* ShopLootOpenViewLoader::loader() {
    auto* loader = new (std::nothrow) ShopLootOpenViewLoader();
    if (loader) loader->autorelease();
    return loader;
}

ShopLootOpenViewLoader::~ShopLootOpenViewLoader() = default;

engine::Node* ShopLootOpenViewLoader::createNode(engine::Node*, QORReader*) {
    return ShopLootOpenView::create();
}
