/*
 * Runs the merge screen: it holds up to three picked items, previews the result and carries out
 * the merge. Taps on the grid or on a filled slot lead to onChooseMerge or onCancelMerge, which
 * change the picks and the items' isMergeChosen flags together and then refresh the button and the
 * grid. merge takes the picks once their number fits the rarity, writes the change in one economy
 * step and clears them. The first pick sets the group: without it there are no others. _merged
 * lets onBack set the notice state after a merge.
 */
#include "screens/EquipMergeView.h"

#include <map>
#include <string>
#include <vector>

#include "base/DataManager.h"
#include "base/EconomyStep.h"
#include "engine/Control.h"
#include "engine/ControlButton.h"
#include "engine/LayerColor.h"
#include "engine/Log.h"
#include "screens/DownBarView.h"
#include "screens/EquipLayer.h"
#include "screens/EquipManager.h"
#include "screens/EquipMergeScrollView.h"
#include "screens/MergeSuccessView.h"
#include "screens/ModalBackground.h"
#include "screens/ResRecoupedView.h"
#include "sdk/stats/QXAnalytics.h"
#include "sound/QorWise.h"
#include "ui/WqClassLoader.h"

namespace {

// Without a sound engine the event is dropped silently, so callers need no check.
void post(const char* event) {
    if (QorWise* sound = QorWise::getInstance()) sound->postEvent(event, true, nullptr);
}

// What a press of the sort button leads to: the mode to switch to and the title of that new mode,
// not of the current one. The entries must stay in the order of the kSort constants 0, 1 and 2.
struct SortStep {
    int next;
    const char* title;
};
// Indexed by the current mode.
const SortStep kSortSteps[] = {
    {EquipMergeScrollView::kSortLevel, "By Level"},
    {EquipMergeScrollView::kSortPart, "By Part"},
    {EquipMergeScrollView::kSortRarity, "By Rarity"},
};

} // namespace

EquipMergeView* EquipMergeView::create() {
    return engine::createWithInit<EquipMergeView>();
}

QORControlHandler EquipMergeView::onResolveQORCCControlSelector(engine::Ref* target,
                                                                const char* selectorName) {
    // Selectors aimed at another target, and names the table below does not hold, go to the base
    // class.
    if (target != this || !selectorName)
        return WqCoreLayer::onResolveQORCCControlSelector(target, selectorName);
    using Handler = void (EquipMergeView::*)(engine::Ref*, int);
    static const std::map<std::string, Handler> handlers = {
        {"onBack", &EquipMergeView::onBack},
        {"onRarity", &EquipMergeView::onRarity},
        {"onMergeAll", &EquipMergeView::onMergeAll},
        {"onMerge", &EquipMergeView::onMerge},
    };
    const auto found = handlers.find(selectorName);
    if (found != handlers.end()) return controlHandler(found->second);
    return WqCoreLayer::onResolveQORCCControlSelector(target, selectorName);
}

void EquipMergeView::onNodeLoaded(engine::Node* node, NodeLoader* nodeLoader) {
    WqCoreLayer::onNodeLoaded(node, nodeLoader);
    blockTouchesBelow(this);
    _mergeFinish = dynamic_cast<EquipLayer*>(getWqCoreLayer("ccb_mergeFinish"));
    using Click = void (EquipMergeView::*)(Equip*);
    // In slot order: entry 0 serves ccb_merge1 and position 1 of the picks, and so on.
    const Click clicks[] = {&EquipMergeView::onClickEquip1, &EquipMergeView::onClickEquip2,
                            &EquipMergeView::onClickEquip3};
    for (int i = 0; i < 3; ++i) {
        _merge[i] = dynamic_cast<EquipLayer*>(getWqCoreLayer("ccb_merge" + std::to_string(i + 1)));
        // The handlers ignore the item the cell passes and look up the pick of their position
        // instead. Slots 2 and 3 are also given an item as a default without holding a pick, and a
        // tap on such a slot must do nothing.
        if (_merge[i])
            _merge[i]->clickEquip = [this, click = clicks[i]](Equip* item) { (this->*click)(item); };
    }
}

