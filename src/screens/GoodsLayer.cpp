/*
 * Shows a daily offer and carries out its claims and purchases. The update methods pick the price
 * button from the offer's counters in the order free, video, purchase, sold out, and onClick()
 * tests them in the same order, so the action matches the button. Both claims and both purchase
 * callbacks go through saveStep(), which changes the counters, stores their row and credits the
 * goods in one economy step. The cell is redrawn and the reward shown only once that step is
 * saved. Purchase callbacks run later than the tap, so they check the offer and the balance again.
 */
#include "screens/GoodsLayer.h"

#include <cstdio>
#include <cstring>

#include "numbertext/NumberText.h"
#include "base/DataManager.h"
#include "base/EconomyStep.h"
#include "base/GameClock.h"
#include "base/GameDefine.h"
#include "engine/Control.h"
#include "engine/Director.h"
#include "engine/EventListenerTouchOneByOne.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "screens/DownBarView.h"
#include "screens/EquipInfoView.h"
#include "screens/EquipManager.h"
#include "screens/GoodsPurchaseView.h"
#include "screens/GoodsResView.h"
#include "screens/ResNotEnoughView.h"
#include "screens/RewardView.h"
#include "screens/ShopManager.h"
#include "screens/ShopRewardView.h"
#include "sdk/ads/AdUtils.h"
#include "sdk/stats/QXAnalytics.h"
#include "ui/WqClassLoader.h"

namespace {

constexpr int kPopupZOrder = 999;
const engine::Color3B kShort(255, 0, 0);

engine::Node* runningScene() {
    return engine::Director::getInstance()->getRunningScene();
}

// False for a null popup or when no scene is running; the purchase openers then return before they
// attach a callback.
bool addToScene(engine::Node* popup) {
    engine::Node* scene = runningScene();
    if (!popup || !scene) return false;
    scene->addChild(popup, kPopupZOrder);
    return true;
}

// Every currency other than Gem reads the coins, None included.
int held(CurrencyType currency) {
    DataManager* data = DataManager::getInstance();
    return currency == CurrencyType::Gem ? data->getGemNum() : data->getCoinNum();
}

// What the offer gives, inside the claim's or purchase's step.
void credit(const Goods& goods) {
    DataManager* data = DataManager::getInstance();
    switch (goods.goods_type) {
    case GoodsType::Gem:
        data->addGemNum(goods.num);
        break;
    case GoodsType::Design:
        data->addDesignNum(static_cast<WeaponType>(goods.design_id), goods.num);
        break;
    case GoodsType::Equip:
        // An item offer ignores num, unlike gems and designs.
        EquipManager::getInstance()->addEquip(goods.equip_id, 1, goods.rarity_id);
        break;
    default:
        engine::log("qx_商店 offer %d of kind %d gives nothing", goods.pos,
                    static_cast<int>(goods.goods_type));
        break;
    }
}

// The counters the change made, taken back when its step was not saved.
struct Counters {
    // Copies the counters as they stand, so it has to be built before the change runs. The plain
    // pointer is enough because the copy lives no longer than saveStep().
    explicit Counters(Goods* goods)
        : goods(goods), free(goods->free_num), ad(goods->ad_num), buy(goods->buy_num) {}
    void restore() const {
        goods->free_num = free;
        goods->ad_num = ad;
        goods->buy_num = buy;
    }
    Goods* goods;
    int free, ad, buy;
};

// One step: the change to the offer's counters, their row, the payment and the goods.
bool saveStep(Goods* goods, const std::function<void()>& change) {
    const Counters before(goods);
    const bool saved = EconomyStep::apply([&] {
        // Runs before the row is written, so that ShopManager is handed the offer with its new
        // counters. For a free claim, free_num goes from 1 to 0 here and the row is stored from
        // that.
        change();
        ShopManager::getInstance()->onReduceGoodsBuyNum(goods);
        credit(*goods);
    });
    if (!saved) {
        // The counters live in the offer object, which this function changed itself: without this,
        // a free claim that was not saved would leave free_num at 0 and the cell would lose the
        // claim on its next update.
        before.restore();
        engine::log("qx_商店 the claim of offer %d was not saved", goods->pos);
    }
    return saved;
}

void rewardFly(const Goods& goods) {
    RewardView* fly = RewardView::Layer();
    // Without a running scene no fly is started. An item offer has no fly of its own, so neither
    // test below matches it.
    if (!addToScene(fly)) return;
    if (goods.goods_type == GoodsType::Gem) fly->showGemFly(goods.num);
    if (goods.goods_type == GoodsType::Design) fly->showDesignFly(goods.design_id);
}

} // namespace

