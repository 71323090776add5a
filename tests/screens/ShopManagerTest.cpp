// The shop model over a copy of the sample game database: the daily offers, their draw and
// the day they belong to, counters, coin packs and icons.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <set>
#include <string>

#include "base/DataManager.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "screens/ShopDailyRandomManager.h"
#include "screens/ShopManager.h"
#include "support/LocalZone.h"
#include "support/ModelTest.h"

namespace {

using screenstest::kLocalHalfPastMidnight;
// These two instants are 15:30 and 16:10 in UTC, 2400 seconds apart. Eight hours east they are
// 23:30 and 00:10, either side of midnight. A day check made on UTC dates would therefore treat
// them alike and fail the table of refresh times below.
constexpr time_t kLocalYesterdayLate = 1699975800; // 23:30 the day before: the same UTC date
constexpr time_t kLocalTodayEarly = 1699978200;    // 00:10 the same day

// The shop model is a singleton reached through getInstance, so the fixture holds no pointer to
// it. Tests act through shop() and data() and then check the table with SQL, which tells held
// values apart from saved ones.
class ShopManagerTest : public screenstest::ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        setNow(kLocalHalfPastMidnight);
    }
    static ShopManager* shop() { return ShopManager::getInstance(); }
    static DataManager* data() { return DataManager::getInstance(); }
    // The whole table as one string in id order, so two snapshots can be compared with a plain
    // equality.
    static std::string offerRows() { return rows("SELECT * FROM UsrDailyGoods ORDER BY id"); }

private:
    // As a member it is constructed before SetUp and destroyed after TearDown, so the zone covers
    // the base fixture's steps as well.
    screenstest::LocalZone _zone;
};

TEST_F(ShopManagerTest, AnEmptyTableGetsSixOffersAndTheRefreshTime) {
    // Gives the video start time a value first, so the -1 expected after init can only come from
    // the refresh resetting it.
    data()->setGemAdStartTime();
    engine::LogCapture log;
    shop()->init();
    EXPECT_TRUE(log.contains("qx_刷新: 每日商品表无东西"));
    // Six rows with ids 1 to 6 and six distinct positions, so no position is doubled or left out.
    EXPECT_EQ(rows("SELECT COUNT(*), MIN(id), MAX(id), COUNT(DISTINCT pos) FROM UsrDailyGoods"), "6|1|6|6\n");
    for (int pos = 1; pos <= 6; ++pos)
        EXPECT_NE(shop()->getUsrDailyGoodsByPos(pos), nullptr) << pos;
    EXPECT_EQ(shop()->getUsrDailyGoodsByPos(7), nullptr);
    EXPECT_EQ(data()->getShopDailyRefreshTime(), static_cast<int>(kLocalHalfPastMidnight));
    EXPECT_EQ(data()->getGemAdStartTime(), -1);
    EXPECT_EQ(data()->getShopCoinFreeNum(), 1);
    // Saved, not only held.
    restart();
    EXPECT_EQ(data()->getShopDailyRefreshTime(), static_cast<int>(kLocalHalfPastMidnight));
    EXPECT_EQ(data()->getShopCoinFreeNum(), 1);
}

TEST_F(ShopManagerTest, TheDaysOffersFollowTheirLayout) {
    shop()->updateDailyGoods();
    // The gem offer.
    EXPECT_EQ(rows("SELECT * FROM UsrDailyGoods WHERE id = 1"), "1|Gems|30|0|0|0|宝石||0|0|1|2|0|1\n");
    // Three designs of three kinds at positions 2, 4 and 5, for coins; two items at 3 and 6 for gems.
    EXPECT_EQ(
        rows("SELECT id,pos,goods_type,currency_type,buy_num,free_num,ad_num FROM UsrDailyGoods WHERE id > 1 "
             "ORDER BY id"),
        "2|2|卷轴|金币|1|0|0\n3|4|卷轴|金币|1|0|0\n4|5|卷轴|金币|1|0|0\n"
        "5|3|装备|宝石|1|0|0\n6|6|装备|宝石|1|0|0\n");
    // The three design offers must differ from each other: a repeated design_id would bring the
    // distinct count below 3.
    EXPECT_EQ(rows("SELECT COUNT(DISTINCT design_id) FROM UsrDailyGoods WHERE goods_type = '卷轴'"), "3\n");
    // The draw may put any of these five ids at positions 3 and 6, so the test checks membership
    // and not a fixed item.
    const std::set<int> offeredIds = {101, 201, 301, 401, 503};
    for (int pos : {2, 3, 4, 5, 6}) {
        const Goods* g = shop()->getUsrDailyGoodsByPos(pos);
        ASSERT_NE(g, nullptr);
        SCOPED_TRACE(pos);
        if (g->goods_type == GoodsType::Design) {
            EXPECT_EQ(g->title, ShopDailyRandomManager::getDesignTitle(g->design_id));
            EXPECT_EQ(g->equip_id, 0);
        } else {
            EXPECT_EQ(g->goods_type, GoodsType::Equip);
            EXPECT_TRUE(offeredIds.count(g->equip_id));
            EXPECT_EQ(g->title, ShopDailyRandomManager::getEquipTitle(g->equip_id));
            EXPECT_TRUE(g->rarity_id == 2 || g->rarity_id == 3);
            EXPECT_EQ(g->num, 1);
            // The stored price already has the discount taken off. It is worked out again here
            // from the item's full price at its rarity and the stored percentage.
            EXPECT_EQ(g->price,
                      ShopDailyRandomManager::getDiscountedPrice(
                          ShopDailyRandomManager::getEquipPrice(g->equip_id, g->rarity_id), g->discount));
        }
    }
}

