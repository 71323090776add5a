#pragma once
// One coin pack of the shop ("shop_coinPanel"): icon, coins, and its price in gems; the
// 2400-coin pack is free once a day ("free", otherwise "default"). The free claim and the
// purchase are each one economy step with the coins they give; the popups and the fly that
// follow only show them.

#include "screens/ShopDefine.h"
#include "screens/ShopTips.h"
#include "ui/WqCoreLayer.h"

class GoodsPurchaseView;

class ShopCoinPanelView : public WqCoreLayer {
public:
    static constexpr int kFreeCoins = 2400;

    static ShopCoinPanelView* create();

    QORControlHandler onResolveQORCCControlSelector(engine::Ref* target, const char* selectorName) override;
    void onNodeLoaded(engine::Node* node, NodeLoader* nodeLoader) override;

    void setCoinPackInfo(const CoinPackInfo& pack);
    void updateLayer();
    // Whether a tap now claims the pack for free.
    bool isFree() const;

    void onClick(engine::Ref* sender, int controlEvent);

    const CoinPackInfo& getCoinPackInfo() const { return _pack; }
    const ShopTips& getTips() const { return _tips; }

private:
    void claimFree();
    void openPurchase();
    void purchase(GoodsPurchaseView* popup, const CoinPackInfo& pack);

    CoinPackInfo _pack;
    ShopTips _tips;
};

class ShopCoinPanelViewLoader : public LayerLoader {
public:
    static ShopCoinPanelViewLoader* loader();
    ~ShopCoinPanelViewLoader() override;

protected:
    engine::Node* createNode(engine::Node* parent, QORReader* reader) override;
};
