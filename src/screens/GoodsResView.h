#pragma once
// The picture of a shop's goods ("shop_goodsRes"), embedded by the offer cells and the purchase
// popups: gems, a design's icon, an item in its rarity frame, or coins, with the amount.

#include <string>

#include "screens/Goods.h"
#include "screens/ShopDefine.h"
#include "ui/WqCoreLayer.h"

class GoodsResView : public WqCoreLayer {
public:
    static GoodsResView* create();

    // Plays the kind's timeline ("gem", "design", "equip"; none for another kind), shows the
    // amount and sets the four pictures (rarity frame, item, item kind, design icon).
    void setInfo(GoodsType type, int num, const std::string& rarityIcon, const std::string& equipIcon,
                 const std::string& equipTypeIcon, const std::string& designIcon);
    // setInfo with the offer's kind, amount and pictures.
    void setGoodsInfo(const Goods& goods);
    // "x %d".
    void setNum(int num);
    // Plays "equip" with the item's three pictures.
    void setEquip(const std::string& rarityIcon, const std::string& equipIcon,
                  const std::string& equipTypeIcon);
    void setDesignIcon(const std::string& icon);
    // Plays "coin" with the number of coins.
    void setCoins(int coins);
};

class GoodsResViewLoader : public LayerLoader {
public:
    static GoodsResViewLoader* loader();
    ~GoodsResViewLoader() override;

protected:
    engine::Node* createNode(engine::Node* parent, QORReader* reader) override;
};
