/*
 * Builds the inventory page: a grid of the items not equipped and, below it, a grid of the designs
 * owned. A refresh reads both lists, sizes the page from their counts, then runs the chosen sort,
 * which writes a key into each item, orders the list and rebuilds the cells. Badges come last,
 * because they compare the new cells with the equipped items set aside while reading. Presses on a
 * cell and the closing of the merge screen are passed on through callbacks.
 */
#include "screens/EquipInventoryView.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "base/DataManager.h"
#include "engine/ControlButton.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "screens/EquipLayer.h"
#include "screens/EquipManager.h"
#include "screens/EquipMergeView.h"
#include "sound/QorWise.h"
#include "ui/WqClassLoader.h"

namespace {

// Both grids share this row length and cell size; getHeight and getCellPos must use the same
// values or the cells would not fit the height reserved for them.
constexpr int kCellsPerRow = 5;
constexpr int kCellSize = 120;
// The buttons, the designs' title and the margins around the two grids.
constexpr int kDesignTitle = 105;
constexpr int kDesignGap = 32;
constexpr int kGridMargins = 120 + 80;
// Under the slots the page shows at least the rest of the screen.
constexpr int kSlotsHeight = 665;

void post(const char* event) {
    if (QorWise* sound = QorWise::getInstance()) sound->postEvent(event, true, nullptr);
}

int typeOf(const Equip* item) {
    return static_cast<int>(item->weaponType);
}

} // namespace

// Kinds come in the order of their numbers, 1 to 5, and a kind with no designs gets no cell.
std::vector<DesignData> getDesignList() {
    std::vector<DesignData> list;
    DataManager* data = DataManager::getInstance();
    for (int type = 1; type <= 5; ++type) {
        const int count = data->getDesignNum(static_cast<WeaponType>(type));
        if (count > 0) list.push_back({static_cast<WeaponType>(type), count});
    }
    return list;
}

// A started row counts as a whole one: 5 cells need 120, 11 cells need 3 rows, so 360.
int getHeight(int n) {
    if (n <= 0) return 0;
    return (n / kCellsPerRow + (n % kCellsPerRow != 0 ? 1 : 0)) * kCellSize;
}

// Rows grow downwards from the list node, hence the negative y: cell 7 is the third of the second
// row, at (240, -120).
engine::Vec2 getCellPos(int i) {
    return engine::Vec2(static_cast<float>((i % kCellsPerRow) * kCellSize),
                        static_cast<float>((i / kCellsPerRow) * -kCellSize));
}

// The result is at least 35% of the visible height. On a height of 1000, 5 cells give 350 instead
// of 120, while 15 cells give their own 360.
float getHeight1(int n) {
    const double h = engine::Director::getInstance()->getVisibleSize().height;
    const auto least = static_cast<float>(h - h * 0.65);
    return std::max(least, static_cast<float>(getHeight(n)));
}

EquipInventoryView* EquipInventoryView::create() {
    return engine::createWithInit<EquipInventoryView>();
}

QORControlHandler EquipInventoryView::onResolveQORCCControlSelector(engine::Ref* target,
                                                                    const char* selectorName) {
    if (target == this && selectorName) {
        if (std::strcmp(selectorName, "onMerge") == 0) return controlHandler(&EquipInventoryView::onMerge);
        if (std::strcmp(selectorName, "onSort") == 0) {
            // onSort has two overloads; the type of this variable picks the one that takes the
            // sender and the event.
            void (EquipInventoryView::*handler)(engine::Ref*, int) = &EquipInventoryView::onSort;
            return controlHandler(handler);
        }
    }
    return WqCoreLayer::onResolveQORCCControlSelector(target, selectorName);
}

void EquipInventoryView::onNodeLoaded(engine::Node* node, NodeLoader* nodeLoader) {
    WqCoreLayer::onNodeLoaded(node, nodeLoader);
    _cellList = getNode("node_cellList");
    _designList = getNode("node_designList");
}

void EquipInventoryView::onEnter() {
    WqCoreLayer::onEnter();
    setSortTitle("By Rarity");
}

void EquipInventoryView::setSortTitle(const char* title) {
    if (auto* button = dynamic_cast<engine::ControlButton*>(getNode("btn_sort")))
        button->setTitleForState(title, engine::Control::State::NORMAL);
}

void EquipInventoryView::updateView() {
    updateView_equip();
}