GoodsLayer* GoodsLayer::create() {
    return engine::createWithInit<GoodsLayer>();
}

QORControlHandler GoodsLayer::onResolveQORCCControlSelector(engine::Ref* target, const char* selectorName) {
    if (target == this && selectorName && std::strcmp(selectorName, "onClick") == 0)
        return controlHandler(&GoodsLayer::onClick);
    return WqCoreLayer::onResolveQORCCControlSelector(target, selectorName);
}

void GoodsLayer::onNodeLoaded(engine::Node* node, NodeLoader* nodeLoader) {
    WqCoreLayer::onNodeLoaded(node, nodeLoader);
    // The page scrolls under a finger that starts on a cell.
    if (auto* button = dynamic_cast<engine::Control*>(getNode("btn_click")))
        if (button->getTouchListener()) button->getTouchListener()->setSwallowTouches(false);
}

void GoodsLayer::setGoodsData(Goods* goods) {
    // The reference keeps the offer alive after ShopManager has replaced it. That also makes the
    // pointer comparison in isHeld() reliable, since a new offer cannot take the address of one
    // that still exists.
    _goods = goods;
    updateLayer();
}

// Both ends of a band belong to it, and values between or beyond the bands get no band: 30 gives
// "10_30", while 35 and 90 give "none".
const char* GoodsLayer::discountTimeline(float discount) {
    if (discount >= 10 && discount <= 30) return "10_30";
    if (discount >= 40 && discount <= 60) return "40_60";
    if (discount >= 70 && discount <= 80) return "70_80";
    return "none";
}

std::string GoodsLayer::discountText(float discount) {
    return numbertext::general(static_cast<double>(discount)) + "% OFF";
}

// Compares the object, not its contents: an offer replaced at its position fails even if the new
// one has equal values. Null is not held, so an empty cell fails too.
bool GoodsLayer::isHeld(const Goods* goods) {
    return goods && ShopManager::getInstance()->getUsrDailyGoodsByPos(goods->pos) == goods;
}

void GoodsLayer::updateLayer() {
    Goods* goods = _goods.get();
    if (!goods) {
        // No offer at this position: the cell reads sold out.
        if (WqCoreLayer* buy = getWqCoreLayer("ccb_buy")) buy->playAnimation("done");
        setWqNodeVisible("img_hint", false);
        setWqNodeVisible("label_time", false);
        // The cell may have shown a gem offer before, whose timer would otherwise keep ticking.
        unschedule("updateGemTime");
        return;
    }
    setWqLableStr("label_goodsTitle", goods->title);
    setWqSpriteFrame("img_bg",
                     goods->goods_type == GoodsType::Gem ? "shop_bg_1_green.png" : "shop_bg_1_white.png");
    updateLayer_discount(static_cast<float>(goods->discount));
    updateLayer_goods();
    updateLayer_currency();
    if (goods->goods_type == GoodsType::Gem) {
        // Called directly so that the label is right before the first tick. The cell updates again
        // after each claim, hence the test that keeps a running timer from being scheduled twice.
        updateGemTime();
        if (!isScheduled("updateGemTime"))
            schedule([this](float) { updateGemTime(); }, kGemTimeInterval, "updateGemTime");
    } else {
        unschedule("updateGemTime");
        setWqNodeVisible("label_time", false);
    }
}

void GoodsLayer::updateLayer_discount(float discount) {
    WqCoreLayer* band = getWqCoreLayer("ccb_discount");
    if (!band) return;
    band->playAnimation(discountTimeline(discount));
    band->setWqLableStr("label_discount", discountText(discount));
}

void GoodsLayer::updateLayer_goods() {
    if (auto* res = dynamic_cast<GoodsResView*>(getNode("ccb_goods")))
        if (_goods) res->setGoodsInfo(*_goods);
}

void GoodsLayer::updateLayer_currency() {
    Goods* goods = _goods.get();
    WqCoreLayer* buy = getWqCoreLayer("ccb_buy");
    if (!goods || !buy) return;
    const bool gem = goods->goods_type == GoodsType::Gem;
    // The first match wins. With free_num 1, ad_num 2 and buy_num 3 the button reads free; after
    // the free claim it reads "Free (2)", and the price appears once both videos are used. A cell
    // showing "done" has all three used up.
    if (goods->free_num >= 1) {
        buy->playAnimation("free");
        if (gem) setWqNodeVisible("img_hint", true);
    } else if (goods->ad_num >= 1) {
        buy->playAnimation("ad");
        buy->setWqLableStr("label_adFree", "Free (" + std::to_string(goods->ad_num) + ")");
        if (gem) setWqNodeVisible("img_hint", true);
    } else if (goods->buy_num != 0) {
        buy->playAnimation(goods->currency_type == CurrencyType::Gem ? "gem" : "coin");
        buy->setWqLableStr("label_price", "x" + std::to_string(goods->getGoodsPrice()));
    } else {
        buy->playAnimation("done");
        if (gem) setWqNodeVisible("img_hint", false);
    }
}

