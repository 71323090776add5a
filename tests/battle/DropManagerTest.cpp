// The crate table: which stage levels award a crate on their first clear, and of which kind;
// the drop tables by main gun, the kill drops, coins and their landing points.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "base/DataManager.h"
#include "battle/DropManager.h"
#include "engine/Log.h"
#include "engine/UserDefault.h"
#include "support/DropTest.h"
#include "support/ResourceRootTest.h"

namespace {

// The crate table lives in the shared DropManager, so this fixture both starts from freshly read
// saved values and leaves an empty table behind.
class DropManagerCrates : public apptest::ResourceRootTest {
protected:
    void SetUp() override {
        ResourceRootTest::SetUp();
        // Read again once the base fixture stands, so that a test does not start from saved values
        // an earlier one left in memory.
        engine::UserDefault::getInstance()->reload();
    }
    void TearDown() override {
        // Loading an empty object replaces the table. It has to happen before the base TearDown,
        // while the file can still be written to the test's resource root.
        put("LootGain_v3g2.json", "{}");
        DropManager::getInstance()->loadLootJson("LootGain_v3g2.json");
        ResourceRootTest::TearDown();
    }
};

TEST_F(DropManagerCrates, ALevelAwardsItsCrateUntilItsFirstClearAndKeepsItsKind) {
    // Keys are read as numbers, so "024" becomes level 24. The key that is not a number is logged
    // and skipped without spoiling the entries around it.
    put("LootGain_v3g2.json",
        R"({"8": {"loot_type": 0}, "16": {"loot_type": 1}, "024": {"loot_type": 2}, "key": {"loot_type": 1}})");
    engine::LogCapture log;
    DropManager* drops = DropManager::getInstance();
    drops->loadLootJson("LootGain_v3g2.json");
    EXPECT_TRUE(log.contains("crate key \"key\" is not a level"));

    // The last three levels have no entry: they award nothing, and their kind is -1, which cannot
    // be confused with the valid kind 0.
    struct Row {
        int level;
        bool loot;
        int type;
    } rows[] = {{8, true, 0}, {16, true, 1}, {24, true, 2}, {7, false, -1}, {0, false, -1}, {32, false, -1}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.level);
        EXPECT_EQ(drops->isLootLevel(r.level), r.loot);
        EXPECT_EQ(drops->getLootType(r.level), r.type);
    }
    // One clear takes the crate away from level 8 alone; level 16 keeps its own.
    DataManager::getInstance()->addLevelPass(8);
    EXPECT_FALSE(drops->isLootLevel(8));
    EXPECT_EQ(drops->getLootType(8), 0) << "the kind stays for the result screens";
    EXPECT_TRUE(drops->isLootLevel(16));
}

TEST_F(DropManagerCrates, AMissingOrBrokenTableAwardsNothing) {
    DropManager* drops = DropManager::getInstance();
    // A good table is loaded first, so that the checks below show a failed load emptying the table
    // and not just leaving an empty one as it was.
    put("LootGain_v3g2.json", R"({"8": {"loot_type": 0}})");
    drops->loadLootJson("LootGain_v3g2.json");
    ASSERT_TRUE(drops->isLootLevel(8));
    // The first text breaks off in the middle; the second is valid JSON, but an array where an
    // object keyed by level is needed.
    for (const char* bytes : {"{\"8\": ", "[1, 2]"}) {
        SCOPED_TRACE(bytes);
        put("LootGain_v3g2.json", bytes);
        drops->loadLootJson("LootGain_v3g2.json");
        EXPECT_FALSE(drops->isLootLevel(8));
        EXPECT_EQ(drops->getLootType(8), -1);
    }
}

TEST_F(DropManagerCrates, ALevelClearedOnceIsACrateLevelOnlyForTheAfterForm) {
    put("LootGain_v3g2.json", R"({"8": {"loot_type": 2}})");
    DropManager* drops = DropManager::getInstance();
    drops->loadLootJson("LootGain_v3g2.json");
    // The two forms split on the number of clears. With none, only isLootLevel is true; after one,
    // only isLootLevelAfter; after two, neither. The result screens can thus still show the crate
    // just won, and a replay does not show it again.
    EXPECT_TRUE(drops->isLootLevel(8));
    EXPECT_FALSE(drops->isLootLevelAfter(8));
    DataManager::getInstance()->addLevelPass(8);
    EXPECT_FALSE(drops->isLootLevel(8));
    EXPECT_TRUE(drops->isLootLevelAfter(8));
    DataManager::getInstance()->addLevelPass(8);
    EXPECT_FALSE(drops->isLootLevelAfter(8));
    EXPECT_EQ(drops->getLootType(8), 2);
    // Level 9 has no entry, so the after form is false for it whatever its clears.
    EXPECT_FALSE(drops->isLootLevelAfter(9));
}

