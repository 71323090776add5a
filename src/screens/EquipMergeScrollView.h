#pragma once
// The merge screen's grid: every owned item below rarity 8, five to a row, with the merge
// badges, the picks and the locks of the items that cannot join the first pick. It also runs
// the merge of every low-rarity group at once.

#include <functional>
#include <map>
#include <vector>

#include "engine/ScrollView.h"
#include "engine/Vector.h"
#include "screens/Equip.h"

class EquipLayer;

class EquipMergeScrollView : public engine::ScrollView {
public:
    static constexpr int kSortRarity = 0;
    static constexpr int kSortLevel = 1;
    static constexpr int kSortPart = 2;

    static EquipMergeScrollView* create(engine::Node* container);
    bool initView(engine::Node* container);

    void onEnter() override;

    // --- the merge rule ---------------------------------------------------------------------
    // Rarity 4 and 6 merge by kind, every other rarity by equipment id; both need one rarity.
    static bool isPartner(const Equip* item, const Equip* other);
    // Items one merge takes: three at rarities 1 to 3, two above.
    static int mergeCount(int rarity);

    // Every owned item but those of rarity 8, in database order.
    engine::Vector<Equip*> getEquipmentList();
    void updateView();
    void updateLayerFromList();
    void addEquipCell(EquipLayer* cell, int i);
    engine::Vec2 getCellPos(int i) const;
    void onClick(Equip* item);
    // The items on screen hold enough partners of the item (itself counted).
    bool isEquipCanMerge(const Equip* item) const;
    // Some item of rarity 3 or less can merge.
    bool canMergeAll() const;

    void onSort_Rarity();
    void onSort_Level();
    void onSort_Part();
    // The sort of a mode (0 rarity, 1 level, 2 part; another number sorts by rarity).
    void sortBy(int mode);
    // Highest sortKey first; equal keys keep their order.
    void bubbleSort();
    void updateEquipLayerState();

    // Merge all: the groups of rarity 1 to 3, three at a time, as one economy step.
    void onMergeAll();

    int getSortMode() const { return _sortMode; }
    const std::vector<EquipLayer*>& getCells() const { return _cells; }
    const engine::Vector<Equip*>& getItems() const { return _items; }

    std::function<void(Equip*)> clickCallback = [](Equip*) {};

private:
    // One triple of merge all: the highest level stays (earliest on ties), the others go.
    void onMerge(Equip* a, Equip* b, Equip* c);
    void onHandleMergeAll();

    int _sortMode = kSortRarity;
    std::vector<EquipLayer*> _cells; // children of the container
    engine::Vector<Equip*> _items;
    engine::Vector<Equip*> _kept;
    engine::Vector<Equip*> _consumed;
};
