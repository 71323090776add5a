/*
 * Draws the owned items as a grid of cells and merges low-rarity triples in one go. updateView
 * reads the items afresh, sizes the content and sorts; a sort writes the keys, orders the items,
 * rebuilds the cells and repaints badges and locks. A tap goes out through clickCallback, whose
 * receiver marks the item with isMergeChosen for the next repaint. Merge all groups partners,
 * splits them into kept and consumed items and saves the result in one economy step.
 */
#include "screens/EquipMergeScrollView.h"

#include <algorithm>
#include <map>

#include "base/DataManager.h"
#include "base/EconomyStep.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "screens/EquipInventoryView.h"
#include "screens/EquipLayer.h"
#include "screens/EquipManager.h"
#include "screens/MergeAllSuccessView.h"
#include "screens/ResRecoupedView.h"
#include "sdk/stats/QXAnalytics.h"
#include "ui/WqClassLoader.h"

namespace {

constexpr int kCellsPerRow = 5;
constexpr int kCellSize = 120;
constexpr int kCellMargin = 80;
constexpr int kHiddenRarity = 8;
// onMergeAll takes items in threes, which fits mergeCount only at rarities 1 to 3; a higher limit
// would need another group size.
constexpr int kMergeAllTopRarity = 3;

int typeOf(const Equip* item) {
    return static_cast<int>(item->weaponType);
}

// At these two rarities items with different equipment ids can be partners if their kind is the
// same. EquipMergeView::resultOfPicks spells out the same two numbers and has to follow a change
// here.
bool byKind(int rarity) {
    return rarity == 4 || rarity == 6;
}

float visibleHeight() {
    return engine::Director::getInstance()->getVisibleSize().height;
}

std::vector<qx::AnalyticsEquip> reported(const engine::Vector<Equip*>& items) {
    std::vector<qx::AnalyticsEquip> list;
    for (const Equip* item : items)
        list.push_back(analyticsEquip(item));
    return list;
}

} // namespace

// The view comes back autoreleased, so the caller has to add it to a parent or hold it. A failed
// init deletes it and gives null.
EquipMergeScrollView* EquipMergeScrollView::create(engine::Node* container) {
    auto* view = new (std::nothrow) EquipMergeScrollView();
    if (view && view->initView(container)) {
        view->autorelease();
        return view;
    }
    delete view;
    return nullptr;
}

bool EquipMergeScrollView::initView(engine::Node* container) {
    // updateView builds its offset from the same 65 percent and 100, so these numbers change
    // together. A visible height of 1000 gives a view 550 high.
    if (!initWithViewSize(engine::Size(640, visibleHeight() * 0.65f - 100), container)) return false;
    setDirection(Direction::VERTICAL);
    return true;
}

void EquipMergeScrollView::onEnter() {
    ScrollView::onEnter();
    updateView();
}

bool EquipMergeScrollView::isPartner(const Equip* item, const Equip* other) {
    if (!item || !other || item->rarity != other->rarity) return false;
    // Two rarity 4 items of one kind with ids 12 and 15 are partners; at rarity 5 the same two are
    // not. An item is its own partner, and partners of one item are partners of each other.
    return byKind(item->rarity) ? item->weaponType == other->weaponType : item->equipId == other->equipId;
}

int EquipMergeScrollView::mergeCount(int rarity) {
    return rarity >= 1 && rarity <= 3 ? 3 : 2;
}

engine::Vector<Equip*> EquipMergeScrollView::getEquipmentList() {
    engine::Vector<Equip*> list;
    for (Equip* item : EquipManager::getInstance()->getUsrEquipListFromDB())
        if (item->rarity != kHiddenRarity) list.pushBack(item);
    return list;
}

void EquipMergeScrollView::updateView() {
    // New item objects replace the old ones here, so pointers and isMergeChosen marks from the
    // previous list no longer belong to the grid.
    _items = getEquipmentList();
    const int height = static_cast<int>(getHeight1(static_cast<int>(_items.size())));
    setContentSize(engine::Size(640, static_cast<float>(height + 150)));
    // The offset is the view height minus the content height, which brings the top row into sight.
    // With a visible height of 1000 and a height of 600, the view is 550, the content 750 and the
    // offset 650 - 850 = -200.
    setContentOffset(engine::Vec2(0, visibleHeight() * 0.65f - static_cast<float>(height + 250)), false);
    // The sort rebuilds the cells and their states.
    sortBy(_sortMode);
}

void EquipMergeScrollView::updateLayerFromList() {
    if (engine::Node* container = getContainer()) container->removeAllChildren();
    // The container owned the cells, so these pointers must go before anything reads them again.
    _cells.clear();
    for (size_t i = 0; i < _items.size(); ++i) {
        auto* cell = dynamic_cast<EquipLayer*>(loadFromCCB("equip_cell_equipment", nullptr));
        if (!cell) {
            engine::log("EquipMergeScrollView: equip_cell_equipment cannot be read; the grid stays empty");
            return;
        }
        cell->setEquip(_items.at(i));
        addEquipCell(cell, static_cast<int>(i));
    }
}