void EquipMergeView::onEnter() {
    WqCoreLayer::onEnter();
    // The grid is built once; entering the screen again keeps it and its sort mode.
    if (_grid) return;
    engine::Node* host = getNode("node_scroll");
    auto* container = engine::LayerColor::create(engine::Color4B(0, 0, 0, 0));
    _grid = container ? EquipMergeScrollView::create(container) : nullptr;
    if (!host || !_grid) {
        engine::log("EquipMergeView: the grid cannot be built (node_scroll missing?)");
        // A null grid is the mark the other methods test, so the screen still opens and closes
        // without one.
        _grid = nullptr;
        return;
    }
    // The grid hangs from "node_scroll" (its top-left corner there; a scroll view places itself
    // by its lower left), and the container keeps its origin at its lower left, where the
    // content offset puts its top at the top of the view.
    _grid->setPosition(engine::Vec2(0, -_grid->getViewSize().height));
    // Set before the grid joins the tree. One tap handler does both jobs: a marked item is taken
    // back, an unmarked one is picked.
    _grid->clickCallback = [this](Equip* item) {
        if (item && item->isMergeChosen)
            onCancelMerge(item);
        else
            onChooseMerge(item);
    };
    if (auto* sort = dynamic_cast<engine::ControlButton*>(getNode("btn_sort")))
        sort->setTitleForState("By Rarity", engine::Control::State::NORMAL);
    _sortMode = EquipMergeScrollView::kSortRarity;
    host->addChild(_grid); // its entry fills it
    _grid->onSort_Rarity();
}

// Gives null for a position without a pick, and does not add an entry the way operator[] would;
// updateMergeBtn and merge rely on the size of _picks.
Equip* EquipMergeView::getPick(int position) const {
    const auto found = _picks.find(position);
    return found == _picks.end() ? nullptr : found->second.get();
}

// Positions count from 1, the array from 0. The result is also null when the layout has no such
// cell, so callers test it.
EquipLayer* EquipMergeView::pickCell(int position) const {
    return position >= 1 && position <= 3 ? _merge[position - 1] : nullptr;
}

void EquipMergeView::setMergeAllEnabled(bool enabled) {
    if (auto* button = dynamic_cast<engine::Control*>(getNode("btn_mergeAll"))) button->setEnabled(enabled);
}

void EquipMergeView::onBack(engine::Ref*, int) {
    post("equip_equipment_btn");
    // The callback or the removal can drop the last outside reference to this view; this one keeps
    // it alive until the method ends.
    lumivex::RefPtr<EquipMergeView> self = this;
    if (backCallback) backCallback();
    // The notice state changes only if something was merged during this visit.
    if (_merged) {
        DownBarView::equipNoticeState = DownBarView::kNoticeNew;
        _merged = false;
    }
    removeFromParentAndCleanup(true);
}

void EquipMergeView::onRarity(engine::Ref*, int) {
    post("equip_equipment_btn");
    onSort();
}

void EquipMergeView::onSort() {
    // A mode outside the table counts as the last entry, so the next one is rarity. From mode 0
    // the step goes to mode 1 and the button reads "By Level".
    const int current = _sortMode >= 0 && _sortMode <= 2 ? _sortMode : 2;
    _sortMode = kSortSteps[current].next;
    if (auto* sort = dynamic_cast<engine::ControlButton*>(getNode("btn_sort")))
        sort->setTitleForState(kSortSteps[current].title, engine::Control::State::NORMAL);
    // Passing the mode on keeps the grid's own copy in step; the grid sorts by that copy when it
    // reloads its items after a merge.
    if (_grid) _grid->sortBy(_sortMode);
}

void EquipMergeView::onMergeAll(engine::Ref*, int) {
    post("equip_equipment_btn");
    if (_grid && _grid->canMergeAll()) {
        _grid->onMergeAll();
        _merged = true;
        // The grid holds new items now.
        dropPicks();
        updateMergeBtn();
        return;
    }
    // Reached when no item of rarity 3 or less has enough partners, or when there is no grid.
    if (WqCoreLayer* notice = getWqCoreLayer("ccb_notice")) notice->playAnimation("notice_inconformity");
}

void EquipMergeView::onMerge(engine::Ref*, int) {
    merge();
}

