/*
 * Picks a timeline and fills the labels and sprites named in the layout. setInfo is the full path
 * for an offer, and setGoodsInfo unpacks a Goods into it; setEquip and setCoins are shorter paths
 * that start their own timeline and touch fewer nodes. Nothing is reset between calls, so after
 * setCoins the pictures of an earlier setInfo are still set.
 */
#include "screens/GoodsResView.h"

#include <string>

namespace {

// Null means the kind has no timeline here; callers must test for it before playing.
const char* timelineOf(GoodsType type) {
    switch (type) {
    case GoodsType::Gem:
        return "gem";
    case GoodsType::Design:
        return "design";
    case GoodsType::Equip:
        return "equip";
    default:
        return nullptr;
    }
}

} // namespace

GoodsResView* GoodsResView::create() {
    return engine::createWithInit<GoodsResView>();
}

void GoodsResView::setInfo(GoodsType type, int num, const std::string& rarityIcon,
                           const std::string& equipIcon, const std::string& equipTypeIcon,
                           const std::string& designIcon) {
    // For a kind without a timeline the one already showing stays, while the amount and pictures
    // below are still set.
    if (const char* timeline = timelineOf(type)) playAnimation(timeline);
    setNum(num);
    setWqSpriteFrame("img_equipRarityIcon", rarityIcon);
    setWqSpriteFrame("img_equipIcon", equipIcon);
    setWqSpriteFrame("img_equipTypeIcon", equipTypeIcon);
    setWqSpriteFrame("img_weaponType", designIcon);
}

void GoodsResView::setGoodsInfo(const Goods& goods) {
    setInfo(goods.goods_type, goods.num, goods.getRarityIcon(), goods.getEquipIcon(),
            goods.getEquipTypeIcon(), goods.getDesignIcon());
}

void GoodsResView::setNum(int num) {
    setWqLableStr("label_num", "x " + std::to_string(num));
}

// Leaves the amount and the design icon as they were; a caller that wants them sets them
// separately.
void GoodsResView::setEquip(const std::string& rarityIcon, const std::string& equipIcon,
                            const std::string& equipTypeIcon) {
    playAnimation("equip");
    setWqSpriteFrame("img_equipRarityIcon", rarityIcon);
    setWqSpriteFrame("img_equipIcon", equipIcon);
    setWqSpriteFrame("img_equipTypeIcon", equipTypeIcon);
}

void GoodsResView::setDesignIcon(const std::string& icon) {
    setWqSpriteFrame("img_weaponType", icon);
}

void GoodsResView::setCoins(int coins) {
    playAnimation("coin");
    setNum(coins);
}

GoodsResViewLoader* GoodsResViewLoader::loader() {
    auto* loader = new (std::nothrow) GoodsResViewLoader();
    if (loader) loader->autorelease();
    return loader;
}

GoodsResViewLoader::~GoodsResViewLoader() = default;

engine::Node* GoodsResViewLoader::createNode(engine::Node*, QORReader*) {
    return GoodsResView::create();
}