void EquipMergeScrollView::addEquipCell(EquipLayer* cell, int i) {
    if (engine::Node* container = getContainer()) container->addChild(cell);
    cell->setPosition(getCellPos(i));
    _cells.push_back(cell);
    // A locked cell swallows the tap. This check keeps items that are not partners out of the
    // picks, because EquipMergeView::onChooseMerge does not compare the items itself.
    cell->clickEquip = [this, cell](Equip* item) {
        if (cell->getIsMergeLocked()) return;
        onClick(item);
    };
}

engine::Vec2 EquipMergeScrollView::getCellPos(int i) const {
    const engine::Node* container = getContainer();
    const float height = container ? container->getContentSize().height : 0;
    // Rows are counted down from the container's top, so the content size must be set before cells
    // are placed. In a container 750 high, index 7 is column 2 of row 1: x = 2 * 120 + 80 = 320
    // and y = 750 - (120 + 80) = 550.
    return engine::Vec2(static_cast<float>((i % kCellsPerRow) * kCellSize + kCellMargin),
                        height - static_cast<float>((i / kCellsPerRow) * kCellSize + kCellMargin));
}

void EquipMergeScrollView::onClick(Equip* item) {
    if (clickCallback) clickCallback(item);
    updateEquipLayerState();
}

bool EquipMergeScrollView::isEquipCanMerge(const Equip* item) const {
    if (!item) return false;
    // An item of the list counts itself, so a rarity 2 item needs two others of its id and a
    // rarity 5 item needs one.
    const auto partners = std::count_if(_items.begin(), _items.end(),
                                        [item](const Equip* other) { return isPartner(item, other); });
    return partners >= mergeCount(item->rarity);
}

bool EquipMergeScrollView::canMergeAll() const {
    return std::any_of(_items.begin(), _items.end(), [this](const Equip* item) {
        return item->rarity <= kMergeAllTopRarity && isEquipCanMerge(item);
    });
}

void EquipMergeScrollView::onSort_Rarity() {
    // Rarity weighs most, then the lower kind number, the level and the lower equipment id. Rarity
    // 2, kind 1, level 5, id 12 gives 500 + 200000 - 12 - 10000 + 100100 = 290588. The constant is
    // the same for all items and does not affect the order.
    for (Equip* e : _items)
        e->sortKey = e->level * 100 + e->rarity * 100000 - e->equipId - typeOf(e) * 10000 + 100100;
    _sortMode = kSortRarity;
    bubbleSort();
}

void EquipMergeScrollView::onSort_Level() {
    // A level step of 10000 leads, against 1000 for a rarity and 100 for a kind. Level 5, rarity
    // 2, kind 1, id 12 gives 2000 + 50000 - 12 - 100 + 1100 = 52988.
    for (Equip* e : _items)
        e->sortKey = e->rarity * 1000 + e->level * 10000 - e->equipId - typeOf(e) * 100 + 1100;
    _sortMode = kSortLevel;
    bubbleSort();
}

void EquipMergeScrollView::onSort_Part() {
    // The kind takes off 100000 a step, so lower kind numbers come first, ordered by rarity and
    // then level inside a kind. Level 5, rarity 2, id 12 gives 920588 for kind 1 and 820588 for
    // kind 2.
    for (Equip* e : _items)
        e->sortKey = e->level * 100 + e->rarity * 10000 - e->equipId - typeOf(e) * 100000 + 1000100;
    _sortMode = kSortPart;
    bubbleSort();
}

void EquipMergeScrollView::sortBy(int mode) {
    if (mode == kSortLevel)
        onSort_Level();
    else if (mode == kSortPart)
        onSort_Part();
    else
        onSort_Rarity();
}

void EquipMergeScrollView::bubbleSort() {
    std::vector<Equip*>& items = _items.mutableData();
    // Each pass carries the highest remaining key from the end to the front.
    for (size_t start = 0; start + 1 < items.size(); ++start) {
        bool swapped = false;
        // size() - 1 cannot wrap here, since the outer condition lets no list of fewer than two
        // items in.
        for (size_t j = items.size() - 1; j > start; --j) {
            if (items[j - 1]->sortKey < items[j]->sortKey) {
                std::swap(items[j - 1], items[j]);
                swapped = true;
            }
        }
        if (!swapped) break;
    }
    // The states are painted on the cells, so the rebuild has to come first.
    updateLayerFromList();
    updateEquipLayerState();
}