TEST_F(ShopManagerTest, ADesignOfferForALevelFortyPlayerStoresItsDiscountedPrice) {
    data()->setUsrLevel(40);
    // The asserts on position, design and discount below guard this seed. If the order or number
    // of random draws changes, they fail first, which shows that the seed needs choosing again and
    // not that the price is wrong.
    engine::seedRandom(3); // draws the drone design for position 5 at 30 %
    shop()->updateDailyGoods();
    const engine::Vector<Goods*>& drawn = ShopDailyRandomManager::getInstance()->getGoodsList();
    ASSERT_EQ(drawn.size(), 6u);
    // The list runs in id order, not position order: ids 1 to 6 stand at positions 1, 2, 4, 5, 3
    // and 6, so index 3 is position 5.
    const Goods* listed = drawn.at(3);
    ASSERT_EQ(listed->pos, 5);
    ASSERT_EQ(listed->design_id, 4);
    ASSERT_EQ(listed->discount, 30);
    // Level 40 lies in the 31 to 80 band, where position 5 gives 20 designs and the earlier design
    // positions give 10.
    EXPECT_EQ(listed->num, 20);
    // The drawn offer still reports its full price. Only the stored one is reduced: 12000 less 30
    // % is 8400.
    EXPECT_EQ(listed->getGoodsPrice(), 12000);
    const Goods* stored = shop()->getUsrDailyGoodsByPos(5);
    EXPECT_EQ(stored->title, "Drone Design");
    EXPECT_EQ(stored->num, 20);
    EXPECT_EQ(stored->price, 8400);
    EXPECT_EQ(stored->currency_type, CurrencyType::Coin);
}

TEST_F(ShopManagerTest, AnItemOfferOfARareVulcanAtTenPercentStores675Gems) {
    engine::seedRandom(1); // draws item 101 at rarity 3 and 10 % for position 3
    shop()->updateDailyGoods();
    const Goods* stored = shop()->getUsrDailyGoodsByPos(3);
    ASSERT_EQ(stored->equip_id, 101);
    ASSERT_EQ(stored->rarity_id, 3);
    ASSERT_EQ(stored->discount, 10);
    // Item 101 costs 750 gems at rarity 3, and 10 % off leaves 675.
    EXPECT_EQ(stored->price, 675);
    EXPECT_EQ(stored->title, "Rapid Fire");
    EXPECT_EQ(stored->getEquipIcon(), "equip_icon_101.png");
    EXPECT_EQ(stored->getEquipTypeIcon(), "equip_icon_mini_mg_light.png");
    EXPECT_EQ(stored->getRarityIcon(), "rarity_frame_rare.png");
}

