#pragma once
// The equipment page's scroll: the slots above the inventory in one vertical content. It opens
// the detail popup of a tapped item and carries out equipping and unequipping: the slot
// change, the write through EquipManager, the sounds, the analytics and the grid kept in step.
// A drone that waits for the player to pick its slot is written equipped only once the slot is
// picked, so the database never holds more than two equipped drones.

#include "engine/ScrollView.h"
#include "screens/Equip.h"

class EquipInventoryView;
class EquippedView;

class EquipScrollView : public engine::ScrollView {
public:
    static EquipScrollView* create(engine::Node* container);
    bool initView(engine::Node* container);

    void onEnter() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;

    void initMap();
    void updateMapPos();
    void updateView();
    void addTech();
    void onClick(Equip* item);
    void onEquip(Equip* item);
    void onCancelEquip(Equip* item);

    EquipInventoryView* getInventory() const { return _inventory; }
    EquippedView* getEquipped() const { return _equipped; }

private:
    // The write and the reports of an item now in its slot.
    void writeEquip(Equip* item);

    EquipInventoryView* _inventory = nullptr; // children of the container
    EquippedView* _equipped = nullptr;
    bool _mapBuilt = false;
};