using engine::Vec2;

// Tests of the drops themselves, on top of the pickup scene that DropTest prepares. Most look
// pickups up by scene name, since that name tells coins, heals, supers and skills apart.
class DropManagerDrops : public battletest::DropTest {
protected:
    void SetUp() override {
        DropTest::SetUp();
        drops = DropManager::getInstance();
    }
    // Where the pickups of that scene are sliding to, relative to the point.
    std::vector<Vec2> landings(const std::string& sceneName, const Vec2& from) {
        // Uses the point a pickup slides to and not where it is now, so no time has to pass.
        // Subtracting the starting point makes the result independent of where the enemy died.
        std::vector<Vec2> offsets;
        for (Item* item : items(sceneName))
            offsets.push_back(item->getLandPos() - from);
        return offsets;
    }
    // The shared instance, not owned by the fixture.
    DropManager* drops = nullptr;
};

TEST_F(DropManagerDrops, AFileFillsTheTableOfTheMainGunItsNameGives) {
    // Gun 106 doubles as the fallback: an unlisted gun (107), a name of the other kind of file and
    // a different ending (_v3g1) all land in its table.
    const std::pair<const char*, int> tests[] = {
        {"Level3S1Drop_101_v3g2.json", 101}, {"Level3S1Drop_102.json", 102},
        {"Level3S1Drop_105_v3g2.json", 105}, {"Level3S1Drop_106_v3g2.json", 106},
        {"Level3S1Drop_107_v3g2.json", 106}, {"LevelDrop105.json", 106},
        {"Level3S1Drop_101_v3g1.json", 106}};
    for (const auto& [name, gun] : tests)
        EXPECT_EQ(DropManager::mainGunOfLevelDropTest(name), gun) << name;
    // Wave drop files follow their own name pattern with the same fallback, so even "drops.json"
    // goes to 106.
    const std::pair<const char*, int> waves[] = {{"LevelDrop101_v3g2.json", 101},
                                                 {"LevelDrop104.json", 104},
                                                 {"LevelDrop106_v3g2.json", 106},
                                                 {"drops.json", 106}};
    for (const auto& [name, gun] : waves)
        EXPECT_EQ(DropManager::mainGunOfLevelDrop(name), gun) << name;
}

TEST_F(DropManagerDrops, TheFixedSkillDropsOfTheMainGunInForceAnsweredByIndex) {
    put("Level3S1Drop_103_v3g2.json",
        R"({"Level1": [{"drop": "skill_10301"}, {"drop": "skill_20101"}], "Level2": [{"drop": "skill_501"}]})");
    // The file has two keys, so the loader looks for Level1 and Level2. Level2 is missing and gets
    // logged, and Level3 is never reached.
    put("Level3S1Drop_104_v3g2.json",
        R"({"Level1": [{"drop": "word_7"}, {"drop": "nothing"}], "Level3": []})");
    engine::LogCapture log;
    drops->loadLevelDropTest("Level3S1Drop_103_v3g2.json");
    drops->loadLevelDropTest("Level3S1Drop_104_v3g2.json");
    EXPECT_TRUE(log.contains("drop \"nothing\" names no skill"));
    EXPECT_TRUE(log.contains("no array under Level2")) << "the keys run from Level1 to the number of keys";

    drops->onLevelStart(1, 103);
    // The id is the number after the prefix, and the list is indexed from 0 in file order.
    EXPECT_EQ(drops->get3s1DropId(0), 10301);
    EXPECT_EQ(drops->get3s1DropId(1), 20101);
    // Cleared so that the message checked below can only come from the queries outside the list,
    // which answer -1.
    log.clear();
    EXPECT_EQ(drops->get3s1DropId(2), -1);
    EXPECT_EQ(drops->get3s1DropId(-1), -1);
    EXPECT_TRUE(log.contains("no fixed skill drop 2 for stage level 1"));
    drops->onLevelStart(2, 103);
    // The same gun at stage level 2 reads its other list, so both arguments of onLevelStart choose
    // the table.
    EXPECT_EQ(drops->get3s1DropId(0), 501);
    drops->onLevelStart(1, 104);
    // The "word_" prefix works like "skill_". The text that named no skill answers -1 at its
    // index.
    EXPECT_EQ(drops->get3s1DropId(0), 7);
    EXPECT_EQ(drops->get3s1DropId(1), -1);
    drops->onLevelStart(1, 999); // no such gun: the last battle's tables stay
    EXPECT_EQ(drops->getMainGunInForce(), 104);
    EXPECT_EQ(drops->get3s1DropId(0), 7);
    // The gun is known but has no list for level 9, so the answer is -1 and not the list of the
    // level before.
    drops->onLevelStart(9, 104);
    EXPECT_EQ(drops->get3s1DropId(0), -1);
}

