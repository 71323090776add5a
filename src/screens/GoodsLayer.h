#pragma once
// One daily offer of the shop ("shop_goods"): title, background, discount band, goods picture
// and price button, and the gem offer's video timer. A tap claims it (free or by video) or
// opens its purchase: an item's detail popup for gems, the buy popup otherwise.
//
// Each claim and purchase is one economy step: the offer's counters, the payment and what it
// gives are saved together, and the popups and flies that follow only show it. The cell, its
// popups and their callbacks hold their offer; an offer that ShopManager no longer holds at its
// position (a new day was made meanwhile) is refused as sold out and nothing is written.

#include <string>

#include "scene/RefPtr.h"
#include "screens/Goods.h"
#include "screens/ShopTips.h"
#include "ui/WqCoreLayer.h"

class GoodsLayer : public WqCoreLayer {
public:
    static constexpr int kGemVideoSeconds = 300;
    static constexpr float kGemTimeInterval = 1.0f;
    static constexpr const char* kVideoPage = "video_freeGem";

    static GoodsLayer* create();

    QORControlHandler onResolveQORCCControlSelector(engine::Ref* target, const char* selectorName) override;
    void onNodeLoaded(engine::Node* node, NodeLoader* nodeLoader) override;

    // Shows the offer (none: the cell reads sold out).
    void setGoodsData(Goods* goods);
    void updateLayer();
    void updateLayer_discount(float discount);
    void updateLayer_goods();
    void updateLayer_currency();
    // The gem video's timer label.
    void updateGemTime();

    void onClick(engine::Ref* sender, int controlEvent);

    Goods* getGoods() const { return _goods.get(); }
    const ShopTips& getTips() const { return _tips; }

    // The discount band: "10_30", "40_60", "70_80" or "none".
    static const char* discountTimeline(float discount);
    // "%g%% OFF".
    static std::string discountText(float discount);

private:
    // Whether ShopManager still holds this very offer at its position.
    static bool isHeld(const Goods* goods);
    void claimFree();
    void claimVideo();
    void openEquipPurchase();
    void openGoodsPurchase();
    // The result popup of a claim or a purchase; flies (showing only) when it closes.
    static void showReward(Goods* goods, bool flyOnClose);

    lumivex::RefPtr<Goods> _goods;
    ShopTips _tips;
};

class GoodsLayerLoader : public LayerLoader {
public:
    static GoodsLayerLoader* loader();
    ~GoodsLayerLoader() override;

protected:
    engine::Node* createNode(engine::Node* parent, QORReader* reader) override;
};