void GoodsLayer::updateGemTime() {
    const long long start = DataManager::getInstance()->getGemAdStartTime();
    // Started at 1000 and read at 1100, 200 seconds remain and the label says "Free timer: 3min
    // 20".
    const long long remaining = kGemVideoSeconds - (static_cast<long long>(GameClock::now()) - start);
    char text[48];
    snprintf(text, sizeof text, "Free timer: %dmin %d", static_cast<int>(remaining / 60),
             static_cast<int>(remaining % 60));
    setWqLableStr("label_time", text);
    // A start below 1 means no timer was started. At exactly 0 seconds left the label still shows;
    // one second later it is hidden.
    const bool running = start >= 1 && remaining >= 0;
    setWqNodeVisible("label_time", running && _goods && _goods->ad_num != 0);
}

void GoodsLayer::onClick(engine::Ref*, int) {
    Goods* goods = _goods.get();
    // Stops an empty cell as well as an outdated offer, so the claim and purchase methods below
    // can use _goods without a null test.
    if (!isHeld(goods)) {
        _tips.play(ShopTips::kNotReady);
        return;
    }
    if (goods->free_num >= 1) {
        claimFree();
    } else if (goods->ad_num >= 1) {
        claimVideo();
    } else if (goods->buy_num == 0) {
        _tips.play(ShopTips::kNotReady);
    } else if (goods->goods_type == GoodsType::Equip) {
        openEquipPurchase();
    } else {
        openGoodsPurchase();
    }
}

void GoodsLayer::claimFree() {
    Goods* goods = _goods.get();
    // On failure saveStep() has already put free_num back, so the cell can stay as it is.
    if (!saveStep(goods, [goods] { --goods->free_num; })) return;
    qx::QXAnalytics::getInstance()->onGetRes_Gem(goods->num, "每日商店免费");
    updateLayer();
    showReward(goods, true);
}

void GoodsLayer::claimVideo() {
    Goods* goods = _goods.get();
    ad::AdUtilsVideo* video = ad::AdUtils::shared()->video;
    // Tested before the video starts, so a refused tap plays nothing and changes no counter.
    if (!video->hasVideo(kVideoPage) || !DataManager::getInstance()->getIsGemAdDone()) {
        _tips.play(ShopTips::kNotAd);
        return;
    }
    // The claim does not wait for the video.
    video->showVideo(
        kVideoPage, [] {}, [] {});
    // The timer's start and the used video belong to the same step, so they are stored together.
    if (!saveStep(goods, [goods] {
            DataManager::getInstance()->setGemAdStartTime();
            --goods->ad_num;
        }))
        return;
    qx::QXAnalytics::getInstance()->onGetRes_Gem(goods->num, "每日商店广告");
    // Refreshes the timer label along with the button, since the start was just set.
    updateLayer();
    showReward(goods, true);
}

