// The crates' draws over a fresh save with a seeded generator: the three rarity pickers and
// their counters, the scripted first openings, and the id rules of the shared tail.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "base/DataManager.h"
#include "engine/Random.h"
#include "screens/Equip.h"
#include "screens/ShopLootRandomManager.h"
#include "support/ModelTest.h"

namespace {

using Owned = ShopLootRandomManager::Owned;
using M = ShopLootRandomManager;

// Looked up on each call, so no test keeps a pointer across restart().
DataManager* data() {
    return DataManager::getInstance();
}

// Seeds the generator so that its next draw from 1 to 100 is x.
void nextDrawIs(int x) {
    // The search has no upper limit, so x must lie within 1 to 100. Finding the seed uses up its
    // first draw, hence the second seeding with the same value. Only that first draw is chosen;
    // later ones simply follow from the seed.
    for (uint32_t seed = 1;; ++seed) {
        engine::seedRandom(seed);
        if (engine::random(1, 100) == x) {
            engine::seedRandom(seed);
            return;
        }
    }
}

// One entry per crate id, in the order of equipList. Tests below rely on that order: the first
// entry is 101 and the last is 503.
std::vector<Owned> allOwned(int rarity) {
    std::vector<Owned> owned;
    for (int id : equipList)
        owned.push_back({id, rarity});
    return owned;
}

bool inRange(int id, int first, int last) {
    return id >= first && id <= last;
}

class ShopLootRandomManagerTest : public screenstest::ModelTest {};

// A draw of 68 or more is great and clears the counter to 0; a lower one is common and adds 1. A
// counter of 10 forces a great whatever the draw, so 1 at 9 is still common and moves it to 10,
// while 1 at 10 is great.
TEST_F(ShopLootRandomManagerTest, TheBlueRarityIsGreatAfterItsRunOfCommons) {
    const struct {
        int x, counter;
        int rarity, counterAfter;
    } cases[] = {
        {67, 1, 1, 2}, {68, 1, 2, 0}, {100, 5, 2, 0}, {1, 9, 1, 10}, {1, 10, 2, 0}, {67, 10, 2, 0},
    };
    for (const auto& c : cases) {
        data()->setBlueOpenGreateNum(c.counter);
        nextDrawIs(c.x);
        EXPECT_EQ(M::getBlueRarityId(), c.rarity) << c.x << " at " << c.counter;
        EXPECT_EQ(data()->getBlueOpenGreateNum(), c.counterAfter) << c.x << " at " << c.counter;
    }
}

// Bands: up to 82 gives 2, 83 to 98 gives 3, 99 and 100 give 4. Unlike the blue counter, this one
// restarts at 1 after an epic, so nine other results bring it to 10 and the next draw is forced to
// 4.
TEST_F(ShopLootRandomManagerTest, ThePurpleRarityIsEpicAtNinetyNineOrAfterTenOthers) {
    const struct {
        int x, counter;
        int rarity, counterAfter;
    } cases[] = {
        {99, 10, 4, 1}, {99, 3, 4, 1}, {100, 1, 4, 1}, {98, 3, 3, 4},
        {83, 3, 3, 4},  {82, 3, 2, 4}, {1, 10, 4, 1},  {50, 9, 2, 10},
    };
    for (const auto& c : cases) {
        data()->setPurpleOpenEpicNum(c.counter);
        nextDrawIs(c.x);
        EXPECT_EQ(M::getPurpleRarityId(), c.rarity) << c.x << " at " << c.counter;
        EXPECT_EQ(data()->getPurpleOpenEpicNum(), c.counterAfter) << c.x << " at " << c.counter;
    }
}

// Counters 11 and 20 tell a multiple of ten from a simple threshold: 11 with a draw of 98 stays at
// 3, while 20 gives 4 with a draw of 50. Otherwise the bands match the purple ones.
TEST_F(ShopLootRandomManagerTest, TheHugeRarityIsEpicWhenItsCounterIsAMultipleOfTen) {
    const struct {
        int counter, x, rarity;
    } cases[] = {
        {10, 1, 4}, {20, 50, 4}, {1, 82, 2}, {1, 83, 3}, {11, 98, 3}, {9, 99, 4},
    };
    for (const auto& c : cases) {
        data()->setHugeOpenNum(c.counter);
        nextDrawIs(c.x);
        EXPECT_EQ(M::getHugeRarityId(), c.rarity) << c.counter << ", " << c.x;
    }
}

// The item is fixed, yet a rarity is still drawn for its effect on the counter: a draw of 10 moves
// it from 1 to 2, and 80 clears it to 0. The item is great in both cases.
TEST_F(ShopLootRandomManagerTest, TheFirstBlueCrateGives102GreatAndCountsAsDrawn) {
    const struct { int x, greatAfter; } cases[] = {{10, 2}, {80, 0}};
    for (const auto& c : cases) {
        data()->setBlueOpenNum(1);
        data()->setBlueOpenGreateNum(1);
        nextDrawIs(c.x);
        const EquipData item = M::getBlueLootOpen({});
        EXPECT_EQ(item.equipId, 102);
        EXPECT_EQ(item.rarity, 2);
        EXPECT_EQ(data()->getBlueOpenNum(), 2);
        EXPECT_EQ(data()->getBlueOpenGreateNum(), c.greatAfter) << c.x;
    }
}

TEST_F(ShopLootRandomManagerTest, TheScriptedBlueOpeningsGiveTheirKindWithTheDrawnRarity) {
    const struct {
        int n, first, last;
    } cases[] = {{2, 201, 204}, {6, 201, 204}, {3, 401, 402}, {8, 401, 402},
                 {4, 501, 503}, {5, 501, 503}, {7, 301, 304}};
    for (const auto& c : cases) {
        data()->setBlueOpenNum(c.n);
        // A counter of 10 forces rarity 2, so no seeding is needed. The owned copies have rarity
        // 1, which would show up if their rarity were taken instead.
        data()->setBlueOpenGreateNum(10);
        const EquipData item = M::getBlueLootOpen(allOwned(1));
        EXPECT_TRUE(inRange(item.equipId, c.first, c.last)) << c.n << ": " << item.equipId;
        EXPECT_EQ(item.rarity, 2) << c.n;
    }
}

TEST_F(ShopLootRandomManagerTest, TheFirstPurpleCrateByKeyGives402RareAndByGemsAMissile) {
    data()->addPurpleKeyOpenNum();
    EquipData item = M::getPurpleLootOpen(true, {});
    EXPECT_EQ(item.equipId, 402);
    EXPECT_EQ(item.rarity, 3);
    EXPECT_EQ(data()->getPurpleOpenNum(), 2);

    restart();
    // The gem opening is numbered from 1 here, and the second call below sets nothing: it relies
    // on the first having advanced the number to 2.
    data()->setPurpleOpenNum(1);
    item = M::getPurpleLootOpen(false, {});
    EXPECT_TRUE(inRange(item.equipId, 301, 304)) << item.equipId;
    item = M::getPurpleLootOpen(false, {});
    EXPECT_TRUE(inRange(item.equipId, 401, 402)) << "the second gives an armour: " << item.equipId;
}

TEST_F(ShopLootRandomManagerTest, AtOpenCountTwentyEightTheUnownedRuleThenTheOwnedCopyDecide) {
    // Every id but 503 owned: the unowned rule gives 503.
    std::vector<Owned> owned = allOwned(7);
    // Removes 503, the last entry, leaving it as the single unowned id.
    owned.pop_back();
    for (int i = 0; i < 5; ++i) {
        data()->setBlueOpenNum(28);
        EXPECT_EQ(M::getBlueLootOpen(owned).equipId, 503);
    }
    // All owned, level pass below 50: an owned id, the drawn rarity (not the owned item's 7).
    owned = allOwned(7);
    for (int i = 0; i < 5; ++i) {
        // Set again on every pass because an opening advances the number, and the rule under test
        // depends on 28. The passes repeat because the draws are not seeded here.
        data()->setBlueOpenNum(28);
        const EquipData item = M::getBlueLootOpen(owned);
        EXPECT_NE(std::find(equipList.begin(), equipList.end(), item.equipId), equipList.end());
        // The blue picker yields only 1 or 2, so a copied 7 would fail.
        EXPECT_LE(item.rarity, 2);
    }
}

TEST_F(ShopLootRandomManagerTest, FromLevelPassFiftyTheOwnedCopyTakesItsRarityAndOnlyWhenSomethingIsOwned) {
    data()->addLevelPass(55);
    ASSERT_GE(data()->getLevelPass(), 50);
    data()->setBlueOpenNum(27);
    // With a single owned item the random choice has one outcome, so both id and rarity can be
    // checked exactly.
    EquipData item = M::getBlueLootOpen({{203, 6}});
    EXPECT_EQ(item.equipId, 203);
    EXPECT_EQ(item.rarity, 6);
    // Nothing owned: the rule gives nothing and the draw goes on.
    for (int i = 0; i < 5; ++i) {
        data()->setBlueOpenNum(27);
        item = M::getBlueLootOpen({});
        // getEquipId_option7 answers an empty list with id -1 and rarity 0; these checks make sure
        // that pair never comes out as loot.
        EXPECT_GT(item.equipId, 0);
        EXPECT_GE(item.rarity, 1);
    }
}

TEST_F(ShopLootRandomManagerTest, AnEpicFromAPurpleOrHugeCrateRotatesTheKind) {
    // A multiple of ten makes the huge picker return epic, so the kind rotation is reached without
    // a seed. The kind follows the epic count as it stands after the opening, 2, by its remainder
    // modulo 5.
    data()->setHugeOpenNum(10);
    const EquipData item = M::getHuge1LootOpen(allOwned(1));
    EXPECT_EQ(item.rarity, 4);
    EXPECT_EQ(data()->getEpicOpenNum(), 2);
    EXPECT_TRUE(inRange(item.equipId, 201, 204)) << "2 mod 5 is the wing gun: " << item.equipId;
    EXPECT_EQ(data()->getHugeOpenNum(), 11);
}

TEST_F(ShopLootRandomManagerTest, TheLeastOwnedRuleTakesEveryIdOwnedNoMoreThan101) {
    std::set<int> seen;
    // With 19 equally likely ids, 2000 draws make missing one practically impossible, so the size
    // of the set shows which ids are candidates.
    for (int i = 0; i < 2000; ++i)
        seen.insert(M::getEquipId_option9(allOwned(2)));
    EXPECT_EQ(seen.size(), equipList.size()) << "all owned equally: any of the 19";

    // 101 owned once, every other id more heavily: only 101 and nothing else scores as low.
    std::vector<Owned> owned = allOwned(3);
    // Entry 0 is 101. Its weight drops to 1 while the others, at rarity 3, weigh 9, so none of
    // them is owned as little as 101.
    owned[0].rarity = 1;
    seen.clear();
    for (int i = 0; i < 200; ++i)
        seen.insert(M::getEquipId_option9(owned));
    EXPECT_EQ(seen, std::set<int>{101});

    // An id outside the crate list is no candidate of either rule.
    seen.clear();
    for (int i = 0; i < 500; ++i) {
        // Owning only 999 leaves all 19 crate ids unowned and equal, so both rules may return any
        // of them. When nothing is unowned, option6 returns -1, as checked below.
        seen.insert(M::getEquipId_option9({{999, 1}}));
        seen.insert(M::getEquipId_option6({{999, 1}}));
    }
    EXPECT_EQ(seen.count(999), 0u);
    EXPECT_EQ(seen.size(), equipList.size());
    EXPECT_EQ(M::getEquipId_option6(allOwned(1)), -1);
    const EquipData none = M::getEquipId_option7({});
    EXPECT_EQ(none.equipId, -1);
    EXPECT_EQ(none.rarity, 0);
}

// Weights triple from 1 at rarity 1 to 27 at 4, then double up to 432 at 8. Rarities 0 and 9, on
// either side of that range, both weigh 1.
TEST(ShopLootWeights, RarityWeights) {
    const int weights[] = {1, 1, 3, 9, 27, 54, 108, 216, 432, 1};
    for (int rarity = 0; rarity <= 9; ++rarity)
        EXPECT_EQ(M::getEquipRarity_p(rarity), weights[rarity]) << rarity;
}

} // namespace
