#pragma once
// The shop's coin packs ("shop_coin"): the panels "ccb_goods1" to "ccb_goods3", one for each
// pack id of the game table "CoinShop".

#include <map>

#include "ui/WqCoreLayer.h"

class ShopCoinPanelView;

class ShopCoinView : public WqCoreLayer {
public:
    static constexpr int kFirstId = 1;
    static constexpr int kLastId = 3;

    static ShopCoinView* create();

    void onNodeLoaded(engine::Node* node, NodeLoader* nodeLoader) override;
    // Each panel shows its pack as the table holds it now.
    void updateView();
    ShopCoinPanelView* getPanel(int id) const;

private:
    std::map<int, ShopCoinPanelView*> _panels; // members of the file
};

class ShopCoinViewLoader : public LayerLoader {
public:
    static ShopCoinViewLoader* loader();
    ~ShopCoinViewLoader() override;

protected:
    engine::Node* createNode(engine::Node* parent, QORReader* reader) override;
};
