#pragma once
// One owned equipment item (a row of the player table "UsrEquipData") with what the game tables
// say of it, and the records and names that go with it: the rarity scale, the pictures and
// texts of an item, its level row, and the list of every equipment id. An Equip is a snapshot:
// changing it changes nothing in the database (EquipManager writes the rows).

#include <string>
#include <vector>

#include "base/GameDefine.h"
#include "engine/Ref.h"

// Rarity of an item.
enum class EQUIPRARITY : int {
    COMMON = 1,
    GREAT = 2,
    RARE = 3,
    EPIC = 4,
    PERFECT_EPIC = 5,
    LEGENDARY = 6,
    ANCIENT_LEGENDARY = 7,
    MYTHIC = 8,
};

// "COMMON" ... "MYTHIC" for rarities 1 to 8; for any other number getRarityName gives an empty
// text and getRarityTxt "COMMON".
std::string getRarityName(int rarity);
std::string getRarityTxt(int rarity);
// The small light picture of a weapon kind; empty for any other kind.
std::string getImg_EquipType(WeaponType type);

// Every equipment id, in order: 1xx main guns, 2xx wing guns, 3xx missiles, 4xx armour, 5xx
// drones.
extern const std::vector<int> equipList;

// Pictures and texts of an item, from 品级表 (by rarity) and 武器表.
struct EquipDisplayInfo {
    std::string img_rarityFrame;
    std::string img_rarityTag;
    std::string img_rarity_point;
    std::string img_rarity_pointLock;
    std::string img_equip;
    std::string img_equipType; // getImg_EquipType of the item's kind
    std::string rarityName;
    std::string equip_name;
    std::string equip_info;
    std::string rarityInfo_2; // the bonus texts of rarities 2, 3, 4, 6 and 8
    std::string rarityInfo_3;
    std::string rarityInfo_4;
    std::string rarityInfo_6;
    std::string rarityInfo_8;
};

// An item's level row (装备升级_<id>) and its rarity's highest level.
struct EquipLevelUpInfo {
    int maxLevel = 0;
    std::string ATK_view; // texts shown for this level's ATK and the next level's
    std::string nextATK;
    float ATK = 0;
    std::string HP_view;
    std::string nextHP;
    float HP = 0;
    int coincost = 0; // coins and designs of the item's kind for the step to the next level
    int designcost = 0;
};

class Equip : public engine::Ref {
public:
    // Autoreleased; null only when there is no memory.
    static Equip* createWithData(int id, int equipId, int level, int rarity, WeaponType weaponType,
                                 const EquipDisplayInfo& display, const EquipLevelUpInfo& levelInfo);
    bool initWithData(int id, int equipId, int level, int rarity, WeaponType weaponType,
                      const EquipDisplayInfo& display, const EquipLevelUpInfo& levelInfo);

    int mergeKey = 0;           // grouping key of the merge-all operation
    bool isMergeChosen = false; // chosen on the merge screen
    bool isEquipped = false;    // as the row said when the item was read
    int sortKey = 0;            // written by the inventory's sorts
    int id = 0;                 // row id; 0 for an item that is not owned
    int equipId = 0;            // 武器表 id
    int rarity = 1;             // EQUIPRARITY
    int level = 1;
    WeaponType weaponType = WeaponType::None;
    EquipDisplayInfo display;
    // An item read from a list carries only maxLevel here; EquipManager::getEquipLevelUpInfo
    // gives the whole row.
    EquipLevelUpInfo levelInfo;

private:
    Equip() = default;
};
