/*
 * Presents an offer or a coin pack and leaves the purchase itself to whoever opened the popup.
 * Layer() loads it from its layout, setGoods() or setCoinPackInfo() fills it, and the opener sets
 * _onPurchase, which the buy button runs. That callback decides whether the popup closes, through
 * closePopup(), after which _closed makes further presses do nothing.
 */
#include "screens/GoodsPurchaseView.h"

#include <cstring>
#include <string>

#include "engine/Label.h"
#include "engine/Log.h"
#include "screens/GoodsResView.h"
#include "screens/ModalBackground.h"
#include "screens/ShopSound.h"
#include "ui/WqClassLoader.h"

GoodsPurchaseView* GoodsPurchaseView::create() {
    return engine::createWithInit<GoodsPurchaseView>();
}

// Openers use this rather than create(), which makes the bare view without the layout's nodes that
// the setters fill. Null when the layout cannot be loaded or its root is of another class.
GoodsPurchaseView* GoodsPurchaseView::Layer() {
    auto* view = dynamic_cast<GoodsPurchaseView*>(loadFromCCB("shop_BuyPopup", nullptr));
    if (!view) engine::log("GoodsPurchaseView: shop_BuyPopup cannot be read");
    return view;
}

QORControlHandler GoodsPurchaseView::onResolveQORCCControlSelector(engine::Ref* target,
                                                                   const char* selectorName) {
    if (target == this && selectorName) {
        if (std::strcmp(selectorName, "onClose") == 0) return controlHandler(&GoodsPurchaseView::onClose);
        if (std::strcmp(selectorName, "onPurchase") == 0)
            return controlHandler(&GoodsPurchaseView::onPurchase);
    }
    return WqCoreLayer::onResolveQORCCControlSelector(target, selectorName);
}

void GoodsPurchaseView::onNodeLoaded(engine::Node* node, NodeLoader* nodeLoader) {
    WqCoreLayer::onNodeLoaded(node, nodeLoader);
    blockTouchesBelow(this);
}

void GoodsPurchaseView::setGoods(Goods* goods) {
    _goods = goods;
    // Null drops the held offer but leaves the labels as they were.
    if (!goods) return;
    setWqLableStr("label_goodsPrice", "x" + std::to_string(goods->getGoodsPrice()));
    // The matching icon is switched on and nothing here hides the other, so each popup is meant to
    // be filled once.
    if (goods->currency_type == CurrencyType::Coin) setWqNodeVisible("img_coin", true);
    if (goods->currency_type == CurrencyType::Gem) setWqNodeVisible("img_gem", true);
    setWqLableStr("label_goodsTitle", goods->title);
    if (auto* res = dynamic_cast<GoodsResView*>(getNode("ccb_goodsRes"))) res->setGoodsInfo(*goods);
}

void GoodsPurchaseView::setCoinPackInfo(const std::string& title, int coins, int price) {
    setWqLableStr("label_goodsTitle", title);
    setWqLableStr("label_goodsPrice", "x" + std::to_string(price));
    // A coin pack is priced in gems. It has no Goods behind it, so _goods is left untouched.
    setWqNodeVisible("img_gem", true);
    if (auto* res = dynamic_cast<GoodsResView*>(getNode("ccb_goodsRes"))) res->setCoins(coins);
}

void GoodsPurchaseView::setLabelPriceColor(const engine::Color3B& colour) {
    if (engine::Node* label = getNode("label_goodsPrice")) label->setColor(colour);
}

void GoodsPurchaseView::closePopup() {
    // Set before the removal, because a reference such as the one in onPurchase() can keep the
    // view alive after it.
    _closed = true;
    removeFromParentAndCleanup(true);
}

void GoodsPurchaseView::onClose(engine::Ref*, int) {
    if (_closed) return;
    postShopSound("equip_equipment_btn");
    closePopup();
}

void GoodsPurchaseView::onPurchase(engine::Ref*, int) {
    if (_closed) return;
    // The callback may remove this popup.
    lumivex::RefPtr<GoodsPurchaseView> self = this;
    // The popup is not closed here, since the callback may refuse the purchase and leave it open.
    // Without a callback the press does nothing.
    if (_onPurchase) _onPurchase();
}

GoodsPurchaseViewLoader* GoodsPurchaseViewLoader::loader() {
    auto* loader = new (std::nothrow) GoodsPurchaseViewLoader();
    if (loader) loader->autorelease();
    return loader;
}

GoodsPurchaseViewLoader::~GoodsPurchaseViewLoader() = default;

engine::Node* GoodsPurchaseViewLoader::createNode(engine::Node*, QORReader*) {
    return GoodsPurchaseView::create();
}