void GoodsLayer::openEquipPurchase() {
    // A counted reference of its own, because the callback below outlives this call and the cell
    // may be given another offer meanwhile.
    lumivex::RefPtr<Goods> goods = _goods;
    Equip* item = EquipManager::getInstance()->getEquip(goods->equip_id, goods->rarity_id);
    auto* popup = dynamic_cast<EquipInfoView*>(loadFromCCB("equip_detail_popup", nullptr));
    if (!popup || !item) {
        engine::log("qx_商店 the item %d of rarity %d cannot be shown", goods->equip_id, goods->rarity_id);
        return;
    }
    // Taken once, so the price shown, the one tested at the press and the one paid are the same
    // number.
    const int price = goods->getGoodsPrice();
    popup->setEquip(item);
    if (!addToScene(popup)) return;
    popup->playAnimation("shop");
    popup->setPrice(price);
    // The red price only informs: the popup opens all the same, and the press decides.
    if (held(CurrencyType::Gem) < price) popup->setLabelPriceColor(kShort);
    // The callback holds the cell and the offer, so both outlive a shop page that goes away under
    // the popup. The popup itself is captured as a plain pointer: a counted reference stored in
    // its own callback would form a cycle and keep it from being freed.
    lumivex::RefPtr<GoodsLayer> cell = this;
    EquipInfoView* view = popup;
    popup->_onBuy = [cell, goods, price, view] {
        Goods* offer = goods.get();
        // The popup may have stayed open while the offers were replaced, or an earlier press may
        // have taken the last one: buy_num 1 becomes 0 and the next press ends here.
        if (!isHeld(offer) || offer->buy_num == 0) {
            cell->_tips.play(ShopTips::kNotReady);
            return;
        }
        // Tested at the press: gems spent elsewhere since the popup opened count.
        if (held(CurrencyType::Gem) < price) {
            cell->_tips.play(ShopTips::kNotGems);
            return;
        }
        if (!saveStep(offer, [offer, price] {
                --offer->buy_num;
                DataManager::getInstance()->reduceGemNum(price);
            }))
            return;
        cell->updateLayer();
        qx::QXAnalytics* stats = qx::QXAnalytics::getInstance();
        stats->onConsumeRes_Gem(price, "每日商店购买");
        // An item gets the result popup without a fly.
        showReward(offer, false);
        DownBarView::equipNoticeState = DownBarView::kNoticeNew;
        view->onClose();
        stats->purchaseEquip(price, offer->equip_id, offer->rarity_id);
    };
}

void GoodsLayer::openGoodsPurchase() {
    lumivex::RefPtr<Goods> goods = _goods;
    GoodsPurchaseView* popup = GoodsPurchaseView::Layer();
    if (!popup) return;
    popup->setGoods(goods.get());
    if (!addToScene(popup)) return;
    const int price = goods->getGoodsPrice();
    const CurrencyType currency = goods->currency_type;
    if (held(currency) < price) popup->setLabelPriceColor(kShort);
    lumivex::RefPtr<GoodsLayer> cell = this;
    GoodsPurchaseView* view = popup;
    // The same ownership as for the item popup: cell and offer counted, the popup a plain pointer.
    popup->_onPurchase = [cell, goods, price, currency, view] {
        Goods* offer = goods.get();
        if (!isHeld(offer) || offer->buy_num == 0) {
            cell->_tips.play(ShopTips::kNotReady);
            return;
        }
        // Tested at the press, in the offer's own currency.
        if (held(currency) < price) {
            // Too few gems leaves the popup open with a tip; too few coins replaces it with the
            // popup about the shortage.
            if (currency == CurrencyType::Gem) {
                cell->_tips.play(ShopTips::kNotGems);
                return;
            }
            if (ResNotEnoughView* short_ = ResNotEnoughView::Layer()) {
                short_->setInfo(price);
                addToScene(short_);
            }
            view->closePopup();
            return;
        }
        // Counter and payment change in the same step, so neither is stored without the other.
        if (!saveStep(offer, [offer, price, currency] {
                --offer->buy_num;
                DataManager* data = DataManager::getInstance();
                if (currency == CurrencyType::Gem)
                    data->reduceGemNum(price);
                else
                    data->reduceCoinNum(price);
            }))
            return;
        cell->updateLayer();
        qx::QXAnalytics* stats = qx::QXAnalytics::getInstance();
        if (currency != CurrencyType::Gem) stats->onConsumeRes_Coin(price, "每日商店购买");
        showReward(offer, true);
        if (offer->goods_type == GoodsType::Design)
            stats->purchaseDesign(price, offer->design_id, offer->num);
        // Comes last because it removes the view that owns this callback; onPurchase() keeps that
        // view alive until the callback returns.
        view->closePopup();
    };
}

void GoodsLayer::showReward(Goods* goods, bool flyOnClose) {
    ShopRewardView* reward = ShopRewardView::Layer();
    // The goods are already saved by now, so a popup that cannot be loaded costs only the display.
    if (!reward) return;
    reward->setGoods(goods);
    if (flyOnClose) {
        // Holds the offer until the popup closes, when the fly still needs its kind and amount;
        // the cell may show another offer by then.
        lumivex::RefPtr<Goods> shown = goods;
        reward->_onClose = [shown] { rewardFly(*shown); };
    }
    addToScene(reward);
}

GoodsLayerLoader* GoodsLayerLoader::loader() {
    auto* loader = new (std::nothrow) GoodsLayerLoader();
    if (loader) loader->autorelease();
    return loader;
}

GoodsLayerLoader::~GoodsLayerLoader() = default;

engine::Node* GoodsLayerLoader::createNode(engine::Node*, QORReader*) {
    return GoodsLayer::create();
}
