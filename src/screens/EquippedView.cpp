/*
 * Shows the equipped items in their slots and adds up the attack and health they give. An item
 * enters through equipWith, which asks slotFor for a place and hands it to putInto; that refreshes
 * the cells and then the totals. When both drone slots are taken, _pendingDrone and _droneSelect
 * hold the choice open until chooseDroneSlot settles it or onExit drops it. Storing the result is
 * left to the owner's callbacks, which must be set for taps and drone choices to have an effect.
 */
#include "screens/EquippedView.h"

#include <cstdlib>
#include <string>

#include "numbertext/NumberText.h"
#include "screens/EquipLayer.h"
#include "screens/EquipManager.h"
#include "screens/TalentManager.h"

namespace {

struct SlotInfo {
    const char* member;
    const char* emptyCell;
    const char* emptyPicture;
    TalentType talent;
};

// The rows must keep the order of Slot: the row index is cast to a Slot in onNodeLoaded and picks
// the talent in updateAtkAndHpInfo.
const SlotInfo kSlotInfo[EquippedView::kSlotCount] = {
    {"ccb_mainGun", "layer1", "equip_icon_mini_mg_dark.png", TalentType::MainGunATK},
    {"ccb_wingGun", "layer2", "equip_icon_mini_wg_dark.png", TalentType::WingGunATK},
    {"ccb_rocket", "layer3", "equip_icon_mini_rocket_dark.png", TalentType::MissileATK},
    {"ccb_shiled", "layer4", "equip_icon_mini_sheild_dark.png", TalentType::None},
    {"ccb_drone1", "layer5", "equip_icon_mini_drone_dark.png", TalentType::DroneATK},
    {"ccb_drone2", "layer6", "equip_icon_mini_drone_dark.png", TalentType::DroneATK},
};

constexpr float kArmourBaseHp = 200;

// The leading real of a shown value; 0 when it holds none.
float readReal(const std::string& text) {
    return numbertext::leadingFloating<float>(text);
}

} // namespace

EquippedView* EquippedView::create() {
    return engine::createWithInit<EquippedView>();
}

EquippedView::~EquippedView() = default;

// No control selectors are resolved here; slot taps arrive through the clickEquip callbacks set in
// onNodeLoaded.
QORControlHandler EquippedView::onResolveQORCCControlSelector(engine::Ref*, const char*) {
    return nullptr;
}

void EquippedView::onNodeLoaded(engine::Node* node, NodeLoader* nodeLoader) {
    WqCoreLayer::onNodeLoaded(node, nodeLoader);
    for (int i = 0; i < kSlotCount; ++i) {
        _slots[i] = dynamic_cast<EquipLayer*>(getWqCoreLayer(kSlotInfo[i].member));
        if (!_slots[i]) continue;
        if (engine::Node* touch = _slots[i]->getNode("btn_touch")) touch->setScale(1.3f);
        const auto slot = static_cast<Slot>(i);
        // Captures the slot, not an item, so a tap acts on whatever the slot holds at that moment.
        _slots[i]->clickEquip = [this, slot](Equip*) { clickSlot(slot); };
    }
}

void EquippedView::onEnter() {
    WqCoreLayer::onEnter();
    for (const SlotInfo& info : kSlotInfo)
        if (auto* cell = dynamic_cast<EquipLayer*>(getWqCoreLayer(info.emptyCell)))
            cell->setDeafult(info.emptyPicture);
    updateAtkAndHpInfo();
}

void EquippedView::onExit() {
    // The drone waiting for a slot was never written equipped: leaving drops the choice.
    if (_droneSelect) {
        _droneSelect = false;
        _pendingDrone = nullptr;
        playAnimation("default");
    }
    WqCoreLayer::onExit();
}

