/*
 * Holds a shop offer as plain values and turns its ids into sprite-frame names. createWithData()
 * allocates and fills the offer; the icon getters then look up the rarity in a local table, the
 * design kind through getWeaponTypeResImg() and the item through EquipManager. Each getter falls
 * back to the same placeholder frame when its lookup finds nothing.
 */
#include "screens/Goods.h"

#include <new>

#include "base/GameDefine.h"
#include "screens/EquipManager.h"

namespace {

constexpr const char* kNoIcon = "all_0.png";

// Indexed by rarity minus one, so the order matters and the number of entries must agree with the
// bound 8 in getRarityIcon().
constexpr const char* kRarityIcons[] = {"rarity_frame_common.png",
                                        "rarity_frame_great.png",
                                        "rarity_frame_rare.png",
                                        "rarity_frame_epic.png",
                                        "rarity_frame_perfect_epic.png",
                                        "rarity_frame_legendary.png",
                                        "rarity_frame_ancient_legendary.png",
                                        "rarity_frame_mythic.png"};

} // namespace

Goods* Goods::createWithData(int id, const std::string& title, int num, int equip_id, int rarity_id,
                             int design_id, GoodsType goods_type, CurrencyType currency_type, int price,
                             int discount, int free_num, int ad_num, int buy_num, int pos) {
    auto* goods = new (std::nothrow) Goods();
    if (!goods) return nullptr;
    goods->initWithData(id, title, num, equip_id, rarity_id, design_id, goods_type, currency_type, price,
                        discount, free_num, ad_num, buy_num, pos);
    // Gives up the creating reference: a caller that keeps the offer must hold its own, for
    // example in a RefPtr.
    goods->autorelease();
    return goods;
}

bool Goods::initWithData(int id_, const std::string& title_, int num_, int equip_id_, int rarity_id_,
                         int design_id_, GoodsType goods_type_, CurrencyType currency_type_, int price_,
                         int discount_, int free_num_, int ad_num_, int buy_num_, int pos_) {
    id = id_;
    title = title_;
    num = num_;
    equip_id = equip_id_;
    rarity_id = rarity_id_;
    design_id = design_id_;
    goods_type = goods_type_;
    currency_type = currency_type_;
    price = price_;
    discount = discount_;
    free_num = free_num_;
    ad_num = ad_num_;
    buy_num = buy_num_;
    pos = pos_;
    return true;
}

std::string Goods::getRarityIcon() const {
    // Rarity 1 takes the first frame and 8 the last; 0, the field's default, gets the placeholder.
    return rarity_id >= 1 && rarity_id <= 8 ? kRarityIcons[rarity_id - 1] : kNoIcon;
}

std::string Goods::getDesignIcon() const {
    const std::string icon = getWeaponTypeResImg(static_cast<WeaponType>(design_id));
    return icon.empty() ? kNoIcon : icon;
}

std::string Goods::getEquipIcon() const {
    // Looked up at each call by item and rarity together, so the offer keeps no pointer to the
    // item.
    const Equip* equip = EquipManager::getInstance()->getEquip(equip_id, rarity_id);
    return equip ? equip->display.img_equip : kNoIcon;
}

std::string Goods::getEquipTypeIcon() const {
    const Equip* equip = EquipManager::getInstance()->getEquip(equip_id, rarity_id);
    return equip ? equip->display.img_equipType : kNoIcon;
}