void EquipMergeScrollView::updateEquipLayerState() {
    const Equip* reference = nullptr;
    for (EquipLayer* cell : _cells) {
        cell->resetShow();
        Equip* item = cell->getEquip();
        if (!item) continue;
        if (item->isMergeChosen) {
            cell->show_merge_check();
            // The picks are partners of one another, so whichever chosen item is found last can
            // stand for them.
            reference = item;
        }
        if (isEquipCanMerge(item)) cell->show_merge_notice();
        if (item->isEquipped) cell->show_merge_equipped();
    }
    if (!reference) return;
    // The locks need a second pass because the reference may sit in a later cell than those it
    // locks. Chosen cells stay unlocked and can be tapped off again.
    for (EquipLayer* cell : _cells)
        if (!isPartner(reference, cell->getEquip())) cell->show_merge_lock();
}

void EquipMergeScrollView::onMergeAll() {
    std::map<int, std::vector<Equip*>> groups; // ascending keys, screen order inside
    for (Equip* item : _items) {
        // The key is equal exactly where items may merge: rarity 4 with kind 2 gives 402, rarity 2
        // with id 12 gives 200012.
        item->mergeKey =
            byKind(item->rarity) ? item->rarity * 100 + typeOf(item) : item->rarity * 100000 + item->equipId;
        groups[item->mergeKey].push_back(item);
    }
    _kept.clear();
    _consumed.clear();
    for (const auto& [key, group] : groups) {
        if (group.front()->rarity > kMergeAllTopRarity) continue;
        // Full triples only: five items make one merge and leave two untouched.
        for (size_t i = 0; i + 3 <= group.size(); i += 3)
            onMerge(group[i], group[i + 1], group[i + 2]);
    }
    onHandleMergeAll();
    // Runs after a failed step too, so the grid shows what the database holds.
    updateView();
    _kept.clear();
    _consumed.clear();
}

void EquipMergeScrollView::onMerge(Equip* a, Equip* b, Equip* c) {
    Equip* kept = a;
    // Strictly greater, so levels 4, 7 and 7 keep the second item.
    if (b->level > kept->level) kept = b;
    if (c->level > kept->level) kept = c;
    _kept.pushBack(kept);
    for (Equip* item : {a, b, c})
        if (item != kept) _consumed.pushBack(item);
}

void EquipMergeScrollView::onHandleMergeAll() {
    if (_kept.empty()) return;
    EquipManager* equips = EquipManager::getInstance();
    DataManager* data = DataManager::getInstance();
    // Only consumed items are refunded; a kept item keeps its level and what was spent on it.
    int coins = 0;
    std::map<int, int> designs; // by kind, ascending
    for (const Equip* item : _consumed) {
        coins += equips->getLevelUpCoinCost(item);
        designs[typeOf(item)] += equips->getLevelUpDesignCost(item);
    }
    // Both reports are taken before the step, while the kept items still have their old rarity.
    std::vector<qx::AnalyticsEquip> merged = reported(_kept);
    const std::vector<qx::AnalyticsEquip> consumed = reported(_consumed);
    merged.insert(merged.end(), consumed.begin(), consumed.end());

    // The deletes, the raised rarities and the refund land together or not at all.
    const bool saved = EconomyStep::apply([&] {
        for (const Equip* item : _consumed)
            equips->onDeleteEquip(item);
        for (Equip* item : _kept)
            equips->onRarityUpEquip(item);
        for (const auto& [type, count] : designs)
            data->addDesignNum(static_cast<WeaponType>(type), count);
        data->addCoinNum(coins);
    });
    if (!saved) {
        // onRarityUpEquip raises the rarity in the item as well as in the row. The transaction
        // covers the row; the item has to be set back by hand.
        for (Equip* item : _kept)
            --item->rarity;
        engine::log("EquipMergeScrollView: merging everything was not saved; nothing changed");
        return;
    }
    qx::QXAnalytics* stats = qx::QXAnalytics::getInstance();
    stats->onMergeAll(merged);
    stats->onConsumeEquip(consumed);
    for (Equip* item : _kept) {
        // onRarityUpEquip unequips only the row, so the item is brought into line here.
        item->isEquipped = false;
        stats->onRarityUpEquip(analyticsEquip(item));
    }
    stats->onGetRes_Coin(coins, "一键Merge返还");

    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    auto* popup = dynamic_cast<MergeAllSuccessView*>(loadFromCCB("equip_popup_Merge_all", nullptr));
    // The merge is already saved at this point; a missing popup costs only the display.
    if (!popup || !scene) {
        engine::log("EquipMergeScrollView: equip_popup_Merge_all cannot be opened");
        return;
    }
    scene->addChild(popup);
    popup->setRarityEquip(_kept);
    // Runs after this method has returned, so it captures copies of the totals and looks up the
    // running scene again.
    popup->continueCallback = [coins, designs] {
        engine::Scene* running = engine::Director::getInstance()->getRunningScene();
        auto* refund = dynamic_cast<ResRecoupedView*>(loadFromCCB("equip_popup_merge_recoupe", nullptr));
        if (!refund || !running) {
            engine::log("EquipMergeScrollView: equip_popup_merge_recoupe cannot be opened");
            return;
        }
        refund->setInfo(coins, designs);
        running->addChild(refund);
    };
}
