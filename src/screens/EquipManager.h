#pragma once
// The player's owned equipment: the player table "UsrEquipData" of the game database with the
// game tables that give an item its pictures, texts, level rows, costs and rarity bonuses.
// Every read builds new items from the rows (a returned list holds its items); the only state
// kept is the new-item list: the ids of items added or raised in rarity since the inventory
// last showed its badges (in memory only).
//
// Changes run their statements at once; inside an EconomyStep they belong to its transaction.

#include <vector>

#include "engine/Ref.h"
#include "engine/Vector.h"
#include "screens/Equip.h"

class EquipManager : public engine::Ref {
public:
    // Created on the first call, never freed.
    static EquipManager* getInstance();

    // --- reading the inventory ------------------------------------------------------------
    // Every owned item whose equipment id and rarity the game tables know, in the order the
    // database returns the rows.
    engine::Vector<Equip*> getUsrEquipListFromDB();
    // The same, equipped items only.
    engine::Vector<Equip*> getUsrEquippedListFromDB();
    // Every row as it is stored (id, equipId, level, rarity, isEquipped), whatever the game
    // tables hold: what a migration copies.
    engine::Vector<Equip*> getUsrEquipRowsFromDB();
    // An item nobody owns, for display (offers, crate results): level 1, not equipped, row id
    // 0, autoreleased; null when the tables do not know the id or the rarity.
    Equip* getEquip(int equipId, int rarity);
    // The equipment id of the equipped main gun; -1 when none is equipped.
    int getMainWeaponId();
    // Owned rows with the item's equipId, level and rarity.
    int getEuipSum(const Equip* item);

    // --- changing the inventory -----------------------------------------------------------
    // Adds a row, not equipped, under a new id (never one the table holds), remembers it as
    // new and returns the id.
    int addEquip(int equipId, int level, int rarity);
    void onEquip(const Equip* item);
    void onCancelEquip(const Equip* item);
    void onDeleteEquip(const Equip* item);
    void updateEquipLevel(int id, int level);
    // Also unequips the row.
    void updateEquipLevelAndRarity(int id, int level, int rarity);
    // The item's level + 1, in the row and in the item.
    void onLevelUpEquip(Equip* item);
    // Back to level 1, in the row and in the item.
    void onLevelDownEquip(Equip* item);
    // Rarity + 1 at the same level; the row is unequipped (the item's isEquipped is left as it
    // was) and the id remembered as new.
    void onRarityUpEquip(Equip* item);

    // --- game-data lookups (0, or an empty row, when the tables hold no row) ----------------
    float getEquipRarityATKAdd(const Equip* item); // percent
    float getEquipNxtRarityATKAdd(const Equip* item);
    float getEquipRarityHPAdd(const Equip* item);    // percent
    float getEquipRarityReviveHp(const Equip* item); // percent of HP restored on revival
    float getEquipRaritySkill(const Equip* item);    // a skill id; 0 for none
    // Coins and designs spent on the item's levels so far.
    int getLevelUpCoinCost(const Equip* item);
    int getLevelUpDesignCost(const Equip* item);
    // What a level-down of an item of that id and level gives back.
    int getWeaponRefundedCoinNum(int equipId, int level);
    int getWeaponRefundedDesignNum(int equipId, int level);
    // The row of the item's level with its rarity's maxLevel; at the top of the level table
    // the next texts are empty and the rest is still there.
    EquipLevelUpInfo getEquipLevelUpInfo(const Equip* item);

    // --- questions --------------------------------------------------------------------------
    // Below its rarity's maxLevel, with the coins and designs of the next step in hand.
    bool isEquipLevelup(const Equip* item);
    // Some equipped item can level up.
    bool getIsLevelUp();
    // Some owned item has enough partners to merge: three of one id at rarities 1 to 3, two of
    // one kind at rarities 4 and 6, two of one id at the others.
    bool getIsMerged();
    // Worth equipping: not equipped, and its slot is empty, or it beats the rarity of an
    // equipped item of its kind, or it is a drone and a drone slot is free.
    bool getIsEquipped(const Equip* item);
    // Some owned item that is not equipped is worth equipping.
    bool getIsEquipped();
    bool isEquipCanEquipped(const Equip* item) const;

    // --- the new-item list ------------------------------------------------------------------
    const std::vector<int>& getNewEquipList() const { return _newEquipList; }
    bool isNewEquip(int id) const;
    void clearNewEquipList() { _newEquipList.clear(); }

private:
    EquipManager() = default;
    engine::Vector<Equip*> readList(const char* sql);

    std::vector<int> _newEquipList;
};