TEST_F(DropManagerDrops, AScriptedKillDropsItsSuperPickupAndASkillTextDropsNothing) {
    // "enemyid" is the number of the kill within the wave, not a kind of enemy. Wave 1 is listed
    // twice and only the first entry is used; the last entry has no wave number and is logged.
    put("LevelDrop102_v3g2.json", R"({"Level1": [
        {"WaveNum": 1, "enemyDrop": [{"enemyid": 2, "enemydrop": "super_3"}, {"enemyid": 3, "enemydrop": "word_501"}]},
        {"WaveNum": 1, "enemyDrop": [{"enemyid": 1, "enemydrop": "super_1"}]},
        {"enemyDrop": []}]})");
    engine::LogCapture log;
    drops->loadLevelDrop("LevelDrop102_v3g2.json");
    EXPECT_TRUE(log.contains("without WaveNum"));
    ASSERT_EQ(drops->getWaveDrops(102).at(1).at(1).size(), 2u) << "the first entry of a wave wins";

    drops->onLevelStart(1, 102);
    // The wave has to start after the level: the level picks the gun's table, and the wave then
    // picks its script and sets the kill count to zero.
    drops->onWaveStart(1, 1);
    const Vec2 at(10, 20);
    drops->dropItem("nobody", at); // kill 1: random, and "nobody" has no coins
    // This is the second kill, so it matches "enemyid" 2 although the enemy's own name ends in 3.
    drops->dropItem("enemy_3", at);
    const std::vector<Item*> supers = items("inGame_bonus_Super");
    ASSERT_EQ(supers.size(), 1u);
    EXPECT_EQ(supers[0]->getType(), ItemType::Super);
    EXPECT_EQ(supers[0]->getSpeed(), 150);
    EXPECT_EQ(supers[0]->getLandPos(), Vec2(10, 20 + 92)) << "straight up by the enemy's radius";
    // All pickups are counted, not just supers, so the check also fails if a coin or a heal comes
    // in place of the skill item.
    const size_t before = ItemManager::getInstance()->getAllItems().size();
    drops->dropItem("enemy_3", at); // kill 3: a skill item, which the kill does not drop
    EXPECT_EQ(ItemManager::getInstance()->getAllItems().size(), before);

    drops->onWaveStart(1, 2); // another wave: counts from 1 again, no script
    EXPECT_EQ(drops->getKillCount(), 0);
    drops->onLevelStart(1, 106); // 106 has no wave drops
    drops->onWaveStart(1, 1);
    drops->dropItem("nobody", at);
    drops->dropItem("nobody", at);
    // The one super left is the one from the first wave. Two more kills under gun 106 pass the
    // scripted number without adding another.
    EXPECT_EQ(items("inGame_bonus_Super").size(), 1u);
}

TEST_F(DropManagerDrops, EnemyFiveDropsThreeCoinsInsideItsCircle) {
    drops->dropCoinsItem("enemy_5", Vec2(0, 0));
    const std::vector<Vec2> offsets = landings("inGame_bonus_coin", Vec2(0, 0));
    ASSERT_EQ(offsets.size(), 3u);
    for (const Vec2& o : offsets) {
        EXPECT_GE(o.x, -92);
        EXPECT_LT(o.x, 92);
        EXPECT_EQ(o.x, std::floor(o.x)) << "whole units to the side";
        // The height is limited to half the circle's chord at that x: 46 either way at x = 0, and
        // almost nothing near x = 92. The small allowance covers float rounding.
        EXPECT_LE(std::fabs(o.y), std::sqrt(92.0f * 92 - o.x * o.x) / 2 + 1e-3);
    }
    // Each coin draws its own landing point, so two equal ones would mean that a draw was shared.
    EXPECT_NE(offsets[0], offsets[1]);
    for (Item* coin : items("inGame_bonus_coin")) {
        EXPECT_EQ(coin->getObjId(), 1);
        EXPECT_EQ(coin->getSpeed(), PlaneConfig::getCoinSpeed());
        EXPECT_FALSE(coin->isDouble());
    }
}