// A drone falls to the default and gives null, since its kind has two slots and no single item to
// replace.
Equip* EquippedView::getEquip(WeaponType type) const {
    Slot slot;
    switch (type) {
    case WeaponType::MainGun:
        slot = kMG;
        break;
    case WeaponType::WingGun:
        slot = kWG;
        break;
    case WeaponType::Missile:
        slot = kMissile;
        break;
    case WeaponType::Armour:
        slot = kArmor;
        break;
    default:
        return nullptr;
    }
    return _slots[slot] ? _slots[slot]->getEquip() : nullptr;
}

// During a drone choice a tap on a drone slot settles it, even if that slot is empty. Otherwise an
// empty slot ignores the tap.
void EquippedView::clickSlot(Slot slot) {
    if (slot == kDrone1 || slot == kDrone2) {
        if (_droneSelect) {
            chooseDroneSlot(slot);
            return;
        }
    }
    Equip* item = _slots[slot] ? _slots[slot]->getEquip() : nullptr;
    if (item && _onClickEquip) _onClickEquip(item);
}

void EquippedView::onClickMG() {
    clickSlot(kMG);
}

void EquippedView::onClickWG() {
    clickSlot(kWG);
}

void EquippedView::onClickMissile() {
    clickSlot(kMissile);
}

void EquippedView::onClickArmor() {
    clickSlot(kArmor);
}

void EquippedView::onClickDrone1() {
    clickSlot(kDrone1);
}

void EquippedView::onClickDrone2() {
    clickSlot(kDrone2);
}

// The choice is closed before the callbacks run, so they see no pending drone; the local reference
// keeps it alive until the delayed putInto. _onReplace goes before _onDroneChosen so that the old
// drone is released before the new one is stored.
void EquippedView::chooseDroneSlot(Slot slot) {
    lumivex::RefPtr<Equip> drone = _pendingDrone;
    _pendingDrone = nullptr;
    _droneSelect = false;
    if (Equip* old = _slots[slot] ? _slots[slot]->getEquip() : nullptr)
        if (_onReplace) _onReplace(old);
    if (drone && _onDroneChosen) _onDroneChosen(drone.get());
    scheduleOnce(
        [this, slot, drone](float) {
            if (drone) putInto(slot, drone.get(), "equip");
        },
        kReplaceDelay, "delayDroneSelect");
    playAnimation("default");
}

// kSlotCount means no room and can come back for a drone alone: with the first slot full and the
// second free the answer is kDrone2. Other kinds get their slot even when it is occupied.
EquippedView::Slot EquippedView::slotFor(WeaponType type, bool drone1Full, bool drone2Full) {
    switch (type) {
    case WeaponType::WingGun:
        return kWG;
    case WeaponType::Missile:
        return kMissile;
    case WeaponType::Armour:
        return kArmor;
    case WeaponType::Drone:
        if (!drone1Full) return kDrone1;
        if (!drone2Full) return kDrone2;
        return kSlotCount;
    default:
        return kMG;
    }
}

void EquippedView::putInto(Slot slot, Equip* item, const char* timeline) {
    EquipLayer* cell = _slots[slot];
    if (!cell) return;
    cell->setVisible(true);
    cell->setEquip(item);
    cell->playAnimation(timeline);
    updateView();
}

void EquippedView::onDefaultEquip(Equip* item) {
    equipWith(item, "default");
}

void EquippedView::onEquip(Equip* item) {
    equipWith(item, "equip");
}

// Into its kind's slot with the timeline; a drone with both drone slots taken waits for the
// player to pick one.
void EquippedView::equipWith(Equip* item, const char* timeline) {
    if (!item) return;
    auto full = [this](Slot slot) { return _slots[slot] && _slots[slot]->getEquip(); };
    const Slot slot = slotFor(item->weaponType, full(kDrone1), full(kDrone2));
    if (slot == kSlotCount) {
        playAnimation("drone_select");
        _pendingDrone = item;
        _droneSelect = true;
        return;
    }
    putInto(slot, item, timeline);
}

