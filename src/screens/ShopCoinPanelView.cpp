/*
 * Shows one coin pack and carries out a tap on it, either as a free claim or as a purchase paid in
 * gems. setCoinPackInfo() stores the pack and redraws; onClick() asks isFree() and goes to
 * claimFree() or openPurchase(). The purchase popup calls back into purchase(), which changes the
 * balances in one economy step before it opens the reward view, whose closing starts the coin fly.
 * Statistics are sent only after a step has been saved.
 */
#include "screens/ShopCoinPanelView.h"

#include <cstring>
#include <string>

#include "base/DataManager.h"
#include "base/EconomyStep.h"
#include "engine/Control.h"
#include "engine/Director.h"
#include "engine/EventListenerTouchOneByOne.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "scene/RefPtr.h"
#include "screens/GoodsPurchaseView.h"
#include "screens/RewardView.h"
#include "screens/ShopRewardView.h"
#include "sdk/stats/QXAnalytics.h"

namespace {

constexpr int kPopupZOrder = 999;
const engine::Color3B kShort(255, 0, 0);

// False for a null popup or when no scene is running, so callers can pass the result of Layer()
// without testing it first.
bool addToScene(engine::Node* popup) {
    engine::Node* scene = engine::Director::getInstance()->getRunningScene();
    if (!popup || !scene) return false;
    scene->addChild(popup, kPopupZOrder);
    return true;
}

// Both callers have already saved the coins, so a fly that cannot be loaded or placed is simply
// skipped.
void coinFly(int coins) {
    RewardView* fly = RewardView::Layer();
    if (addToScene(fly)) fly->showCoinFly(coins);
}

} // namespace

ShopCoinPanelView* ShopCoinPanelView::create() {
    return engine::createWithInit<ShopCoinPanelView>();
}

QORControlHandler ShopCoinPanelView::onResolveQORCCControlSelector(engine::Ref* target,
                                                                   const char* selectorName) {
    if (target == this && selectorName && std::strcmp(selectorName, "onClick") == 0)
        return controlHandler(&ShopCoinPanelView::onClick);
    return WqCoreLayer::onResolveQORCCControlSelector(target, selectorName);
}

void ShopCoinPanelView::onNodeLoaded(engine::Node* node, NodeLoader* nodeLoader) {
    WqCoreLayer::onNodeLoaded(node, nodeLoader);
    // The page scrolls under a finger that starts on a pack.
    if (auto* button = dynamic_cast<engine::Control*>(getNode("btn_click")))
        if (button->getTouchListener()) button->getTouchListener()->setSwallowTouches(false);
}

void ShopCoinPanelView::setCoinPackInfo(const CoinPackInfo& pack) {
    _pack = pack;
    updateLayer();
}

// The pack is recognised by its coin count, not by an id: a pack of any size other than 2400 is
// never free, whatever the counter holds.
bool ShopCoinPanelView::isFree() const {
    return _pack.num == kFreeCoins && DataManager::getInstance()->getShopCoinFreeNum() > 0;
}

void ShopCoinPanelView::updateLayer() {
    setWqSpriteFrame("img_icon", _pack.icon);
    setWqLableStr("label_price", "x" + std::to_string(_pack.price));
    setWqLableStr("label_title", std::to_string(_pack.num));
    playAnimation(isFree() ? "free" : "default");
}

void ShopCoinPanelView::onClick(engine::Ref*, int) {
    engine::log("qx_ 点击金币商品");
    if (isFree())
        claimFree();
    else
        openPurchase();
}

void ShopCoinPanelView::claimFree() {
    DataManager* data = DataManager::getInstance();
    // The counter and the coins change in the same step, and nothing is shown or reported unless
    // it was saved.
    const bool saved = EconomyStep::apply([data] {
        data->reduceShopCoinFreeNum();
        data->addCoinNum(kFreeCoins);
    });
    if (!saved) {
        engine::log("qx_金币商店 the free pack was not saved");
        return;
    }
    coinFly(kFreeCoins);
    // Redraws from the reduced counter: when it went from 1 to 0, the panel changes from "free" to
    // "default".
    updateLayer();
    qx::QXAnalytics::getInstance()->onGetRes_Coin(kFreeCoins, "金币商店免费");
}

void ShopCoinPanelView::openPurchase() {
    GoodsPurchaseView* popup = GoodsPurchaseView::Layer();
    if (!popup) return;
    popup->setCoinPackInfo(_pack.title, _pack.num, _pack.price);
    if (!addToScene(popup)) return;
    // Red is only a hint. The press still reaches purchase(), which makes the real test.
    if (DataManager::getInstance()->getGemNum() < _pack.price) popup->setLabelPriceColor(kShort);
    // The handler holds a reference to the panel, so the panel outlives a page that is torn down
    // while the popup is open. The popup is captured as a plain pointer, because a counted one
    // stored in its own handler would keep it alive forever. The pack is copied so that a redraw
    // of the panel cannot change what is being bought.
    lumivex::RefPtr<ShopCoinPanelView> self = this;
    const CoinPackInfo pack = _pack;
    popup->_onPurchase = [self, popup, pack] { self->purchase(popup, pack); };
}

void ShopCoinPanelView::purchase(GoodsPurchaseView* popup, const CoinPackInfo& pack) {
    DataManager* data = DataManager::getInstance();
    // Tested at the press: gems spent elsewhere since the popup opened count.
    if (data->getGemNum() < pack.price) {
        // Both refusals, too few gems and a failed save, return without closing the popup.
        _tips.play(ShopTips::kNotGems, popup);
        return;
    }
    const bool saved = EconomyStep::apply([data, &pack] {
        data->reduceGemNum(pack.price);
        data->addCoinNum(pack.num);
    });
    if (!saved) {
        engine::log("qx_金币商店 the purchase of %d coins was not saved", pack.num);
        return;
    }
    qx::QXAnalytics* stats = qx::QXAnalytics::getInstance();
    stats->onConsumeRes_Gem(pack.price, "金币商店购买");
    if (ShopRewardView* reward = ShopRewardView::Layer()) {
        reward->setCoinInfo(pack.num);
        // Copied by value because _onClose runs later, when the popup's handler, which owns pack,
        // may be gone.
        const int coins = pack.num;
        reward->_onClose = [coins] {
            coinFly(coins);
            qx::QXAnalytics::getInstance()->onGetRes_Coin(coins, "金币商店购买");
        };
        addToScene(reward);
    }
    // Closed last, since the popup owns the running handler and the pack that this method still
    // reads.
    popup->closePopup();
}

ShopCoinPanelViewLoader* ShopCoinPanelViewLoader::loader() {
    auto* loader = new (std::nothrow) ShopCoinPanelViewLoader();
    if (loader) loader->autorelease();
    return loader;
}

ShopCoinPanelViewLoader::~ShopCoinPanelViewLoader() = default;

engine::Node* ShopCoinPanelViewLoader::createNode(engine::Node*, QORReader*) {
    return ShopCoinPanelView::create();
}