void EquipMergeView::onChooseMerge(Equip* item) {
    if (!item) return;
    // The first pick opens the slots and decides what may join: the next repaint of the grid locks
    // every item that is not its partner.
    if (!getPick(1)) {
        _picks[1] = item;
        // Above rarity 3 a merge takes two items, so one more slot opens; up to rarity 3 it takes
        // three, so two open.
        playAnimation(item->rarity > 3 ? "selected_single_open" : "selected_double_open");
        // Merge all replaces the grid's items, so it stays off while a pick is held; taking back
        // pick 1 turns it on again.
        setMergeAllEnabled(false);
        if (_merge[0]) _merge[0]->setMergeEquip(item);
        for (int position : {2, 3})
            if (EquipLayer* cell = pickCell(position)) cell->setMergeDefaultEquip(item);
        updateMergeFinishLayer();
        item->isMergeChosen = true;
    } else {
        // Fills the lowest free position, so after pick 2 is taken back while pick 3 stays, the
        // next item lands in 2. With no position free the tap changes nothing.
        for (int position : {2, 3}) {
            if (getPick(position)) continue;
            // Two items are enough above rarity 3, so position 3 is never filled there.
            if (position == 3 && item->rarity > 3) break;
            _picks[position] = item;
            if (EquipLayer* cell = pickCell(position)) {
                cell->resetShow();
                cell->setMergeEquip(item);
            }
            updateMergeFinishLayer();
            item->isMergeChosen = true;
            break;
        }
    }
    // Has to follow the flag changes above, because the grid paints checks and locks from
    // isMergeChosen.
    updateView();
}

void EquipMergeView::onCancelMerge(Equip* item) {
    if (!item) return;
    // The other picks were chosen as partners of the first, so taking it back clears them all and
    // resets the layout.
    if (getPick(1) == item) {
        dropPicks();
        playAnimation("default");
        setMergeAllEnabled(true);
    } else {
        for (int position : {2, 3}) {
            if (getPick(position) != item) continue;
            item->isMergeChosen = false;
            // The slot goes back to its default look while the item is still held by the pick; the
            // entry is erased afterwards.
            if (EquipLayer* cell = pickCell(position)) cell->setMergeDefaultEquip(item);
            _picks.erase(position);
            break;
        }
    }
    updateView();
}

void EquipMergeView::onClickEquip1(Equip*) {
    if (Equip* item = getPick(1)) {
        onCancelMerge(item);
        updateView();
    }
}

void EquipMergeView::onClickEquip2(Equip*) {
    if (Equip* item = getPick(2)) onCancelMerge(item);
}

void EquipMergeView::onClickEquip3(Equip*) {
    if (Equip* item = getPick(3)) onCancelMerge(item);
}

void EquipMergeView::dropPicks() {
    // The flag lives in the item and not in the map, so it has to be cleared first; otherwise a
    // grid that still shows the item would keep its check mark.
    for (auto& [position, item] : _picks)
        item->isMergeChosen = false;
    _picks.clear();
}

void EquipMergeView::updateMergeBtn() {
    // Hidden first and shown again only on an exact match: with a rarity 2 first pick, two picks
    // leave the button hidden and the third brings it up.
    setWqNodeVisible("btn_merge", false);
    if (const Equip* first = getPick(1)) {
        const size_t needed = static_cast<size_t>(EquipMergeScrollView::mergeCount(first->rarity));
        if (_picks.size() == needed) setWqNodeVisible("btn_merge", true);
        return;
    }
    if (!_picks.empty()) return; // a pick 2 or 3 alone cannot happen: they go with pick 1
    playAnimation("default");
    setMergeAllEnabled(true);
}

void EquipMergeView::updateView() {
    updateMergeBtn();
    if (_grid) _grid->updateEquipLayerState();
}

Equip* EquipMergeView::resultOfPicks() const {
    Equip* first = getPick(1);
    if (!first) return nullptr;
    // At these rarities the picks may have different equipment ids, so the first pick decides
    // which one survives. Elsewhere the ids are equal and only the level matters: levels 3, 8 and
    // 5 keep the item at level 8.
    if (first->rarity == 4 || first->rarity == 6) return first;
    Equip* best = nullptr;
    for (const auto& [position, item] : _picks)
        if (!best || item->level > best->level) best = item.get();
    return best;
}

void EquipMergeView::updateMergeFinishLayer() {
    Equip* result = resultOfPicks();
    if (!result) return;
    if (_mergeFinish) _mergeFinish->setMergeFinishInfo(result);
    updateMergePanelInfo(result);
}

void EquipMergeView::updateMergePanelInfo(Equip* item) {
    if (!item) return;
    const int r = item->rarity;
    // The limits shown are computed as ten levels per rarity, not read from the level table:
    // rarity 3 shows 30 and 40.
    setWqLableStr("label_currentMaxLevel", std::to_string(r * 10) + " ");
    setWqLableStr("label_nextMaxLevel", " " + std::to_string(r * 10 + 10));
    const RarityStat stat = rarityStat(item, EquipManager::getInstance()->getEquipNxtRarityATKAdd(item));
    setWqLableStr("label_atkAndHp", stat.name);
    setWqLableStr("label_currentValue", statText(stat.value) + " ");
    setWqLableStr("label_nextValue", " " + statText(stat.next));
}