// Matches by id, so a different object for the same item is found too. The returned timeline
// length tells the caller how long to wait.
float EquippedView::onCancelEquip(Equip* item) {
    if (!item) return 0;
    for (Slot slot : {kMG, kWG, kMissile, kDrone1, kDrone2, kArmor}) {
        EquipLayer* cell = _slots[slot];
        Equip* shown = cell ? cell->getEquip() : nullptr;
        if (!shown || shown->id != item->id) continue;
        const float duration = cell->playAnimation("unequip");
        // Holding the reference also keeps the pointer comparison below sound, as the address
        // cannot be reused by another item meanwhile.
        lumivex::RefPtr<Equip> leaving = shown;
        // Scheduled on the slot, so that two slots emptied together both empty; an item put
        // into the slot meanwhile stays.
        cell->scheduleOnce(
            [this, cell, leaving](float) {
                if (cell->getEquip() != leaving.get()) return;
                cell->setVisible(false);
                cell->setEquip(nullptr);
                updateAtkAndHpInfo();
            },
            duration, "delayUnEquip");
        return duration;
    }
    return 0;
}

void EquippedView::updateView() {
    EquipManager* manager = EquipManager::getInstance();
    for (EquipLayer* cell : _slots) {
        if (!cell || !cell->getEquip()) continue;
        cell->resetShow();
        if (manager->isEquipLevelup(cell->getEquip())) cell->show_equip_levelUp();
    }
    updateAtkAndHpInfo();
}

void EquippedView::resetView() {
    for (EquipLayer* cell : _slots) {
        if (!cell) continue;
        cell->setVisible(false);
        cell->setEquip(nullptr);
    }
    updateAtkAndHpInfo();
}

// Both percentages apply to the plain attack and do not compound: attack 100 with rarity 10 and
// talent 20 gives 100 + 10 + 20 = 130. Armour worth 50 makes 200 + 50 = 250 health; a rarity bonus
// of 10 adds 25, and a MaxHP talent of 30 brings 305. With empty slots the attack is 0 and health
// is 200 plus the talent.
void EquippedView::updateAtkAndHpInfo() {
    EquipManager* manager = EquipManager::getInstance();
    TalentManager* talents = TalentManager::getInstance();
    float base = 0;
    float rarityPart = 0;
    float talentPart = 0;
    float hpBonus = 0;
    float armourHp = kArmourBaseHp;
    for (int i = 0; i < kSlotCount; ++i) {
        Equip* item = _slots[i] ? _slots[i]->getEquip() : nullptr;
        if (!item) continue;
        const EquipLevelUpInfo info = manager->getEquipLevelUpInfo(item);
        const float a = manager->getEquipRarityATKAdd(item);
        const float h = manager->getEquipRarityHPAdd(item);
        const float atk = readReal(info.ATK_view);
        base += atk;
        rarityPart += atk * a / 100;
        hpBonus += h;
        if (i == kArmor) {
            armourHp = kArmourBaseHp + readReal(info.HP_view);
        } else {
            const auto t = static_cast<float>(talents->getUsrTalentValueFromDB(kSlotInfo[i].talent));
            talentPart += atk * t / 100;
        }
    }
    const float atkShown = base + rarityPart + talentPart;
    // Worked out after the loop because health bonuses from the other slots also count against the
    // armour's health.
    const float hpShown = armourHp + hpBonus * armourHp / 100 +
                          static_cast<float>(talents->getUsrTalentValueFromDB(TalentType::MaxHP));
    // The cast drops the fraction, so 130.9 is shown as 130.
    _atk = static_cast<int>(atkShown);
    _hp = static_cast<int>(hpShown);
    setWqLableStr("label_atk", std::to_string(_atk));
    setWqLableStr("label_hp", std::to_string(_hp));
}

EquippedViewLoader* EquippedViewLoader::loader() {
    auto* loader = new (std::nothrow) EquippedViewLoader();
    if (loader) loader->autorelease();
    return loader;
}

EquippedViewLoader::~EquippedViewLoader() = default;

engine::Node* EquippedViewLoader::createNode(engine::Node*, QORReader*) {
    return EquippedView::create();
}