TEST_F(DropManagerDrops, OneCoinLandsStraightAboveAndBossesDropBySilverOrNothing) {
    drops->dropCoinsItem("stone_1", Vec2(5, 5));
    // A single coin has no random part: it lands exactly 64 above the enemy.
    EXPECT_EQ(landings("inGame_bonus_coin", Vec2(5, 5)), std::vector<Vec2>{Vec2(0, 64)});
    // Neither boss_2 nor the unknown name drops anything, so the total stays at the one coin from
    // the stone.
    drops->dropCoins("boss_2", Vec2());
    drops->dropCoinsItem("nobody", Vec2());
    EXPECT_EQ(ItemManager::getInstance()->getAllItems().size(), 1u);
    drops->dropCoins("boss_24", Vec2(0, 200));
    const std::vector<Item*> silver = items("inGame_bonus_coin2");
    // This boss pays in silver, one pickup per coin.
    ASSERT_EQ(silver.size(), 40u);
    EXPECT_EQ(silver[0]->getType(), ItemType::Silver);
    EXPECT_EQ(silver[0]->getObjId(), 1);
}

TEST_F(DropManagerDrops, ACoinDoubleBonusOfOneDoublesEveryDropAndTheSpeedBonusRaisesTheCoinSpeed) {
    // The double bonus is a chance from 0 to 1, so a value of 1 makes every drop double and takes
    // luck out of the counts below.
    drops->addCoinDoubleAdd(1);
    drops->addCoinSpeedAdd(50);
    drops->dropCoinsItem("enemy_5", Vec2());
    drops->dropCoinsItem("stone_1", Vec2()); // 1 coin doubled: two, so both land at random
    drops->dropCoinsItem("enemy_elite_2", Vec2());
    const std::vector<Item*> coins = items("inGame_bonus_coin");
    // Enemy 5 gives 3 x 2 = 6 and the stone 1 x 2 = 2. The elite's coins use the silver scene and
    // are counted apart.
    ASSERT_EQ(coins.size(), 8u);
    for (Item* coin : coins) {
        EXPECT_TRUE(coin->isDouble());
        // The speed bonus is a percentage: 50 makes the speed 1.5 times the configured one.
        EXPECT_EQ(coin->getSpeed(), PlaneConfig::getCoinSpeed() * 1.5f);
    }
    EXPECT_EQ(items("inGame_bonus_coin2").size(), 2u);
    // A new level takes the bonus back, so it lasts for one battle only.
    drops->onLevelStart(1, 101);
    EXPECT_EQ(drops->getCoinDoubleAdd(), 0);
}

TEST_F(DropManagerDrops, AKillInAWaveOfTenGivesASmallHealThreeTimesInAThousand) {
    drops->onLevelStart(50, 105);
    drops->onWaveStart(50, 1);
    const int kills = 20000;
    for (int i = 0; i < kills; ++i)
        drops->dropItem("nobody", Vec2()); // no coins: only the heals make pickups
    const double small = static_cast<double>(items("inGame_bonus_hp").size()) / kills;
    // About 60 heals are expected in 20000 kills. The margin of 0.0012 accepts 36 to 84, wide
    // enough for chance and narrow enough to notice a changed rate.
    EXPECT_NEAR(small, 0.003, 0.0012);
    // Without a bonus the large heal has no chance at all, so this can be checked exactly.
    EXPECT_TRUE(items("inGame_bonus_hp2").empty());
    for (Item* heal : items("inGame_bonus_hp")) {
        EXPECT_EQ(heal->getSpeed(), 150);
        EXPECT_EQ(heal->getObjId(), 2);
    }

    // The bonuses raise both heals; a wave the director gave no count drops as a wave of one.
    ItemManager::getInstance()->removeAllItems();
    // The small heal goes from 3 in a thousand to 3 + 7 = 10, and the large one from 0 to 10, so
    // both rates should come out near 0.01.
    drops->addHpDropAdd(7);
    drops->addHpDoubleAdd(10);
    for (int i = 0; i < kills; ++i)
        drops->dropItem("nobody", Vec2());
    EXPECT_NEAR(static_cast<double>(items("inGame_bonus_hp").size()) / kills, 0.01, 0.003);
    EXPECT_NEAR(static_cast<double>(items("inGame_bonus_hp2").size()) / kills, 0.01, 0.003);
    ItemManager::getInstance()->removeAllItems();
    // A count of zero must not lead to a heal on every kill. Fewer than 100 pickups in 200 kills
    // leaves room for chance but rules that out.
    ItemManager::getInstance()->setWaveEnemyNum(0);
    for (int i = 0; i < 200; ++i)
        drops->dropItem("nobody", Vec2());
    EXPECT_LT(items("inGame_bonus_hp").size() + items("inGame_bonus_hp2").size(), 100u)
        << "not one every kill";
}