void EquipInventoryView::updateView_equip() {
    // This call also refills _equipped, which updateEquipLayer needs, so it has to run before the
    // sort below.
    _shown = getEquipmentList();
    _designs = getDesignList();
    const int itemsHeight = getHeight(static_cast<int>(_shown.size()));
    // With 12 items and 3 designs this is 360 + 120 + 105 + 32 + 200 = 817. An empty inventory
    // gives 337, which on a visible height of 1280 is raised to the remaining 615.
    float height = static_cast<float>(itemsHeight + getHeight(static_cast<int>(_designs.size())) +
                                      kDesignTitle + kDesignGap + kGridMargins);
    const float rest = engine::Director::getInstance()->getVisibleSize().height - kSlotsHeight;
    if (rest > height) height = rest;
    setContentSize(engine::Size(getContentSize().width, height));
    if (engine::Node* back = getNode("layer_back")) back->setContentSize(getContentSize());
    if (engine::Node* buttons = getNode("node_btns"))
        buttons->setNormalizedPosition(engine::Vec2(0.5f, 1.0f));
    // Both grids are placed down from the top edge, so the height must be final by now. In the
    // example of 817 the items start at 637 and the design part at 320.
    if (_cellList) _cellList->setPosition(87, height - 180);
    if (engine::Node* designs = getNode("node_designView"))
        designs->setPosition(0, height - static_cast<float>(itemsHeight + kDesignTitle + kDesignGap));
    // The sort in use is run again, so a refresh keeps the player's chosen order.
    switch (_sortType) {
    case kSortLevel:
        onSort_Level();
        break;
    case kSortPart:
        onSort_Part();
        break;
    default:
        onSort_Rarity();
        break;
    }
    updateEquipLayer();
    setWqNodeVisible("sprite_notice", EquipManager::getInstance()->getIsMerged());
}

engine::Vector<Equip*> EquipInventoryView::getEquipmentList() {
    _equipped.clear();
    engine::Vector<Equip*> shown;
    for (Equip* item : EquipManager::getInstance()->getUsrEquipListFromDB()) {
        if (item->isEquipped)
            _equipped.pushBack(item);
        else
            shown.pushBack(item);
    }
    return shown;
}

// Higher keys come first. Rarity 4, kind 1, level 12 and id 101 give 400000 + 90000 + 1200 - 1 =
// 491199. The subtraction from 10 puts lower kind numbers first, and the last term does the same
// for lower ids.
int EquipInventoryView::rarityKey(const Equip* item) {
    return 100000 * item->rarity + 10000 * (10 - typeOf(item)) + 100 * item->level + (100 - item->equipId);
}

// The kind and the rarity trade weights here: the same item gives 900000 + 40000 + 1200 - 1 =
// 941199.
int EquipInventoryView::partKey(const Equip* item) {
    return 100000 * (10 - typeOf(item)) + 10000 * item->rarity + 100 * item->level + (100 - item->equipId);
}

// The level leads, then rarity, then kind: the same item gives 120000 + 4000 + 900 - 1 = 124899.
int EquipInventoryView::levelKey(const Equip* item) {
    return 10000 * item->level + 1000 * item->rarity + 100 * (10 - typeOf(item)) + (100 - item->equipId);
}

// The key is stored in the item itself, so each sort overwrites the key of the one before.
void EquipInventoryView::sortBy(int (*key)(const Equip*)) {
    for (Equip* item : _shown)
        item->sortKey = key(item);
    bubbleSort();
    updateLayerFromList();
}

void EquipInventoryView::onSort_Rarity() {
    sortBy(&EquipInventoryView::rarityKey);
}

void EquipInventoryView::onSort_Part() {
    sortBy(&EquipInventoryView::partKey);
}

void EquipInventoryView::onSort_Level() {
    sortBy(&EquipInventoryView::levelKey);
}

// Sorts by falling key. Each pass carries the largest remaining key to position p, and equal keys
// keep their order because only a strictly larger one moves. Keys 3, 1, 2 become 3, 2, 1 in the
// first pass, and the second, without a swap, ends the sort. For an empty list the outer loop
// never runs, so count - 1 is not computed.
void EquipInventoryView::bubbleSort() {
    const size_t count = _shown.size();
    auto items = _shown.begin();
    for (size_t p = 0; p < count; ++p) {
        bool swapped = false;
        for (size_t j = count - 1; j > p; --j) {
            if (items[j]->sortKey > items[j - 1]->sortKey) {
                std::swap(items[j], items[j - 1]);
                swapped = true;
            }
        }
        if (!swapped) break;
    }
}