bool EquipMergeView::merge() {
    Equip* kept = resultOfPicks();
    // A result exists only if pick 1 does, so getPick(1) can be dereferenced after the first test.
    // An incomplete set of picks returns false with nothing changed.
    if (!kept || _picks.size() != static_cast<size_t>(EquipMergeScrollView::mergeCount(getPick(1)->rarity)))
        return false;
    post("equip_equipment_btn");
    // A reference of its own, so the kept item does not depend on _picks for the rest of the
    // method.
    lumivex::RefPtr<Equip> keptHeld = kept;
    EquipManager* equips = EquipManager::getInstance();
    DataManager* data = DataManager::getInstance();
    std::vector<lumivex::RefPtr<Equip>> consumed;
    std::vector<qx::AnalyticsEquip> picked;
    std::vector<qx::AnalyticsEquip> consumedReport;
    int coins = 0;
    int designs = 0;
    for (const auto& [position, item] : _picks) {
        picked.push_back(analyticsEquip(item.get()));
        // The kept item appears in the report of picks but is neither deleted nor refunded, since
        // it keeps its level.
        if (item.get() == kept) continue;
        consumed.push_back(item);
        consumedReport.push_back(analyticsEquip(item.get()));
        coins += equips->getLevelUpCoinCost(item.get());
        designs += equips->getLevelUpDesignCost(item.get());
    }
    // One kind is enough for the whole design refund: partners share either the equipment id or
    // the kind.
    const WeaponType type = kept->weaponType;

    // The deletes, the raised rarity and the refund land together or not at all.
    const bool saved = EconomyStep::apply([&] {
        for (const auto& item : consumed)
            equips->onDeleteEquip(item.get());
        equips->onRarityUpEquip(kept);
        data->addDesignNum(type, designs);
        data->addCoinNum(coins);
    });
    // The item's rarity was raised in memory and is lowered again here. The picks stay as they
    // are, so the player can press merge again.
    if (!saved) {
        --kept->rarity;
        engine::log("EquipMergeView: the merge of item %d was not saved; nothing changed", kept->id);
        return false;
    }
    // The row was unequipped in the step, but onRarityUpEquip leaves this field alone.
    kept->isEquipped = false;
    qx::QXAnalytics* stats = qx::QXAnalytics::getInstance();
    stats->onMerge(picked);
    stats->onConsumeEquip(consumedReport);
    stats->onRarityUpEquip(analyticsEquip(kept));
    stats->onGetRes_Coin(coins, "Merge返还");

    if (auto* popup = dynamic_cast<MergeSuccessView*>(loadFromCCB("equip_popup_merge_success", nullptr))) {
        popup->setEquip(kept);
        addChild(popup);
        const int typeNumber = static_cast<int>(type);
        // The totals are captured by value because the popup continues after this method has
        // returned. The view itself is captured as a plain pointer; the popup is its child.
        popup->continueCallback = [this, coins, designs, typeNumber] {
            auto* refund = dynamic_cast<ResRecoupedView*>(loadFromCCB("equip_popup_merge_recoupe", nullptr));
            if (!refund) {
                engine::log("EquipMergeView: equip_popup_merge_recoupe cannot be opened");
                return;
            }
            refund->setInfo(coins, designs, typeNumber);
            addChild(refund);
        };
    } else {
        engine::log("EquipMergeView: equip_popup_merge_success cannot be opened");
    }

    _merged = true;
    // The order matters: with the picks gone, updateMergeBtn resets the layout and turns merge all
    // on again, and the grid then reloads without the deleted rows.
    dropPicks();
    updateMergeBtn();
    if (_grid) _grid->updateView();
    return true;
}

EquipMergeViewLoader* EquipMergeViewLoader::loader() {
    // The loader is autoreleased, so whoever keeps it must hold a reference; null means the
    // allocation failed.
    auto* loader = new (std::nothrow) EquipMergeViewLoader();
    if (loader) loader->autorelease();
    return loader;
}

EquipMergeViewLoader::~EquipMergeViewLoader() = default;

engine::Node* EquipMergeViewLoader::createNode(engine::Node*, QORReader*) {
    return EquipMergeView::create();
}