// Each row starts from a complete, freshly made day, so the refresh time is the one thing that can
// make init draw again. The gem offer's counters then tell the outcomes apart: 0 free and 1 video
// if the day was kept, 1 and 2 if it was made anew.
TEST_F(ShopManagerTest, AnEarlierLocalDateMakesANewDayTheSameDateKeepsTheCounters) {
    struct Row {
        const char* name;
        time_t refreshed;
        bool regenerates;
    } rowsTable[] = {
        {"yesterday in local time, today in UTC", kLocalYesterdayLate, true},
        {"never refreshed", 0, true},
        {"earlier the same local day", kLocalTodayEarly, false},
        {"this very second", kLocalHalfPastMidnight, false},
    };
    for (const Row& r : rowsTable) {
        SCOPED_TRACE(r.name);
        shop()->updateDailyGoods();
        Goods* gem = shop()->getUsrDailyGoodsByPos(1);
        gem->free_num = 0;
        gem->ad_num = 1;
        shop()->onReduceGoodsBuyNum(gem);
        // Set after updateDailyGoods, because a successful refresh stores its own time and would
        // overwrite this one.
        data()->setShopDailyRefreshTime(static_cast<int>(r.refreshed));
        engine::LogCapture log;
        shop()->init();
        EXPECT_EQ(log.contains("qx_刷新: 日期不一致"), r.regenerates);
        // Looked up again and not read through gem, since a regenerated day may hold other Goods
        // objects.
        const Goods* now = shop()->getUsrDailyGoodsByPos(1);
        ASSERT_NE(now, nullptr);
        EXPECT_EQ(now->free_num, r.regenerates ? 1 : 0);
        EXPECT_EQ(now->ad_num, r.regenerates ? 2 : 1);
        EXPECT_EQ(data()->getShopDailyRefreshTime(),
                  static_cast<int>(r.regenerates ? kLocalHalfPastMidnight : r.refreshed));
    }
}

TEST_F(ShopManagerTest, ADayWithAMissingPositionIsMadeAgain) {
    shop()->updateDailyGoods();
    // The refresh time still carries today's date, so only the check for missing positions can
    // trigger the new draw.
    ASSERT_TRUE(sql("DELETE FROM UsrDailyGoods WHERE pos = 4"));
    engine::LogCapture log;
    shop()->init();
    EXPECT_TRUE(log.contains("qx_刷新: 每日商品表缺少商品"));
    EXPECT_EQ(rows("SELECT COUNT(*) FROM UsrDailyGoods"), "6\n");
    EXPECT_NE(shop()->getUsrDailyGoodsByPos(4), nullptr);
}

// The offers, the refresh time and the free coin pack counter have to change together or not at
// all. RAISE(ABORT) undoes just the failing INSERT and leaves an open transaction open, so the
// three rows written before it and the removal of the old ones must be rolled back by the shop's
// own code.
TEST_F(ShopManagerTest, ARewriteThatFailsHalfwayKeepsTheDayBefore) {
    shop()->updateDailyGoods();
    const std::string before = offerRows();
    data()->setShopDailyRefreshTime(static_cast<int>(kLocalYesterdayLate));
    // Lowers the counter from 1 to 0, so that a refresh which reset it in spite of the failed
    // write would show.
    data()->reduceShopCoinFreeNum();
    // The fourth row cannot be written.
    ASSERT_TRUE(sql("CREATE TRIGGER full BEFORE INSERT ON UsrDailyGoods WHEN NEW.id = 4 "
                    "BEGIN SELECT RAISE(ABORT, 'disk full'); END"));
    // A different seed, so a rewrite that did go through would not happen to produce the same rows
    // as before.
    engine::seedRandom(77);
    shop()->updateDailyGoods();
    EXPECT_EQ(offerRows(), before);
    EXPECT_EQ(data()->getShopDailyRefreshTime(), static_cast<int>(kLocalYesterdayLate));
    EXPECT_EQ(data()->getShopCoinFreeNum(), 0);
    // The next start tries again, and succeeds once it can write.
    ASSERT_TRUE(sql("DROP TRIGGER full"));
    // The failed attempt left yesterday's refresh time in place, and that is what makes init try
    // again here.
    shop()->init();
    EXPECT_NE(offerRows(), before);
    EXPECT_EQ(data()->getShopCoinFreeNum(), 1);
}

TEST_F(ShopManagerTest, ClaimsWriteTheThreeCountersOfTheirRow) {
    shop()->updateDailyGoods();
    Goods* design = shop()->getUsrDailyGoodsByPos(4);
    // The caller lowers the counter on the held offer, and onReduceGoodsBuyNum writes the three
    // values as they stand.
    design->buy_num = 0;
    shop()->onReduceGoodsBuyNum(design);
    EXPECT_EQ(rows("SELECT free_num,ad_num,buy_num FROM UsrDailyGoods WHERE pos = 4"), "0|0|0\n");
    // The neighbouring design offer keeps its purchase, so the update is limited to one row.
    EXPECT_EQ(rows("SELECT buy_num FROM UsrDailyGoods WHERE pos = 5"), "1\n");
}