TEST_F(DropManagerDrops, TheDirectorsDropIsAlwaysANewPickupSlidingUpAndRight) {
    ItemInfo info;
    info.type = ItemType::Trigger3s1;
    info.id = 1;
    drops->dropItem(info, Vec2(10, 10));
    info.type = ItemType::Skill;
    info.id = 20101;
    drops->dropItem(info, Vec2(10, 10));
    // The same info at the same point is dropped twice on purpose: the second call must make a
    // pickup of its own, not reuse the first.
    drops->dropItem(info, Vec2(10, 10));
    const std::vector<Item*> skills = items("inGame_lv8_ATK");
    ASSERT_EQ(skills.size(), 2u);
    EXPECT_NE(skills[0], skills[1]);
    EXPECT_EQ(skills[0]->getObjId(), 20101);
    EXPECT_EQ(skills[0]->getSpeed(), 300);
    // The slide is a fixed (15, 20) from the starting point: 10 + 15 and 10 + 20.
    EXPECT_EQ(skills[0]->getLandPos(), Vec2(25, 30));
    EXPECT_EQ(skills[0]->getParent()->getName(), "itemBonusLayer");
    ASSERT_EQ(items("inGame_3s1_gift").size(), 1u);
    engine::LogCapture log;
    // Coins do not go through this overload; the request is logged.
    info.type = ItemType::Coin;
    drops->dropItem(info, Vec2());
    EXPECT_TRUE(log.contains("not type 1"));
}

TEST_F(DropManagerDrops, TheSampleDropFilesReadWhole) {
    // The capture opens before the first load, so the check for "DropManager:" further down covers
    // any complaint about any of these files.
    engine::LogCapture log;
    putContent("LootGain_v3g2.json");
    drops->loadLootJson("LootGain_v3g2.json");
    for (int gun = 101; gun <= 106; ++gun) {
        const std::string name = "Level3S1Drop_" + std::to_string(gun) + "_v3g2.json";
        putContent(name);
        drops->loadLevelDropTest(name);
        // Each of the six guns has fixed skill drops for four stage levels.
        EXPECT_EQ(drops->getSkillDrops(gun).size(), 4u) << name;
    }
    // Stops at 105, because gun 106 has no wave drops.
    for (int gun = 101; gun <= 105; ++gun) {
        const std::string name = "LevelDrop" + std::to_string(gun) + "_v3g2.json";
        putContent(name);
        drops->loadLevelDrop(name);
        EXPECT_EQ(drops->getWaveDrops(gun).size(), 5u) << name;
    }
    EXPECT_FALSE(log.contains("DropManager:"));
    // Collects the distinct kinds: the sample crates must use all three of them and no other.
    std::set<int> kinds;
    for (const auto& [level, crate] : drops->getCrates())
        kinds.insert(crate.lootType);
    EXPECT_EQ(kinds, (std::set<int>{0, 1, 2}));
    // Together the waves of gun 101 must name each of the five supers at least once.
    std::set<std::string> supers;
    for (const auto& [level, waves] : drops->getWaveDrops(101))
        for (const auto& [wave, list] : waves)
            for (const enemyDropInfo& drop : list)
                if (DropManager::isSuperItem(drop.enemyDrop)) supers.insert(drop.enemyDrop);
    EXPECT_EQ(supers.size(), 5u);
    // This fixture has no TearDown of its own, so the shared crate table is emptied here for the
    // tests that follow.
    put("LootGain_v3g2.json", "{}");
    drops->loadLootJson("LootGain_v3g2.json");
}

TEST_F(DropManagerDrops, SuperTextsAreSuperOneToFive) {
    for (const char* text : {"super_1", "super_5"})
        EXPECT_TRUE(DropManager::isSuperItem(text)) << text;
    // The match is on the exact text, not on the number: "super_01" fails although it reads as 1,
    // and so does a capital S.
    for (const char* text : {"super_0", "super_6", "super_01", "Super_1", "super_", "skill_1"})
        EXPECT_FALSE(DropManager::isSuperItem(text)) << text;
}

} // namespace
