// The owned equipment model over a copy of the sample game database.
#include <gtest/gtest.h>

#include <string>

#include "base/DataManager.h"
#include "base/GameDefine.h"
#include "base/QXSQLiteManager.h"
#include "engine/Log.h"
#include "screens/EquipManager.h"
#include "support/ModelTest.h"

namespace {

// Pins down the owned-equipment model by writing rows into the UsrEquipData table, calling
// EquipManager, and then comparing both the table and the Equip objects it handed out. Those
// objects are snapshots: a call that changes a row updates some fields of the object passed in,
// while others keep what was read. Tests therefore set the rows first, read an item through
// owned(), and check the table separately. Coins, designs and the id counter live in DataManager.
class EquipManagerTest : public screenstest::ModelTest {
protected:
    static EquipManager* equips() { return EquipManager::getInstance(); }
    static DataManager* data() { return DataManager::getInstance(); }
    // The owned item of that row id, as the list reads it.
    static Equip* owned(int id) {
        // Static, so the list outlives the call and keeps the returned item. The next call
        // replaces the list, so a pointer from an earlier call must not be relied on after it.
        static engine::Vector<Equip*> keep;
        keep = equips()->getUsrEquipListFromDB();
        for (Equip* e : keep)
            if (e->id == id) return e;
        return nullptr;
    }
    static std::string itemRows() {
        return rows("SELECT id,equipId,level,rarity,isEquipped FROM UsrEquipData ORDER BY id");
    }
};

// A new save already holds item 1. With row 2 deleted the highest id left is 1, yet the next item
// gets 3: ids come from a running counter, not from the rows.
TEST_F(EquipManagerTest, TheFirstIdIsTwoAndDeletingNeverFreesAnId) {
    EXPECT_EQ(equips()->addEquip(201, 1, 2), 2);
    Equip* second = owned(2);
    ASSERT_NE(second, nullptr);
    equips()->onDeleteEquip(second);
    EXPECT_EQ(equips()->addEquip(301, 1, 1), 3);
    EXPECT_EQ(itemRows(), "1|101|1|1|1\n3|301|1|1|0\n");
    // Both ids are remembered as new until the inventory has shown them.
    EXPECT_TRUE(equips()->isNewEquip(2));
    EXPECT_TRUE(equips()->isNewEquip(3));
    equips()->clearNewEquipList();
    EXPECT_TRUE(equips()->getNewEquipList().empty());
}

// The counter stands at 2 and the highest stored id is 7, so the new item gets 7 + 1 = 8 and the
// counter goes on from there. The gap from 2 to 6 stays unused.
TEST_F(EquipManagerTest, ANewItemNeverTakesAnIdTheTableHolds) {
    // A counter behind the table: a restored settings file, an older save.
    setItems("(1,101,1,1,1),(7,201,3,2,0)");
    engine::LogCapture log;
    EXPECT_EQ(equips()->addEquip(301, 1, 1), 8);
    EXPECT_TRUE(log.contains("id 2 is taken"));
    EXPECT_EQ(equips()->addEquip(302, 1, 1), 9);
    EXPECT_EQ(rows("SELECT COUNT(*), COUNT(DISTINCT id) FROM UsrEquipData"), "4|4\n");
    // The counter is saved past the new ids.
    restart();
    // The saved value is the next id to hand out, one past the last item's 9.
    EXPECT_EQ(data()->getUsrEquipIdMax(), 10);
}

// Ids are not unique in the table, so a change made by id reaches both copies of row 5: one
// level-up takes each from 3 to 4.
TEST_F(EquipManagerTest, RowsSharingAnIdAreLevelledAndDeletedTogether) {
    setItems("(1,101,1,1,1),(5,201,3,2,0),(5,201,3,2,0)");
    Equip* item = owned(5);
    ASSERT_NE(item, nullptr);
    equips()->onLevelUpEquip(item);
    EXPECT_EQ(item->level, 4);
    EXPECT_EQ(itemRows(), "1|101|1|1|1\n5|201|4|2|0\n5|201|4|2|0\n");
    equips()->onDeleteEquip(item);
    EXPECT_EQ(itemRows(), "1|101|1|1|1\n");
}

// The row gives id, equipId, level, rarity and isEquipped; the game tables give the rest. Frame,
// tag and point pictures carry the rarity number and the icon the equipId, while the locked point
// has no number.
TEST_F(EquipManagerTest, AListItemCarriesItsRowItsPicturesAndTextsAndItsMaxLevel) {
    const engine::Vector<Equip*> all = equips()->getUsrEquipListFromDB();
    ASSERT_EQ(all.size(), 1u);
    const Equip* item = all.at(0);
    EXPECT_EQ(item->id, 1);
    EXPECT_EQ(item->equipId, 101);
    EXPECT_EQ(item->level, 1);
    EXPECT_EQ(item->rarity, 1);
    EXPECT_TRUE(item->isEquipped);
    EXPECT_EQ(item->weaponType, WeaponType::MainGun);
    EXPECT_EQ(item->mergeKey, 0);
    EXPECT_FALSE(item->isMergeChosen);
    EXPECT_EQ(item->sortKey, 0);
    EXPECT_EQ(item->display.img_rarityFrame, "equip_rarity_frame_1.png");
    EXPECT_EQ(item->display.img_rarityTag, "equip_rarity_tag_1.png");
    EXPECT_EQ(item->display.img_rarity_point, "equip_rarity_point_1.png");
    EXPECT_EQ(item->display.img_rarity_pointLock, "equip_rarity_point_lock.png");
    EXPECT_EQ(item->display.img_equip, "equip_icon_101.png");
    EXPECT_EQ(item->display.img_equipType, "equip_icon_mini_mg_light.png");
    EXPECT_EQ(item->display.rarityName, "COMMON");
    EXPECT_EQ(item->display.equip_name, "Vulcan");
    EXPECT_EQ(item->display.equip_info, "A fast twin cannon.");
    EXPECT_EQ(item->display.rarityInfo_2, "ATK +5%");
    EXPECT_EQ(item->display.rarityInfo_8, "Twin barrage");
    // Only maxLevel comes with a list item.
    EXPECT_EQ(item->levelInfo.maxLevel, 10);
    EXPECT_EQ(item->levelInfo.coincost, 0);
    EXPECT_TRUE(item->levelInfo.ATK_view.empty());
}

// Row 3 is marked equipped, but its equipId 999 is unknown, so it drops out of both built lists
// and leaves 501 and 102 as the equipped ones. The main gun is the equipped 102, not the 101
// stored before it; -1 means that none is equipped.
TEST_F(EquipManagerTest, ListsMigrationRowsAndTheMainGun) {
    setItems("(1,101,4,2,0),(2,501,1,3,1),(3,999,1,1,1),(4,102,2,1,1)");
    // A row the game tables do not know is in the stored rows only.
    EXPECT_EQ(equips()->getUsrEquipListFromDB().size(), 3u);
    EXPECT_EQ(equips()->getUsrEquippedListFromDB().size(), 2u);
    const engine::Vector<Equip*> stored = equips()->getUsrEquipRowsFromDB();
    ASSERT_EQ(stored.size(), 4u);
    EXPECT_EQ(stored.at(2)->equipId, 999);
    EXPECT_TRUE(stored.at(2)->isEquipped);
    EXPECT_EQ(equips()->getMainWeaponId(), 102);
    sql("UPDATE UsrEquipData SET isEquipped = 0 WHERE id = 4");
    EXPECT_EQ(equips()->getMainWeaponId(), -1);
}

// An item built from equipId and rarity alone has no row, hence id 0. Its maximum level follows
// the rarity, 40 here against 10 at rarity 1, and an unknown id or rarity gives null.
TEST_F(EquipManagerTest, ACatalogueItemIsLevelOneUnownedAndUnequipped) {
    const Equip* drone = equips()->getEquip(503, 4);
    ASSERT_NE(drone, nullptr);
    EXPECT_EQ(drone->id, 0);
    EXPECT_EQ(drone->equipId, 503);
    EXPECT_EQ(drone->rarity, 4);
    EXPECT_EQ(drone->level, 1);
    EXPECT_FALSE(drone->isEquipped);
    EXPECT_EQ(drone->weaponType, WeaponType::Drone);
    EXPECT_EQ(drone->display.rarityName, "EPIC");
    EXPECT_EQ(drone->display.img_equipType, "equip_icon_mini_drone_light.png");
    EXPECT_EQ(drone->levelInfo.maxLevel, 40);
    EXPECT_EQ(equips()->getEquip(999, 1), nullptr);
    EXPECT_EQ(equips()->getEquip(101, 9), nullptr);
}

// The count includes the item asked about and ignores isEquipped, so rows 1 and 2 make 2.
TEST_F(EquipManagerTest, CountsOwnedRowsOfOneIdLevelAndRarity) {
    setItems("(1,101,1,1,1),(2,101,1,1,0),(3,101,2,1,0),(4,101,1,2,0)");
    EXPECT_EQ(equips()->getEuipSum(owned(1)), 2);
    EXPECT_EQ(equips()->getEuipSum(owned(3)), 1);
}

// The level 7 survives, but the row comes back unequipped, so an item meant to stay in use has to
// be equipped again.
TEST_F(EquipManagerTest, RaisingTheRarityOfAnEquippedItemUnequipsItAtItsLevel) {
    setItems("(1,101,7,1,1)");
    Equip* item = owned(1);
    equips()->onRarityUpEquip(item);
    EXPECT_EQ(itemRows(), "1|101|7|2|0\n");
    EXPECT_EQ(item->rarity, 2);
    EXPECT_EQ(item->level, 7);
    EXPECT_TRUE(item->isEquipped); // the snapshot keeps what it read
    EXPECT_TRUE(equips()->isNewEquip(1));
}

// Two level-ups bring the item from 1 to 3 and a single level-down returns it to 1, not 2.
TEST_F(EquipManagerTest, EquipUnequipAndLevelDown) {
    equips()->addEquip(201, 1, 1);
    Equip* wing = owned(2);
    equips()->onEquip(wing);
    equips()->onLevelUpEquip(wing);
    equips()->onLevelUpEquip(wing);
    EXPECT_EQ(itemRows(), "1|101|1|1|1\n2|201|3|1|1\n");
    equips()->onLevelDownEquip(wing);
    equips()->onCancelEquip(wing);
    EXPECT_EQ(wing->level, 1);
    EXPECT_EQ(itemRows(), "1|101|1|1|1\n2|201|1|1|0\n");
}

// The next bonus comes from the row one rarity higher: rarity 3 gives 20 now and 30 next. Rarity 8
// has no such row and reads 0, the same as an unknown item.
TEST_F(EquipManagerTest, RarityBonusesComeFromTheirRowAndAMissingRowReadsZero) {
    struct Row {
        const char* name;
        int equipId, rarity;
        float atk, nextAtk, hp, revive, skill;
    } rowsTable[] = {
        {"common main gun", 101, 1, 0, 10, 0, 0, 0},
        {"rare main gun", 101, 3, 20, 30, 0, 0, 1013},
        {"perfect epic keeps the epic skill", 101, 5, 40, 50, 0, 0, 1014},
        {"mythic main gun has no next rarity", 101, 8, 70, 0, 0, 0, 1018},
        {"great armour", 401, 2, 0, 0, 8, 15, 4012},
        {"no such item", 999, 2, 0, 0, 0, 0, 0},
    };
    for (const Row& r : rowsTable) {
        SCOPED_TRACE(r.name);
        // getEquip gives null for 999, so that case borrows an item of 101 and overwrites its
        // equipId; the getters then look up the missing row.
        Equip* item = equips()->getEquip(r.equipId == 999 ? 101 : r.equipId, r.rarity);
        ASSERT_NE(item, nullptr);
        item->equipId = r.equipId;
        EXPECT_FLOAT_EQ(equips()->getEquipRarityATKAdd(item), r.atk);
        EXPECT_FLOAT_EQ(equips()->getEquipNxtRarityATKAdd(item), r.nextAtk);
        EXPECT_FLOAT_EQ(equips()->getEquipRarityHPAdd(item), r.hp);
        EXPECT_FLOAT_EQ(equips()->getEquipRarityReviveHp(item), r.revive);
        EXPECT_FLOAT_EQ(equips()->getEquipRaritySkill(item), r.skill);
    }
}

// Level 5 is four steps away from level 1: 100 + 200 + 300 + 400 = 1000 coins. The refund
// functions must reach the same sums from id and level, or a refund would differ from what was
// spent.
TEST_F(EquipManagerTest, CostsSoFarSumTheLevelsBelowTheItemsLevel) {
    struct Row {
        const char* name;
        int level, coins, designs;
    } rowsTable[] = {
        {"level 1 has cost nothing", 1, 0, 0},
        {"level 2", 2, 100, 1},
        {"level 5", 5, 1000, 5},
    };
    for (const Row& r : rowsTable) {
        SCOPED_TRACE(r.name);
        setItems("(1,201," + std::to_string(r.level) + ",1,0)");
        const Equip* item = owned(1);
        EXPECT_EQ(equips()->getLevelUpCoinCost(item), r.coins);
        EXPECT_EQ(equips()->getLevelUpDesignCost(item), r.designs);
        EXPECT_EQ(equips()->getWeaponRefundedCoinNum(201, r.level), r.coins);
        EXPECT_EQ(equips()->getWeaponRefundedDesignNum(201, r.level), r.designs);
    }
    EXPECT_EQ(equips()->getWeaponRefundedCoinNum(999, 5), 0); // no such level table
}

// The price is that of the step out of the current level, while the next texts come from the row
// above: for the wing gun 12 now, 14.5 next, 100 coins.
TEST_F(EquipManagerTest, TheLevelRowHasThisLevelsValuesAndTheNextLevelsTexts) {
    setItems("(1,201,1,1,0),(2,401,3,2,1)");
    const EquipLevelUpInfo wing = equips()->getEquipLevelUpInfo(owned(1));
    EXPECT_EQ(wing.maxLevel, 10);
    EXPECT_FLOAT_EQ(wing.ATK, 12);
    EXPECT_EQ(wing.ATK_view, "12");
    EXPECT_EQ(wing.nextATK, "14.5");
    EXPECT_FLOAT_EQ(wing.HP, 0);
    EXPECT_EQ(wing.HP_view, "0");
    EXPECT_EQ(wing.coincost, 100);
    EXPECT_EQ(wing.designcost, 1);
    const EquipLevelUpInfo armour = equips()->getEquipLevelUpInfo(owned(2));
    EXPECT_EQ(armour.maxLevel, 20);
    EXPECT_FLOAT_EQ(armour.HP, 140);
    EXPECT_EQ(armour.nextHP, "160");
    EXPECT_EQ(armour.coincost, 300);
}

TEST_F(EquipManagerTest, AtTheTopOfALevelTableTheRowStaysAndOnlyTheNextTextsAreEmpty) {
    // A level table without the row after its last level.
    ASSERT_TRUE(sql("DELETE FROM 装备升级_101 WHERE level = 81"));
    setItems("(1,101,80,8,1)");
    const EquipLevelUpInfo top = equips()->getEquipLevelUpInfo(owned(1));
    EXPECT_EQ(top.maxLevel, 80);
    EXPECT_FLOAT_EQ(top.ATK, 336);
    EXPECT_EQ(top.ATK_view, "336");
    EXPECT_TRUE(top.nextATK.empty());
    EXPECT_TRUE(top.nextHP.empty());
    EXPECT_EQ(top.coincost, 8000);
    EXPECT_EQ(top.designcost, 21);
    // More than the 8000 coins and 21 designs of the row, so only the limit of 80 can refuse.
    data()->setCoinNum(1000000);
    data()->setDesignNum(WeaponType::MainGun, 1000);
    EXPECT_FALSE(equips()->isEquipLevelup(owned(1)));
    // The badge question answers, it does not lose the item.
    EXPECT_EQ(equips()->getUsrEquippedListFromDB().size(), 1u);
}

// Exactly the price is enough: 300 coins and 1 design at level 3. Level 15 of 10 is refused too,
// so the test on the level has to be below the maximum, not merely different from it.
TEST_F(EquipManagerTest, LevellingUpNeedsRoomBelowMaxLevelAndTheNextStepsCoinsAndDesigns) {
    struct Row {
        const char* name;
        int level, coins, designs;
        bool can;
    } rowsTable[] = {
        {"exact coins and designs", 3, 300, 1, true},
        {"one coin short", 3, 299, 1, false},
        {"one design short", 3, 300, 0, false},
        {"at maxLevel with plenty", 10, 1000000, 1000, false},
        {"above today's maxLevel (an older save)", 15, 1000000, 1000, false},
        {"one below maxLevel", 9, 900, 3, true},
    };
    for (const Row& r : rowsTable) {
        SCOPED_TRACE(r.name);
        setItems("(1,201," + std::to_string(r.level) + ",1,1)");
        data()->setCoinNum(r.coins);
        data()->setDesignNum(WeaponType::WingGun, r.designs);
        EXPECT_EQ(equips()->isEquipLevelup(owned(1)), r.can);
        EXPECT_EQ(equips()->getIsLevelUp(), r.can);
    }
    // Only equipped items count for the badge.
    setItems("(1,201,3,1,0)");
    // The last case left 900 coins and 3 designs, more than level 3 asks; only the missing
    // equipped mark makes this false.
    EXPECT_FALSE(equips()->getIsLevelUp());
}

// Level and the equipped mark play no part: items of levels 1, 5 and 1 count together. At 4 and 6
// the kind decides, so 101 and 102 pair up, but not at 5.
TEST_F(EquipManagerTest, MergingNeedsThreeOfAnIdTwoOfAKindAtEpicAndLegendaryTwoOfAnIdElse) {
    struct Row {
        const char* name;
        const char* items;
        bool merge;
    } rowsTable[] = {
        {"three great of one id", "(1,101,1,2,1),(2,101,5,2,0),(3,101,1,2,0)", true},
        {"two great of one id", "(1,101,1,2,1),(2,101,1,2,0)", false},
        {"three great of two ids", "(1,101,1,2,1),(2,101,1,2,0),(3,102,1,2,0)", false},
        {"three of one id at two rarities", "(1,101,1,2,1),(2,101,1,2,0),(3,101,1,3,0)", false},
        {"two epic of one kind, two ids", "(1,101,1,4,1),(2,102,1,4,0)", true},
        {"two legendary of one kind", "(1,501,1,6,1),(2,503,1,6,0)", true},
        {"two epic of two kinds", "(1,101,1,4,1),(2,201,1,4,0)", false},
        {"two perfect epic of two ids", "(1,101,1,5,1),(2,102,1,5,0)", false},
        {"two perfect epic of one id", "(1,101,1,5,1),(2,101,1,5,0)", true},
        {"one item", "(1,101,1,1,1)", false},
    };
    for (const Row& r : rowsTable) {
        SCOPED_TRACE(r.name);
        setItems(r.items);
        EXPECT_EQ(equips()->getIsMerged(), r.merge);
    }
}

// Only a higher rarity beats an equipped item; a tie loses. Drones have two places: rarity 2 loses
// to 3 and 3, wins against 3 and 1, and even rarity 1 takes the free place beside a single 5.
TEST_F(EquipManagerTest, AnItemIsWorthEquippingWhenItsSlotIsFreeOrItBeatsTheEquippedOne) {
    struct Row {
        const char* name;
        const char* items; // the candidate is row 9
        bool worth;
    } rowsTable[] = {
        {"a drone no better than either of two equipped drones", "(1,501,1,3,1),(2,502,1,3,1),(9,503,1,2,0)",
         false},
        {"a drone better than one of two equipped drones", "(1,501,1,3,1),(2,502,1,1,1),(9,503,1,2,0)", true},
        {"any drone with one drone equipped", "(1,501,1,5,1),(9,503,1,1,0)", true},
        {"any drone with none equipped", "(1,101,1,5,1),(9,503,1,1,0)", true},
        {"a main gun no better than the equipped one", "(1,101,1,3,1),(9,102,1,3,0)", false},
        {"a main gun of higher rarity", "(1,101,1,3,1),(9,102,1,4,0)", true},
        {"a wing gun for an empty slot", "(1,101,1,3,1),(9,201,1,1,0)", true},
        {"an item already equipped", "(1,101,1,3,1),(9,201,1,1,1)", false},
    };
    for (const Row& r : rowsTable) {
        SCOPED_TRACE(r.name);
        setItems(r.items);
        EXPECT_EQ(equips()->getIsEquipped(owned(9)), r.worth);
        EXPECT_EQ(equips()->getIsEquipped(), r.worth);
        // True in every case, even where equipping is not worth it: this call does not weigh the
        // rarities.
        EXPECT_TRUE(equips()->isEquipCanEquipped(owned(9)));
    }
}

// Outside 1 to 8 the two name lookups differ: getRarityName gives an empty string, getRarityTxt
// falls back to COMMON, so they are not interchangeable.
TEST(EquipNames, RaritiesHaveNamesAndTheListHoldsTheNineteenIds) {
    EXPECT_EQ(getRarityName(1), "COMMON");
    EXPECT_EQ(getRarityName(5), "PERFECT EPIC");
    EXPECT_EQ(getRarityName(7), "ANCIENT LEGENDARY");
    EXPECT_EQ(getRarityName(8), "MYTHIC");
    EXPECT_EQ(getRarityName(0), "");
    EXPECT_EQ(getRarityName(9), "");
    EXPECT_EQ(getRarityTxt(9), "COMMON");
    EXPECT_EQ(getRarityTxt(-1), "COMMON");
    EXPECT_EQ(getRarityTxt(6), "LEGENDARY");
    EXPECT_EQ(getImg_EquipType(WeaponType::Armour), "equip_icon_mini_sheild_light.png");
    EXPECT_EQ(getImg_EquipType(WeaponType::None), "");
    ASSERT_EQ(equipList.size(), 19u);
    EXPECT_EQ(equipList.front(), 101);
    EXPECT_EQ(equipList.back(), 503);
}

} // namespace