// Cells are not moved but thrown away and loaded again in list order, so the cell at index i shows
// _shown's item i. New cells carry no badges, which is why updateEquipLayer follows.
void EquipInventoryView::updateLayerFromList() {
    if (_cellList) _cellList->removeAllChildren();
    if (_designList) _designList->removeAllChildren();
    _equipCells.clear();
    _designCells.clear();
    for (size_t i = 0; i < _shown.size(); ++i) {
        auto* cell = dynamic_cast<EquipLayer*>(loadFromCCB("equip_cell_equipment", nullptr));
        if (!cell) {
            engine::log("EquipInventoryView: equip_cell_equipment cannot be read; the grid stays short");
            break;
        }
        cell->setEquip(_shown.at(i));
        addEquipCell(cell, static_cast<int>(i));
    }
    for (size_t i = 0; i < _designs.size(); ++i) {
        auto* cell = dynamic_cast<DesignLayer*>(loadFromCCB("equip_cell_designs", nullptr));
        if (!cell) {
            engine::log("EquipInventoryView: equip_cell_designs cannot be read; the designs go unshown");
            break;
        }
        cell->setDesignData(_designs[i]);
        addDesignCell(cell, static_cast<int>(i));
    }
    updateEquipLayer();
}

void EquipInventoryView::addEquipCell(EquipLayer* cell, int i) {
    if (_cellList) _cellList->addChild(cell);
    cell->setPosition(getCellPos(i));
    _equipCells.pushBack(cell);
    cell->clickEquip = [this](Equip* item) {
        // The callback is looked up at the press, so the owner may set or replace it after the
        // cells are built.
        if (_onClickEquip) _onClickEquip(item);
    };
}

void EquipInventoryView::addDesignCell(DesignLayer* cell, int i) {
    if (_designList) _designList->addChild(cell);
    cell->setPosition(getCellPos(i));
    _designCells.pushBack(cell);
    // A press on one design returns all design cells to their default look, the pressed one
    // included.
    cell->clickDesign = [this] { resetDesignList(); };
}

void EquipInventoryView::resetDesignList() {
    for (DesignLayer* cell : _designCells)
        cell->onShowDefault();
}

// Marks an item as worth equipping when nothing of its kind is equipped or when it beats the
// equipped one in rarity. Against a gun of rarity 3, a gun of rarity 4 is marked and another of
// rarity 3 is not, whatever its level.
void EquipInventoryView::updateEquipLayer() {
    EquipManager* manager = EquipManager::getInstance();
    int drones = 0;
    for (Equip* equipped : _equipped)
        if (equipped->weaponType == WeaponType::Drone) ++drones;
    for (EquipLayer* cell : _equipCells) {
        Equip* item = cell->getEquip();
        if (!item || cell->getIsNewShown()) continue;
        if (manager->isNewEquip(item->id)) cell->show_equip_new();
        bool worth = true;
        for (Equip* equipped : _equipped) {
            if (equipped->weaponType != item->weaponType) continue;
            // Leaving the loop here keeps worth true.
            if (item->rarity > equipped->rarity) break;
            // Unless both drone slots are full, a drone has a slot of its own.
            if (item->weaponType == WeaponType::Drone && drones != 2) continue;
            worth = false;
            break;
        }
        if (worth) cell->show_equip_canEquip();
    }
    // Cleared only after the loop, which still asks isNewEquip for the cells.
    manager->clearNewEquipList();
}

// The order of the button is rarity, level, part, then rarity again. _sortType remembers the
// choice for the next refresh.
void EquipInventoryView::onSort() {
    switch (_sortType) {
    case kSortRarity:
        onSort_Level();
        _sortType = kSortLevel;
        setSortTitle("By Level");
        break;
    case kSortLevel:
        onSort_Part();
        _sortType = kSortPart;
        setSortTitle("By Part");
        break;
    default:
        onSort_Rarity();
        _sortType = kSortRarity;
        setSortTitle("By Rarity");
        break;
    }
}

void EquipInventoryView::onSort(engine::Ref*, int) {
    post("equip_equipment_btn");
    onSort();
}

void EquipInventoryView::onMerge(engine::Ref*, int) {
    post("equip_equipment_btn");
    auto* merge = dynamic_cast<EquipMergeView*>(loadFromCCB("euip_merge", nullptr));
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (!merge || !scene) {
        engine::log("EquipInventoryView: euip_merge cannot be opened");
        return;
    }
    scene->addChild(merge);
    // The merge screen hangs on the scene, not on this view, and the callback captures this view,
    // so the view must still exist when that screen closes.
    merge->backCallback = [this] {
        if (_onMergeClose) _onMergeClose();
    };
}

EquipInventoryViewLoader* EquipInventoryViewLoader::loader() {
    auto* loader = new (std::nothrow) EquipInventoryViewLoader();
    if (loader) loader->autorelease();
    return loader;
}

EquipInventoryViewLoader::~EquipInventoryViewLoader() = default;

engine::Node* EquipInventoryViewLoader::createNode(engine::Node*, QORReader*) {
    return EquipInventoryView::create();
}
