#pragma once
// The grid of owned items that are not equipped, then the grid of designs held ("euip_inventory"),
// sorted by rarity, level or part with the sort button, with the new-item and worth-equipping
// badges, and the merge button that opens the merge screen. The grid is rebuilt from the
// database on every refresh.

#include <functional>
#include <vector>

#include "engine/Math.h"
#include "engine/Vector.h"
#include "screens/DesignLayer.h"
#include "screens/Equip.h"
#include "ui/WqCoreLayer.h"

class EquipLayer;

// The kinds with designs held, kinds 1 to 5 in order.
std::vector<DesignData> getDesignList();
// Height of a grid of n cells, five to a row of 120.
int getHeight(int n);
// Position of cell i: five to a row, rows going down.
engine::Vec2 getCellPos(int i);
// Height of a grid of n cells, at least 35 % of the visible height.
float getHeight1(int n);

class EquipInventoryView : public WqCoreLayer {
public:
    static constexpr int kSortRarity = 0;
    static constexpr int kSortLevel = 1;
    static constexpr int kSortPart = 2;

    static EquipInventoryView* create();

    QORControlHandler onResolveQORCCControlSelector(engine::Ref* target, const char* selectorName) override;
    void onNodeLoaded(engine::Node* node, NodeLoader* nodeLoader) override;
    void onEnter() override;

    void updateView();
    void updateView_equip();
    engine::Vector<Equip*> getEquipmentList();
    void onSort_Rarity();
    void onSort_Part();
    void onSort_Level();
    void bubbleSort();
    void updateLayerFromList();
    void addEquipCell(EquipLayer* cell, int i);
    void addDesignCell(DesignLayer* cell, int i);
    void resetDesignList();
    void updateEquipLayer();
    void onSort();

    void onMerge(engine::Ref* sender, int controlEvent);
    void onSort(engine::Ref* sender, int controlEvent);

    static int rarityKey(const Equip* item);
    static int partKey(const Equip* item);
    static int levelKey(const Equip* item);

    int getSortType() const { return _sortType; }
    const engine::Vector<Equip*>& getShownList() const { return _shown; }
    const engine::Vector<Equip*>& getEquippedList() const { return _equipped; }
    const std::vector<DesignData>& getDesigns() const { return _designs; }
    const engine::Vector<EquipLayer*>& getEquipCells() const { return _equipCells; }
    const engine::Vector<DesignLayer*>& getDesignCells() const { return _designCells; }

    std::function<void()> _onMergeClose;
    std::function<void(Equip*)> _onClickEquip;

private:
    void sortBy(int (*key)(const Equip*));
    void setSortTitle(const char* title);

    int _sortType = kSortRarity;
    engine::Vector<Equip*> _shown;
    std::vector<DesignData> _designs;
    engine::Vector<EquipLayer*> _equipCells;
    engine::Vector<DesignLayer*> _designCells;
    engine::Vector<Equip*> _equipped;
    engine::Node* _cellList = nullptr; // members of this layer
    engine::Node* _designList = nullptr;
};

class EquipInventoryViewLoader : public LayerLoader {
public:
    static EquipInventoryViewLoader* loader();
    ~EquipInventoryViewLoader() override;

protected:
    engine::Node* createNode(engine::Node* parent, QORReader* reader) override;
};
