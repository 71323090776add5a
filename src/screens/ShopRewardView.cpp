/*
 * Fills the reward popup with one kind of content and closes it on a tap. Layer reads the layout,
 * and loading it collects the item cells in onNodeLoaded. The caller then uses one of the three
 * setters, which fills the nodes and starts the matching timeline. onClick ends the popup through
 * _onClose and its removal.
 */
#include "screens/ShopRewardView.h"

#include <cstring>
#include <string>

#include "engine/Log.h"
#include "screens/Equip.h"
#include "screens/EquipManager.h"
#include "screens/Goods.h"
#include "screens/GoodsResView.h"
#include "screens/ModalBackground.h"
#include "ui/WqClassLoader.h"

ShopRewardView* ShopRewardView::create() {
    return engine::createWithInit<ShopRewardView>();
}

ShopRewardView* ShopRewardView::Layer() {
    auto* view = dynamic_cast<ShopRewardView*>(loadFromCCB("shop_rewards", nullptr));
    if (!view) engine::log("ShopRewardView: shop_rewards cannot be read");
    return view;
}

// Binds the layout's "onClick" to the method only when this view is the target; other names and
// targets go to the base class.
QORControlHandler ShopRewardView::onResolveQORCCControlSelector(engine::Ref* target,
                                                                const char* selectorName) {
    if (target == this && selectorName && std::strcmp(selectorName, "onClick") == 0)
        return controlHandler(&ShopRewardView::onClick);
    return WqCoreLayer::onResolveQORCCControlSelector(target, selectorName);
}

void ShopRewardView::onNodeLoaded(engine::Node* node, NodeLoader* nodeLoader) {
    WqCoreLayer::onNodeLoaded(node, nodeLoader);
    blockTouchesBelow(this);
    // Emptied first so that a repeated load cannot append a second set of cells.
    _equipCells.clear();
    // The layout counts from 1 and the vector from 0. A node that is missing or of another class
    // is stored as null, so ccb_equip3 stays at index 2 whatever happens to its neighbours.
    for (int i = 1; i <= kEquipCells; ++i)
        _equipCells.emplace_back(dynamic_cast<GoodsResView*>(getNode("ccb_equip" + std::to_string(i))));
}

GoodsResView* ShopRewardView::getEquipCell(int i) const {
    return i >= 1 && i <= static_cast<int>(_equipCells.size()) ? _equipCells[i - 1].get() : nullptr;
}

void ShopRewardView::setGoods(const Goods* goods) {
    if (goods)
        if (auto* res = dynamic_cast<GoodsResView*>(getNode("ccb_goods"))) res->setGoodsInfo(*goods);
    // Played even without an offer, so the popup still runs its timeline and can be tapped away.
    playAnimation("reward_1");
}

void ShopRewardView::setCoinInfo(int coins) {
    if (auto* res = dynamic_cast<GoodsResView*>(getNode("ccb_goods"))) res->setCoins(coins);
    playAnimation("reward_1");
}

void ShopRewardView::setEquipList(const std::vector<EquipData>& list) {
    EquipManager* equips = EquipManager::getInstance();
    // Stops at the shorter of list and cells. An item unknown to the catalogue leaves its own cell
    // as it was and does not shift the ones after it.
    for (size_t i = 0; i < list.size() && i < _equipCells.size(); ++i) {
        GoodsResView* cell = _equipCells[i].get();
        if (!cell) continue;
        Equip* item = equips->getEquip(list[i].equipId, list[i].rarity);
        if (!item) {
            engine::log("ShopRewardView: no catalogue item %d of rarity %d", list[i].equipId, list[i].rarity);
            continue;
        }
        cell->setEquip(item->display.img_rarityFrame, item->display.img_equip, item->display.img_equipType);
    }
    if (list.size() > _equipCells.size())
        engine::log("ShopRewardView: %d items for %d cells; the rest are not shown",
                    static_cast<int>(list.size()), static_cast<int>(_equipCells.size()));
    playAnimation("equip_10");
}

void ShopRewardView::onClick(engine::Ref*, int) {
    if (_closed) return;
    // Set before the callback runs, so a second tap, or a call from inside the callback, returns
    // at once.
    _closed = true;
    // The callback may drop the last other reference to this popup; this one keeps it alive until
    // the removal below is done.
    lumivex::RefPtr<ShopRewardView> self = this;
    if (_onClose) _onClose();
    removeFromParentAndCleanup(true);
}

ShopRewardViewLoader* ShopRewardViewLoader::loader() {
    auto* loader = new (std::nothrow) ShopRewardViewLoader();
    if (loader) loader->autorelease();
    return loader;
}

ShopRewardViewLoader::~ShopRewardViewLoader() = default;

engine::Node* ShopRewardViewLoader::createNode(engine::Node*, QORReader*) {
    return ShopRewardView::create();
}
