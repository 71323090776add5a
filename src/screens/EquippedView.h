#pragma once
// The six slots of the plane ("euip_equipped") with its total ATK and HP. A slot takes the
// items of its kind; a drone goes to the first free drone slot, and with both full the view
// waits in drone-select mode for the player to tap the slot it replaces.

#include <functional>

#include "scene/RefPtr.h"
#include "screens/Equip.h"
#include "ui/WqCoreLayer.h"

class EquipLayer;

class EquippedView : public WqCoreLayer {
public:
    enum Slot { kMG, kWG, kMissile, kArmor, kDrone1, kDrone2, kSlotCount };
    // A replacing item comes into the slot this long after the old one leaves it.
    static constexpr float kReplaceDelay = 0.7f;

    static EquippedView* create();
    ~EquippedView() override;

    QORControlHandler onResolveQORCCControlSelector(engine::Ref* target, const char* selectorName) override;
    void onNodeLoaded(engine::Node* node, NodeLoader* nodeLoader) override;
    void onEnter() override;
    void onExit() override;

    // The item of the MG, WG, Missile or Armor slot; null for drones or an empty slot.
    Equip* getEquip(WeaponType type) const;

    void onClickMG();
    void onClickWG();
    void onClickMissile();
    void onClickArmor();
    void onClickDrone1();
    void onClickDrone2();

    void onDefaultEquip(Equip* item);
    void onEquip(Equip* item);
    // Seconds until the slot holding the item is empty; 0 when none holds it.
    float onCancelEquip(Equip* item);
    void updateView();
    void resetView();
    void updateAtkAndHpInfo();

    // The slot an item of that kind goes to, given which drone slots hold an item; kSlotCount
    // for drone-select mode.
    static Slot slotFor(WeaponType type, bool drone1Full, bool drone2Full);

    bool isDroneSelect() const { return _droneSelect; }
    Equip* getPendingDrone() const { return _pendingDrone.get(); }
    EquipLayer* getSlot(Slot slot) const { return _slots[slot]; }
    // What the labels show.
    int getAtk() const { return _atk; }
    int getHp() const { return _hp; }

    std::function<void(Equip*)> _onReplace;
    std::function<void(Equip*)> _onClickEquip;
    // The pending drone has been given the slot the player picked.
    std::function<void(Equip*)> _onDroneChosen;

private:
    void equipWith(Equip* item, const char* timeline);
    void putInto(Slot slot, Equip* item, const char* timeline);
    void clickSlot(Slot slot);
    void chooseDroneSlot(Slot slot);

    bool _droneSelect = false;
    lumivex::RefPtr<Equip> _pendingDrone;
    EquipLayer* _slots[kSlotCount] = {}; // members of this layer
    int _atk = 0;
    int _hp = 0;
};

class EquippedViewLoader : public LayerLoader {
public:
    static EquippedViewLoader* loader();
    ~EquippedViewLoader() override;

protected:
    engine::Node* createNode(engine::Node* parent, QORReader* reader) override;
};
