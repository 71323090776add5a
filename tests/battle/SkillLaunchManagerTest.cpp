/*
 * Checks how skills are offered during a battle: which ones enter the pool, how options are drawn
 * from it by weight, and what is counted. The tests fill the offer and progress tables, start a
 * battle with a plane, then call the manager and compare its options, its pool and the database
 * cells. onLevelStart comes before the draws because the pool depends on the plane's weapons and
 * on counters kept for the battle. The manager, the database and the random engine are shared, so
 * the fixture empties the tables, fixes the seed and detaches the plane at the end.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "numbertext/NumberText.h"
#include "battle/SkillLaunchManager.h"
#include "engine/Random.h"
#include "support/PlaneTest.h"

namespace {

using battletest::PlaneTest;

// The sample game database with a draw of its own: a few skills of the sample skill table
// offered at the levels and weights each test gives.
class SkillLaunchManagerTest : public PlaneTest {
protected:
    // Both tables are emptied so that a pool can hold only what a test offers, and the seed is
    // fixed so that draws repeat from run to run.
    void SetUp() override {
        PlaneTest::SetUp();
        ASSERT_TRUE(sql("DELETE FROM 技能投放表; DELETE FROM 技能获取表;"));
        engine::seedRandom(20261231);
    }
    // The manager keeps the plane it was started with, so it is given null while the fixture still
    // stands; otherwise it would go on pointing at a plane of a finished test.
    void TearDown() override {
        launch()->onLevelStart(nullptr);
        PlaneTest::TearDown();
    }
    static SkillLaunchManager* launch() { return SkillLaunchManager::getInstance(); }

    // Level 1 of each skill offered with its weight; the player holds none of them.
    static void offer(const std::vector<std::pair<int, float>>& skills) {
        for (const auto& [id, weight] : skills) {
            const char* type = id >= 20000 ? "武器" : "技能"; // the weapon skills are 20101 to 50301
            // Adds two offers and one progress row. For {502, 10} these are 502 at level 1 with
            // weight 10, 502 at level 2 with weight 1, and 502 held at level 0 and shown 0 times.
            // The level 2 offer is what a skill already held at level 1 can move on to.
            ASSERT_TRUE(sql("INSERT INTO 技能投放表 VALUES(" + std::to_string(id) + ", 1, " +
                            numbertext::fixed(weight) + ", '" + type + "'), (" + std::to_string(id) +
                            ", 2, 1, '" + type + "');" + "INSERT INTO 技能获取表 VALUES(" +
                            std::to_string(id) + ", 0, 0);"));
        }
    }
    // Keeps the order of the options, so comparing two lists also checks the order in which skills
    // are offered.
    static std::vector<int> ids(const std::vector<SkillOption>& options) {
        std::vector<int> list;
        for (const SkillOption& option : options)
            list.push_back(option.skillId);
        return list;
    }
    static bool has(const std::vector<SkillOption>& options, int id) {
        const std::vector<int> list = ids(options);
        return std::find(list.begin(), list.end(), id) != list.end();
    }
    // Reads the first column as text. A NULL cell becomes "NULL", no row leaves the string empty,
    // and with several rows the last one wins, so queries should yield a single value.
    static std::string cell(const std::string& query) {
        std::string value;
        QXSQLiteManager::getInstance()->getDataInfo(
            query,
            [](void* user, int, char** values, char**) {
                *static_cast<std::string*>(user) = values[0] ? values[0] : "NULL";
                return 0;
            },
            &value);
        return value;
    }
    // Needs a progress row for the skill: without one the cell is empty and std::stoi throws,
    // which fails the test.
    static int held(int id) {
        return std::stoi(cell("SELECT 技能等级 FROM 技能获取表 WHERE 技能id = " + std::to_string(id)));
    }
    static int shown(int id) {
        return std::stoi(cell("SELECT 出现次数 FROM 技能获取表 WHERE 技能id = " + std::to_string(id)));
    }
    // Whether the shared random engine has not moved since the copy was taken.
    static bool untouched(engine::RandomEngine copy) {
        // The copy is a parameter by value, so the caller's engine stays as it was, but the shared
        // engine does move on by one number. A further check therefore needs a fresh copy.
        return copy.next() == engine::RandomEngine::shared().next();
    }
    void startWith(BasePlane* plane) { launch()->onLevelStart(plane); }
};

TEST_F(SkillLaunchManagerTest, ABattleStartForgetsTheLevelsAndHoldsTheWeaponsThePlaneBrings) {
    // The fields are row id, equipment id, level, rarity and equipped, so the plane carries 101,
    // 201 and 301. Skills 20101 and 30101 stand for the last two and start at level 1.
    setItems("(1,101,1,1,1),(2,201,1,1,1),(3,301,1,1,1)");
    offer({{10101, 10}, {20101, 10}, {30101, 10}, {502, 10}});
    ASSERT_TRUE(sql("UPDATE 技能获取表 SET 技能等级 = 2, 出现次数 = 7 WHERE 技能id = 502"));
    BasePlane* plane = makePlane();
    ASSERT_NE(plane, nullptr);
    startWith(plane);
    EXPECT_EQ(held(502), 0);
    EXPECT_EQ(shown(502), 7); // offers are counted across battles
    EXPECT_EQ(held(20101), 1);
    EXPECT_EQ(held(30101), 1);
    EXPECT_EQ(held(10101), 0); // a main gun's own skill is not held
    EXPECT_EQ(launch()->getPlayer(), plane);

    // So the pool offers the second level of the weapons brought, the first of the others.
    launch()->refreshSkillPool();
    // A weapon brought along is held at level 1, so its level 2 row from offer() applies; 502 was
    // put back to 0 and is offered at level 1 again.
    for (const SkillOption& option : launch()->getPool())
        EXPECT_EQ(option.level, option.skillId == 20101 || option.skillId == 30101 ? 2 : 1) << option.skillId;
}

TEST_F(SkillLaunchManagerTest, APoolOfThreeIsOfferedWholeInItsOrderWithoutADraw) {
    offer({{502, 1}, {503, 500}, {504, 2}});
    startWith(makePlane());
    // Copied after startWith, so numbers drawn while the battle is set up cannot disturb the
    // comparison.
    const engine::RandomEngine before = engine::RandomEngine::shared();
    const std::vector<SkillOption> options = launch()->getRandomSkills();
    EXPECT_EQ(ids(options), (std::vector<int>{502, 503, 504}));
    // Options offered whole stay in the pool, unlike drawn ones, which are taken out of it. The
    // weight of 500 does not move 503 to the front either.
    EXPECT_EQ(ids(launch()->getPool()), (std::vector<int>{502, 503, 504}));
    EXPECT_TRUE(untouched(before));
    EXPECT_EQ(options[1].weight, 500.0f);
    EXPECT_EQ(options[0].type, SkillType::Skill);
    EXPECT_EQ(shown(503), 1);
}

TEST_F(SkillLaunchManagerTest, AnEmptyOrMissingPoolOffersNothing) {
    startWith(makePlane());
    EXPECT_TRUE(launch()->getRandomSkills().empty());
    EXPECT_TRUE(launch()->getRandomSkillsRefresh().empty());
    // Dropping the table makes the query itself fail, a different case from a table without rows;
    // the pool must come out empty here too.
    ASSERT_TRUE(sql("DROP TABLE 技能投放表"));
    EXPECT_TRUE(launch()->getRandomSkills().empty());
    EXPECT_TRUE(launch()->getPool().empty());
}

TEST_F(SkillLaunchManagerTest, EachPickIsTheFirstOptionWhoseRunningSumReachesTheDraw) {
    // Equal weights 1..4 as running sums: the draw x = 4u / 2^32 picks option ceil(x).
    offer({{502, 1}, {503, 1}, {504, 1}, {505, 1}});
    startWith(makePlane());
    for (uint32_t seed : {1u, 7u, 99u, 12345u}) {
        engine::seedRandom(seed);
        // Taken before the draw, so it yields the same first number that getRandomSkills is about
        // to use.
        engine::RandomEngine copy = engine::RandomEngine::shared();
        const float x = 4.0f * (static_cast<float>(copy.next()) * 0x1p-32f);
        // With u = 0x60000000, x is 4 * 0.375 = 1.5, ceil gives 2 and first is 1, which is skill
        // 503. A draw of exactly 0 would give -1, so max keeps it on the first option.
        const int first = std::max(0, static_cast<int>(std::ceil(x)) - 1);
        const std::vector<SkillOption> options = launch()->getRandomSkills();
        ASSERT_EQ(options.size(), 3u);
        EXPECT_EQ(options[0].skillId, 502 + first) << seed;
        // Three different ones, gone from the pool.
        std::vector<int> drawn = ids(options);
        std::sort(drawn.begin(), drawn.end());
        // On a sorted list std::unique returns the end only if no two neighbours are equal, that
        // is, if no skill was drawn twice.
        EXPECT_EQ(std::unique(drawn.begin(), drawn.end()), drawn.end());
        ASSERT_EQ(launch()->getPool().size(), 1u);
        EXPECT_FALSE(has(options, launch()->getPool()[0].skillId));
    }
}

TEST_F(SkillLaunchManagerTest, TheFirstViewFavoursTheEquippedMainGunsSkill) {
    setItems("(1,103,1,1,1)");
    offer({{10101, 12}, {10301, 12}, {502, 50}, {503, 50}, {504, 50}, {505, 50}});
    startWith(makePlane());
    launch()->refreshSkillPool();
    const auto& pool = launch()->getPool();
    // 10101 wants gun 101, which the plane does not carry.
    EXPECT_FALSE(has(pool, 10101));
    auto gun =
        std::find_if(pool.begin(), pool.end(), [](const SkillOption& o) { return o.skillId == 10301; });
    ASSERT_NE(gun, pool.end());
    // In the first view the weight of 12 from the table is replaced by 100000. Against the 200 of
    // the four other skills, one pick misses the gun's skill with a chance of about 0.2 percent,
    // and three picks in a row practically never do.
    EXPECT_EQ(gun->weight, 100000.0f);
    // Drawing alone does not advance the view, so all twenty draws still see the raised weight;
    // addLaunchTime below is what ends the first view.
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        engine::seedRandom(seed);
        EXPECT_TRUE(has(launch()->getRandomSkills(), 10301)) << seed;
    }
    launch()->addLaunchTime();
    launch()->refreshSkillPool();
    // Looked up again because the refresh refills the pool, after which the earlier iterator must
    // not be used.
    gun = std::find_if(launch()->getPool().begin(), launch()->getPool().end(),
                       [](const SkillOption& o) { return o.skillId == 10301; });
    ASSERT_NE(gun, launch()->getPool().end());
    EXPECT_EQ(gun->weight, 12.0f);
}

TEST_F(SkillLaunchManagerTest, SkillFiveHundredOneWaitsForTheFourthView) {
    offer({{501, 1000}, {502, 1}});
    startWith(makePlane());
    // The launch is counted at the end of the loop, so the refresh of view 4 sees three launches.
    // The weight of 1000 gives 501 no earlier place: until then it is absent from the pool.
    for (int view = 1; view <= 4; ++view) {
        launch()->refreshSkillPool();
        EXPECT_EQ(has(launch()->getPool(), 501), view == 4) << view;
        launch()->addLaunchTime();
    }
}

TEST_F(SkillLaunchManagerTest, AWeaponWithoutAFreePlaceOrASkillWithoutItsWeaponIsNeverOffered) {
    setItems("(1,101,1,1,1),(2,201,1,1,1)");
    // 20201 adds a second wing gun, 30101 a missile; 511 acts on gun 101, 10201 on gun 102.
    offer({{20201, 100}, {30101, 1}, {511, 1}, {10201, 100}, {502, 1}});
    startWith(makePlane());
    launch()->refreshSkillPool();
    // The two skills left out carry the weight of 100, so if they were in the pool they would turn
    // up in nearly any draw; the rest keep their offered order.
    EXPECT_EQ(ids(launch()->getPool()), (std::vector<int>{30101, 511, 502}));
    for (uint32_t seed = 1; seed <= 10; ++seed) {
        engine::seedRandom(seed);
        const std::vector<SkillOption> options = launch()->getRandomSkills();
        EXPECT_FALSE(has(options, 20201));
        EXPECT_FALSE(has(options, 10201));
    }
    // Without a plane nothing has a place and no weapon is carried.
    launch()->setPlayer(nullptr);
    launch()->refreshSkillPool();
    // 502 remains because it needs neither a free place nor a carried weapon; 511 goes along with
    // gun 101.
    EXPECT_EQ(ids(launch()->getPool()), std::vector<int>{502});
}

TEST_F(SkillLaunchManagerTest, ARefreshDrawsFromWhatTheDrawLeftAndFillsFromItsOptions) {
    offer({{502, 1}, {503, 1}, {504, 1}, {505, 1}, {506, 1}});
    startWith(makePlane());
    const std::vector<SkillOption> first = launch()->getRandomSkills();
    ASSERT_EQ(first.size(), 3u);
    // A copy, since the refresh changes the pool and the expected order is built from what was
    // there before it.
    const std::vector<SkillOption> rest = launch()->getPool();
    ASSERT_EQ(rest.size(), 2u);
    const engine::RandomEngine before = engine::RandomEngine::shared();
    const std::vector<SkillOption> refreshed = launch()->getRandomSkillsRefresh();
    EXPECT_TRUE(untouched(before)); // two left: offered whole
    // If the draw gave 503, 505, 502 and left 504, 506, the refresh offers 504, 506 and then 503,
    // the first option of the earlier draw, to make up three.
    EXPECT_EQ(ids(refreshed), (std::vector<int>{rest[0].skillId, rest[1].skillId, first[0].skillId}));
    EXPECT_EQ(ids(launch()->getLastOptions()), ids(refreshed));

    // The count is written from the one loaded with the draw: the option offered twice shows 1.
    EXPECT_EQ(shown(first[0].skillId), 1);
    EXPECT_EQ(shown(first[1].skillId), 1);
    EXPECT_EQ(shown(rest[0].skillId), 1);
}

TEST_F(SkillLaunchManagerTest, AtMostFourDoubleOffersABattleAndNeverForWeaponsOrTheTopLevel) {
    startWith(makePlane());
    SkillOption weapon{20101, 1, 10, SkillType::Weapon, 0};
    SkillOption top{502, 3, 10, SkillType::Skill, 0}; // 502 has three levels
    // One copy covers both refusals: a weapon and a skill at its top level are turned down before
    // any random number is used.
    const engine::RandomEngine before = engine::RandomEngine::shared();
    EXPECT_FALSE(launch()->isDoubleSkill(weapon));
    EXPECT_FALSE(launch()->isDoubleSkill(top));
    EXPECT_TRUE(untouched(before));

    SkillOption skill{502, 1, 10, SkillType::Skill, 0};
    int granted = 0;
    int luckyRefused = 0;
    for (int call = 0; call < 200; ++call) {
        // Predicts the answer by making the same draw on a copy: 30 or less out of 1 to 100 is
        // lucky. It has to be copied anew for each call because untouched() also moves the shared
        // engine.
        engine::RandomEngine copy = engine::RandomEngine::shared();
        const bool lucky = copy.randomInt(1, 100) <= 30;
        const bool answer = launch()->isDoubleSkill(skill);
        EXPECT_TRUE(untouched(copy)); // one draw a call
        if (answer) {
            EXPECT_TRUE(lucky);
            ++granted;
        } else if (lucky) {
            // A lucky draw may be refused only once the four grants are used up. With 200 calls at
            // 30 percent, some 60 are lucky, so the limit is reached and then tested many times.
            EXPECT_EQ(granted, 4);
            ++luckyRefused;
        }
    }
    EXPECT_EQ(granted, 4);
    EXPECT_GT(luckyRefused, 0); // the fifth lucky draw was refused
    EXPECT_EQ(launch()->getDoubleTime(), 4);
    // The count belongs to one battle, so a new start sets it back to 0.
    startWith(makePlane());
    EXPECT_EQ(launch()->getDoubleTime(), 0);
}

TEST_F(SkillLaunchManagerTest, ThePoolTextNamesEachOption) {
    offer({{502, 1}, {401, 1}});
    startWith(makePlane());
    launch()->refreshSkillPool();
    // The options appear in pool order, here the order they were offered in, not sorted by id.
    EXPECT_EQ(launch()->printSkillPoolMap(), "【三选一池子】  技能id:502  等级:1  技能id:401  等级:1");
}

TEST_F(SkillLaunchManagerTest, TheSampleDrawOffersEveryKindOfSkillAtLevelOne) {
    // The packaged tables as shipped: every offerable skill has its progress row, none held.
    ASSERT_TRUE(apptest::openSampleDatabase(base + "/Sample.db"));
    EXPECT_EQ(cell("SELECT COUNT(*) FROM 技能获取表 WHERE 技能等级 <> 0 OR 出现次数 <> 0"), "0");
    EXPECT_EQ(cell("SELECT COUNT(DISTINCT 技能id) FROM 技能投放表 WHERE 技能id NOT IN (SELECT 技能id FROM "
                   "技能获取表)"),
              "0");
    // Each offer must match a skill row in id, level and type together; a matching id alone is not
    // enough.
    EXPECT_EQ(cell("SELECT COUNT(*) FROM 技能投放表 AS t WHERE NOT EXISTS (SELECT 1 FROM 技能表 AS s WHERE "
                   "s.技能id = t.技能id AND s.技能等级 = t.技能等级 AND s.技能类型 = t.技能类型)"),
              "0");
    // The player's equipment is added by hand: gun 101 alone, equipped. That is why 10101 is in
    // the pool below and 10201, which acts on gun 102, is not; 501 is still held back in the first
    // view.
    ASSERT_TRUE(
        sql("CREATE TABLE UsrEquipData(id integer,equipId integer,level integer,rarity integer,isEquipped "
            "integer); INSERT INTO UsrEquipData VALUES(1,101,1,1,1);"));
    BasePlane* plane = makePlane();
    startWith(plane);
    launch()->refreshSkillPool();
    const auto& pool = launch()->getPool();
    EXPECT_TRUE(has(pool, 10101));
    EXPECT_TRUE(has(pool, 20101));
    EXPECT_TRUE(has(pool, 401));
    EXPECT_FALSE(has(pool, 501));
    EXPECT_FALSE(has(pool, 10201));
    for (const SkillOption& option : pool)
        EXPECT_EQ(option.level, 1) << option.skillId;
}

} // namespace
