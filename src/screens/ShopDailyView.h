#pragma once
// The shop's six daily offers ("shop_daily"): the cells "ccb_goods1" to "ccb_goods6" by
// position, and the refresh timer "label_refreshTime".

#include <map>

#include "ui/WqCoreLayer.h"

class GoodsLayer;

class ShopDailyView : public WqCoreLayer {
public:
    static constexpr int kFirstPos = 1;
    static constexpr int kLastPos = 6;

    static ShopDailyView* create();

    void onNodeLoaded(engine::Node* node, NodeLoader* nodeLoader) override;
    // Each cell shows the offer ShopManager holds at its position.
    void updateView();
    GoodsLayer* getGoodsLayer(int pos) const;

private:
    std::map<int, GoodsLayer*> _cells; // members of the file
};

class ShopDailyViewLoader : public LayerLoader {
public:
    static ShopDailyViewLoader* loader();
    ~ShopDailyViewLoader() override;

protected:
    engine::Node* createNode(engine::Node* parent, QORReader* reader) override;
};
