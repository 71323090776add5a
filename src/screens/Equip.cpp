/*
 * Holds the rarity names and the list of equipment ids, and builds Equip objects by copying in
 * values the caller has already read.
 */
#include "screens/Equip.h"

#include <new>

namespace {

constexpr const char* kRarityNames[] = {
    "COMMON", "GREAT", "RARE", "EPIC", "PERFECT EPIC", "LEGENDARY", "ANCIENT LEGENDARY", "MYTHIC"};
constexpr int kRarityCount = 8;

} // namespace

// Equip.h declares this list extern; without that declaration a const at namespace scope would
// stay local to this file.
const std::vector<int> equipList = {101, 102, 103, 104, 105, 106, 201, 202, 203, 204,
                                    301, 302, 303, 304, 401, 402, 501, 502, 503};

std::string getRarityName(int rarity) {
    return rarity >= 1 && rarity <= kRarityCount ? kRarityNames[rarity - 1] : "";
}

std::string getRarityTxt(int rarity) {
    return rarity >= 1 && rarity <= kRarityCount ? kRarityNames[rarity - 1] : kRarityNames[0];
}

std::string getImg_EquipType(WeaponType type) {
    return getWeaponTypeResImg(type);
}

Equip* Equip::createWithData(int id, int equipId, int level, int rarity, WeaponType weaponType,
                             const EquipDisplayInfo& display, const EquipLevelUpInfo& levelInfo) {
    auto* equip = new (std::nothrow) Equip();
    if (!equip) return nullptr;
    equip->initWithData(id, equipId, level, rarity, weaponType, display, levelInfo);
    // The caller gets no reference of its own: it must retain the item to keep it.
    equip->autorelease();
    return equip;
}

// isEquipped, mergeKey, isMergeChosen and sortKey are left alone here; whoever builds the item
// sets them afterwards.
bool Equip::initWithData(int id_, int equipId_, int level_, int rarity_, WeaponType weaponType_,
                         const EquipDisplayInfo& display_, const EquipLevelUpInfo& levelInfo_) {
    id = id_;
    equipId = equipId_;
    level = level_;
    rarity = rarity_;
    weaponType = weaponType_;
    display = display_;
    levelInfo = levelInfo_;
    return true;
}