TEST_F(ShopManagerTest, FreeAndVideoBadgesFollowTheHeldOffers) {
    // A table that cannot be written: no offers are held at all.
    ASSERT_TRUE(
        sql("CREATE TRIGGER full BEFORE INSERT ON UsrDailyGoods BEGIN SELECT RAISE(ABORT, 'full'); END"));
    shop()->updateDailyGoods();
    // With no gem offer held, both badge questions have to answer false instead of reading through
    // a null pointer.
    EXPECT_EQ(shop()->getUsrDailyGoodsByPos(1), nullptr);
    EXPECT_FALSE(shop()->isDailyGoodsGemHasAdFree());
    EXPECT_FALSE(shop()->isDailyGoodsHasFree());
    ASSERT_TRUE(sql("DROP TRIGGER full"));
    shop()->updateDailyGoods();
    EXPECT_TRUE(shop()->isDailyGoodsHasFree());
    EXPECT_TRUE(shop()->isDailyGoodsGemHasAdFree());
    Goods* gem = shop()->getUsrDailyGoodsByPos(1);
    // Changed on the held object without a write: the badges read the offers in memory, not the
    // table.
    gem->free_num = 0;
    EXPECT_FALSE(shop()->isDailyGoodsHasFree());
    EXPECT_TRUE(shop()->isDailyGoodsGemHasAdFree());
    gem->ad_num = 0;
    EXPECT_FALSE(shop()->isDailyGoodsGemHasAdFree());
}

TEST_F(ShopManagerTest, CoinPacksComeFromTheirTableAndAMissingOneIsTheSmallBundle) {
    const CoinPackInfo medium = shop()->getShopCoinGoodsById(2);
    EXPECT_EQ(medium.title, "MEDIUM COIN BUNDLE");
    EXPECT_EQ(medium.num, 13000);
    EXPECT_EQ(medium.price, 150);
    EXPECT_EQ(medium.icon, "shop_CoinPack_2.png");
    EXPECT_EQ(shop()->getShopCoinGoodsById(1).num, 2400);
    ASSERT_TRUE(sql("DELETE FROM CoinShop WHERE id = 3"));
    // Id 3 has just lost its row, while 9 and -1 have none in the sample table. All of them fall
    // back to the same built-in pack.
    for (int id : {3, 9, -1}) {
        const CoinPackInfo pack = shop()->getShopCoinGoodsById(id);
        EXPECT_EQ(pack.title, "SMALL COIN BUNDLE") << id;
        EXPECT_EQ(pack.num, 2400);
        EXPECT_EQ(pack.price, 30);
        EXPECT_EQ(pack.icon, "shop_CoinPack_1.png");
    }
    // A row without an icon keeps the pack's default one.
    ASSERT_TRUE(sql("INSERT INTO CoinShop VALUES(4, 'HUGE', 90000, 800, NULL)"));
    EXPECT_EQ(shop()->getShopCoinGoodsById(4).icon, "all_0.png");
}

TEST(ShopDraw, DiscountsAndRaritiesFollowTheirTables) {
    struct Row {
        // lastDraw is the highest draw from 1 to 100 that still gets the discount. A draw of 1
        // gives 0 %, 2 to 31 give 10 %, and 32 already gives 20 %.
        int lastDraw, discount;
    } discounts[] = {{1, 0}, {31, 10}, {56, 20}, {76, 30}, {84, 40}, {91, 50}, {96, 60}, {99, 70}, {100, 80}};
    auto expected = [&discounts](int n) {
        for (const Row& r : discounts)
            if (n <= r.lastDraw) return r.discount;
        // Not reached while draws stay within 1 to 100, as the last row ends at 100.
        return -1;
    };
    for (uint32_t seed = 1; seed <= 300; ++seed) {
        // Seeding with the same value before each call makes the function under test see the very
        // number held in n. This works only while each function takes its draw from 1 to 100
        // first; an extra draw before it would break the comparison.
        engine::seedRandom(seed);
        const int n = engine::random(1, 100);
        engine::seedRandom(seed);
        ASSERT_EQ(ShopDailyRandomManager::getRandomDiscount(), expected(n)) << "draw " << n;
        engine::seedRandom(seed);
        ASSERT_EQ(ShopDailyRandomManager::getRandomRarityId(), n <= 20 ? 2 : 3) << "draw " << n;
    }
}

