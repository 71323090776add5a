#pragma once
// Which item a shop crate gives. Blue and purple crates give one item an opening, the huge
// crate ten drawn one after another; each draw is a rarity from its crate's picker (with the
// guaranteed better rarity after a run of poorer ones), scripted items for the first openings,
// and periodic rules that steer the id towards items the player lacks, copies of owned ones, a
// rotating kind for epics or the least-owned ids. The state is the save data's counters; the
// draws come from the engine's shared random generator; a draw only decides and counts (the
// crate screens add the item).

#include <vector>

#include "engine/Ref.h"
#include "screens/EquipData.h"

class ShopLootRandomManager : public engine::Ref {
public:
    // An owned item as the rules see it.
    struct Owned {
        int equipId = 0;
        int rarity = 0;
    };

    // Created on the first call, never freed.
    static ShopLootRandomManager* getInstance();

    EquipData getBlueLootOpen();
    // byKey: opened with a purple key (the screen has counted it in "purpleKeyOpenNum").
    EquipData getPurpleLootOpen(bool byKey);
    EquipData getHuge1LootOpen();

    // The draws over a given owned list (the ones above read it from the player's items).
    static EquipData getBlueLootOpen(const std::vector<Owned>& owned);
    static EquipData getPurpleLootOpen(bool byKey, const std::vector<Owned>& owned);
    static EquipData getHuge1LootOpen(const std::vector<Owned>& owned);

    // --- the rules ---------------------------------------------------------------------------
    static int getEquipRarity_p(int rarity);
    static int getBlueRarityId();
    static int getPurpleRarityId();
    static int getHugeRarityId();
    // Uniform from the ids of equipList no owned item has; -1 when all are owned.
    static int getEquipId_option6(const std::vector<Owned>& owned);
    // A uniform owned item; id -1 and rarity 0 when nothing is owned.
    static EquipData getEquipId_option7(const std::vector<Owned>& owned);
    // Uniform from the kind "epicOpenNum" names (mod 5: armour, main gun, wing gun, missile,
    // drone).
    static int getEquipId_option8();
    // Uniform from the ids owned at most as heavily (rarity weights summed) as 101; -1 for none.
    static int getEquipId_option9(const std::vector<Owned>& owned);

    static int getRandomMainGunEquip();
    static int getRandomWingGunEquip();
    static int getRandomArmorEquip();
    static int getRandomDroneEquip();
    static int getRandomMissileEquip();
    static int getRandomEquip();

private:
    ShopLootRandomManager() = default;
    // The rules after the rarity and the scripted openings; n is the crate's count before this
    // draw.
    static EquipData sharedTail(int n, EquipData result, bool epicRule, const std::vector<Owned>& owned);
    static std::vector<Owned> ownedNow();
};
