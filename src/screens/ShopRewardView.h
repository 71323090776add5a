#pragma once
// What a purchase gave ("shop_rewards"): one offer, a coin pack, or the ten items of a huge
// crate. A tap runs the close callback and removes the popup. It blocks the touches below.

#include <functional>
#include <vector>

#include "scene/RefPtr.h"
#include "screens/EquipData.h"
#include "ui/WqCoreLayer.h"

class Goods;
class GoodsResView;

class ShopRewardView : public WqCoreLayer {
public:
    static constexpr int kEquipCells = 10;

    static ShopRewardView* create();
    // Reads "shop_rewards" with no owner; none when it cannot be read.
    static ShopRewardView* Layer();

    QORControlHandler onResolveQORCCControlSelector(engine::Ref* target, const char* selectorName) override;
    void onNodeLoaded(engine::Node* node, NodeLoader* nodeLoader) override;

    // The offer's goods ("reward_1").
    void setGoods(const Goods* goods);
    // A coin pack's coins ("reward_1").
    void setCoinInfo(int coins);
    // Up to ten items, one a cell in drawing order ("equip_10").
    void setEquipList(const std::vector<EquipData>& list);

    void onClick(engine::Ref* sender, int controlEvent);

    GoodsResView* getEquipCell(int i) const;

    std::function<void()> _onClose = [] {};

private:
    std::vector<lumivex::RefPtr<GoodsResView>> _equipCells;
    bool _closed = false;
};

class ShopRewardViewLoader : public LayerLoader {
public:
    static ShopRewardViewLoader* loader();
    ~ShopRewardViewLoader() override;

protected:
    engine::Node* createNode(engine::Node* parent, QORReader* reader) override;
};
