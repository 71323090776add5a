#pragma once
// One daily offer of the shop, as a row of "UsrDailyGoods" holds it.

#include <string>

#include "engine/Ref.h"
#include "screens/ShopDefine.h"

class Goods : public engine::Ref {
public:
    // Arguments in the order of the table's columns; autoreleased.
    static Goods* createWithData(int id, const std::string& title, int num, int equip_id, int rarity_id,
                                 int design_id, GoodsType goods_type, CurrencyType currency_type, int price,
                                 int discount, int free_num, int ad_num, int buy_num, int pos);
    bool initWithData(int id, const std::string& title, int num, int equip_id, int rarity_id, int design_id,
                      GoodsType goods_type, CurrencyType currency_type, int price, int discount, int free_num,
                      int ad_num, int buy_num, int pos);

    int getGoodsPrice() const { return price; }
    // Sprite-frame names; "all_0.png" for a rarity, design kind or item the offer does not
    // name.
    std::string getRarityIcon() const;
    std::string getDesignIcon() const;
    // The item's picture and its kind's small picture, from the equipment tables.
    std::string getEquipIcon() const;
    std::string getEquipTypeIcon() const;

    int pos = 0; // slot 1 to 6 on the daily page
    int id = 0;  // row id
    std::string title;
    int num = 0; // gems or designs given; 1 for an item
    GoodsType goods_type = GoodsType::None;
    int equip_id = 0;
    int rarity_id = 0;
    int design_id = 0;
    CurrencyType currency_type = CurrencyType::None;
    int price = 0; // as stored: the discount is in it
    int buy_num = 0;
    int free_num = 0;
    int ad_num = 0;
    int discount = 0; // percent

private:
    Goods() = default;
};