TEST(ShopDraw, PricesAmountsAndTitles) {
    struct PriceRow {
        // Item 102 is not among the ids the daily draw offers, and its price comes out as 1000000.
        int id, rarity, price;
    } prices[] = {{101, 2, 250}, {101, 3, 750}, {201, 2, 200},    {301, 3, 600},
                  {401, 2, 150}, {503, 3, 450}, {102, 2, 1000000}};
    for (const PriceRow& r : prices)
        EXPECT_EQ(ShopDailyRandomManager::getEquipPrice(r.id, r.rarity), r.price) << r.id << " r" << r.rarity;
    struct NumRow {
        // The rows sit on the edges of the level bands: 5 and 6, 30 and 31, 80 and 81. Past level
        // 80 the amount drops back to 3, and the last position loses its larger share.
        int level, early, last;
    } nums[] = {{1, 3, 5}, {5, 3, 5}, {6, 5, 10}, {30, 5, 10}, {31, 10, 20}, {80, 10, 20}, {81, 3, 3}};
    for (const NumRow& r : nums) {
        EXPECT_EQ(ShopDailyRandomManager::getDesignNum(2, r.level), r.early) << r.level;
        EXPECT_EQ(ShopDailyRandomManager::getDesignNum(4, r.level), r.early) << r.level;
        EXPECT_EQ(ShopDailyRandomManager::getDesignNum(5, r.level), r.last) << r.level;
    }
    EXPECT_EQ(ShopDailyRandomManager::getDiscountedPrice(12000, 30), 8400);
    EXPECT_EQ(ShopDailyRandomManager::getDiscountedPrice(750, 10), 675);
    EXPECT_EQ(ShopDailyRandomManager::getDiscountedPrice(450, 70), 135);
    EXPECT_EQ(ShopDailyRandomManager::getDiscountedPrice(3000, 0), 3000);
    EXPECT_EQ(ShopDailyRandomManager::getDesignTitle(1), "Main Gun Design");
    EXPECT_EQ(ShopDailyRandomManager::getDesignTitle(5), "Armor Design");
    EXPECT_EQ(ShopDailyRandomManager::getDesignTitle(6), "");
    EXPECT_EQ(ShopDailyRandomManager::getEquipTitle(201), "Cannon Wing-gun");
    EXPECT_EQ(ShopDailyRandomManager::getEquipTitle(301), "Guided Missile");
    // Item ids and design ids number the kinds differently: item 401 is armor and 503 a drone,
    // while design 4 is the drone and design 5 the armor.
    EXPECT_EQ(ShopDailyRandomManager::getEquipTitle(401), "Hard Armor");
    EXPECT_EQ(ShopDailyRandomManager::getEquipTitle(503), "Rapid Drone");
    EXPECT_EQ(ShopDailyRandomManager::getEquipTitle(6), "");
}

TEST_F(ShopManagerTest, OfferIconsByRarityKindAndItem) {
    // Built directly with a rarity of 8 and a design id next to an item id, a mix the daily draw
    // does not make, so that the icon getters can all be checked on one object.
    Goods* g =
        Goods::createWithData(1, "x", 1, 503, 8, 4, GoodsType::Equip, CurrencyType::Gem, 1, 0, 0, 0, 1, 3);
    EXPECT_EQ(g->getRarityIcon(), "rarity_frame_mythic.png");
    EXPECT_EQ(g->getDesignIcon(), "equip_icon_mini_drone_light.png");
    EXPECT_EQ(g->getEquipIcon(), "equip_icon_503.png");
    EXPECT_EQ(g->getEquipTypeIcon(), "equip_icon_mini_drone_light.png");
    g->rarity_id = 5;
    EXPECT_EQ(g->getRarityIcon(), "rarity_frame_perfect_epic.png");
    // The getters work from the current fields, so zeroing them is enough to reach the fallback.
    // Design 6 lies just past the last design, 5.
    g->rarity_id = 0;
    g->design_id = 6;
    g->equip_id = 0;
    EXPECT_EQ(g->getRarityIcon(), "all_0.png");
    EXPECT_EQ(g->getDesignIcon(), "all_0.png");
    EXPECT_EQ(g->getEquipIcon(), "all_0.png");
    EXPECT_EQ(g->getEquipTypeIcon(), "all_0.png");
}

} // namespace
