/*
 * Checks the saved progress kept behind the DataManager singleton: defaults, first-run data, write
 * rules, cooldowns, the copy from the older layout, and batches. Values go in through the
 * manager's setters and come back through its getters, while the key-value store below is read or
 * written directly where a getter would hide what was really saved. A restart() between a write
 * and its check separates values that reached storage from values merely in memory. Several tests
 * run a table of rows against one store, so a row may build on the values the row before it left.
 */
#include <functional>
#include <string>
#include <vector>

#include "support/AppTest.h"

#include "analytics/AnalyticsKit.h"
#include "base/DataManager.h"
#include "base/GB_UserDefault.h"
#include "engine/engine.h"

using apptest::kStartTime;

namespace {

// Adds nothing to the shared fixture; the separate type gives these tests their own suite name,
// with restart(), setNow() and advance() inherited.
class DataManagerTest : public apptest::AppTest {};

// Looked up on every call instead of being kept in a variable, so no test carries a pointer across
// restart().
DataManager* data() {
    return DataManager::getInstance();
}
engine::UserDefault* store() {
    return engine::UserDefault::getInstance();
}
// Design types count from 1 to 5, and the number is also the end of the key: type(3) is saved
// under qx_Design_3. Planes, in contrast, count from 0 to 4.
WeaponType type(int t) {
    return static_cast<WeaponType>(t);
}

// The events add up within a test, so callers compare against the running total: two reporting
// init() calls give 2, not 1 each.
size_t coinReports() {
    return analytics::AnalyticsKit::getInstance()->getEvents("TA_RES_GET_COIN").size();
}

} // namespace

// --- fresh install and first run ---------------------------------------------------------

TEST_F(DataManagerTest, AFreshInstallReadsEveryDefault) {
    // The first column only labels a failure; nothing is looked up by it, which is why "qx_a3 in
    // map levels" can stand there. That row shares its saved value with getLevelPass: the unset -1
    // becomes 0 because the division by 4 truncates toward zero.
    struct IntRow {
        const char* key;
        int (DataManager::*get)() const;
        int expected;
    } ints[] = {
        {"qx_a1", &DataManager::getCoinNum, -1},
        {"qx_a16", &DataManager::getGemNum, 0},
        {"qx_a2", &DataManager::getEnergyNum, 0},
        {"qx_a5", &DataManager::getEnergyStartTime, 0},
        {"qx_a13", &DataManager::getGiftEnergyNum, 10},
        {"qx_a14", &DataManager::getGiftEnergyStartTime, 0},
        {"qx_a3", &DataManager::getLevelPass, -1},
        {"qx_a3 in map levels", &DataManager::getLevelPass_g2, 0},
        {"qx_a4", &DataManager::getWaveStopId, 0},
        {"qx_a10", &DataManager::getEquipPlane, 0},
        {"qx_a11", &DataManager::getLevelToPlay, 0},
        {"qx_usrLevel", &DataManager::getUsrLevel, 1},
        {"qx_usrExp", &DataManager::getUsrExp, 0},
        {"qx_b1", &DataManager::getUsrGroup, -1},
        {"unlockTalentIdx", &DataManager::getUnlockTalentIdx, 0},
        {"blueKeyNum", &DataManager::getBlueKeyNum, 0},
        {"purpleKeyNum", &DataManager::getPurpleKeyNum, 0},
        {"purpleKeyOpenNum", &DataManager::getPurpleKeyOpenNum, 0},
        {"blueOpenNum", &DataManager::getBlueOpenNum, 1},
        {"blueOpenGreateNum", &DataManager::getBlueOpenGreateNum, 1},
        {"purpleOpenNum", &DataManager::getPurpleOpenNum, 1},
        {"purpleOpenEpicNum", &DataManager::getPurpleOpenEpicNum, 1},
        {"hugeOpenNum", &DataManager::getHugeOpenNum, 1},
        {"epicOpenNum", &DataManager::getEpicOpenNum, 1},
        {"last1OpenEquipId", &DataManager::getLast1OpenEquipId, -1},
        {"last2OpenEquipId", &DataManager::getLast2OpenEquipId, -1},
        {"last3OpenEquipId", &DataManager::getLast3OpenEquipId, -1},
        {"last4OpenEquipId", &DataManager::getLast4OpenEquipId, -1},
        {"gemAdStartTime", &DataManager::getGemAdStartTime, -1},
        {"blueLootAdStartTime", &DataManager::getBlueLootStartTime, 0},
        {"purpleLootAdStartTime", &DataManager::getPurpleLootStartTime, 0},
        {"shopDailyRefreshTime", &DataManager::getShopDailyRefreshTime, 0},
        {"ShopCoinFreeNum", &DataManager::getShopCoinFreeNum, 0},
    };
    for (const auto& row : ints)
        EXPECT_EQ((data()->*row.get)(), row.expected) << row.key;

    // Flags whose default is true need care: an absent key must not read as false, or a new player
    // would start with music, effects and vibration off.
    struct BoolRow {
        const char* key;
        bool (DataManager::*get)() const;
        bool expected;
    } bools[] = {
        {"qx_oldPhone", &DataManager::getIsOldPhone, false},
        {"qx_b2", &DataManager::getIsChoosePrivacy, true},
        {"qx_a6", &DataManager::getDebugView, false},
        {"qx_a7", &DataManager::getUsrVibrate, true},
        {"qx_a8", &DataManager::getUsrMusic, true},
        {"qx_a9", &DataManager::getUsrEffect, true},
        {"qx_a12", &DataManager::getUnlock3s1Tech, false},
        {"qx_usrTech_Shop", &DataManager::getUsrTech_Shop, false},
        {"qx_usrTech_Equip", &DataManager::getUsrTech_Equip, false},
        {"qx_usrTech_Talent", &DataManager::getUsrTech_Talent, false},
        {"qx_usrUnlock_Equip", &DataManager::getUsrUnlock_Equip, false},
        {"qx_usrUnlock_Shop", &DataManager::getUsrUnlock_Shop, false},
        {"qx_usrUnlock_Talent", &DataManager::getUsrUnlock_Talent, false},
        {"qx_usr_unlock_talent", &DataManager::getTalentUnlock, false},
        {"isShowMapNotice", &DataManager::getIsShowMapNotice, false},
        {"shopGemFree", &DataManager::getShopGemFree, false},
    };
    for (const auto& row : bools)
        EXPECT_EQ((data()->*row.get)(), row.expected) << row.key;

    // Plane numbers run from 0 to 4 and an unsaved plane is at level 1, still locked. The unlocked
    // planes of a new player come from the first-run data, not from these defaults.
    for (int p = 0; p < 5; ++p) {
        EXPECT_EQ(data()->getPlaneLevel(p), 1) << "plane " << p;
        EXPECT_FALSE(data()->getIsUnlockPlane(p)) << "plane " << p;
    }
    for (int t = 1; t <= 5; ++t)
        EXPECT_EQ(data()->getDesignNum(type(t)), 0) << "type " << t;
    EXPECT_EQ(data()->getLevelPassNum(3), 0);
    // Has to stay after all the reads above, so that a getter which saved its own default would be
    // noticed here.
    EXPECT_TRUE(store()->values().empty()) << "reading writes nothing";
}

// A plain TEST, because it examines a record taken of the first launch and not the live singleton,
// whose one-time initialisation cannot be repeated by asking for the instance again.
TEST(DataManagerFirstLaunch, TheFirstInstanceWritesTheFirstRunDataOnce) {
    const auto& r = apptest::firstLaunch();
    // Stops here when the record was never filled, since the comparisons below would then say
    // nothing about the first launch.
    ASSERT_TRUE(r.ran);
    EXPECT_EQ(r.coins, 1000);
    EXPECT_EQ(r.energy, 100);
    EXPECT_EQ(r.levelPass, 0);
    EXPECT_FALSE(r.oldPhone);
    for (int p = 0; p < 5; ++p) {
        EXPECT_TRUE(r.planesUnlocked[p]) << "plane " << p;
        EXPECT_EQ(r.planeLevels[p], 1) << "plane " << p;
        // The array is indexed from 0 while types start at 1, so designs[0] holds the count of
        // type 1.
        EXPECT_EQ(r.designs[p], 0) << "type " << p + 1;
    }
    EXPECT_EQ(r.coinReports, 1u);
    EXPECT_EQ(r.reportSource, "首次进入游戏");
    EXPECT_EQ(r.reportNum, 1000);
    EXPECT_EQ(r.eventFileLines, 1u);
    EXPECT_EQ(r.coinReportsLater, 1u) << "getInstance initialises once";
    EXPECT_EQ(r.datText, "{}");
}

// init() decides by the old-phone flag alone. While the flag is false each call writes the
// starting values again, so the 5 coins set in between go back to 1000 and a second coin report is
// made.
TEST_F(DataManagerTest, FirstRunDataIsWrittenAtEveryStartUntilThePlayerIsOld) {
    data()->init();
    data()->setCoinNum(5);
    data()->init();
    EXPECT_EQ(data()->getCoinNum(), 1000);
    EXPECT_EQ(coinReports(), 2u);

    // With the flag set, init() must leave progress alone. The values 5, 3 and 7 all differ from
    // the starting 1000, 100 and 1, so a single rewritten one would show; the report count staying
    // at 2 shows that the report is skipped too.
    data()->setIsOldPhone(true);
    data()->setCoinNum(5);
    data()->setEnergyNum(3);
    data()->setPlaneLevel(2, 7);
    data()->init();
    EXPECT_EQ(data()->getCoinNum(), 5);
    EXPECT_EQ(data()->getEnergyNum(), 3);
    EXPECT_EQ(data()->getPlaneLevel(2), 7);
    EXPECT_EQ(coinReports(), 2u);
}

TEST_F(DataManagerTest, FirstRunDataReachesStorage) {
    engine::LogCapture log;
    data()->initUsrData();
    restart();
    EXPECT_EQ(data()->getCoinNum(), 1000);
    EXPECT_EQ(data()->getEnergyNum(), 100);
    EXPECT_TRUE(data()->getIsUnlockPlane(4));
    // Asks for the key itself, because getDesignNum gives 0 both for a saved zero and for a key
    // that was never written.
    EXPECT_TRUE(store()->hasKey("qx_Design_5"));
    EXPECT_TRUE(log.contains("【Data】新用户初始化"));
    EXPECT_EQ(data()->getUsrLevel(), 1);
    EXPECT_EQ(data()->getGemNum(), 0);
}

// --- writes ------------------------------------------------------------------------------

TEST_F(DataManagerTest, EverySetterReachesStorageAtOnce) {
    // The rows run in order on one store and some need the row before: "add coins" expects 11 + 4
    // = 15, and "reduce gems" expects 7 - 2 = 5. Others start from a default, such as player level
    // 1 + 2 = 3 and huge crates 1 + 2 = 3. Purple keys go from 0 to -1, so reducing has no floor
    // at zero. Moving or removing a row can change what a later one should read.
    struct Row {
        const char* name;
        std::function<void()> set;
        std::function<bool()> check;
    } rows[] = {
        {"coins", [] { data()->setCoinNum(11); }, [] { return data()->getCoinNum() == 11; }},
        {"add coins", [] { data()->addCoinNum(4); }, [] { return data()->getCoinNum() == 15; }},
        {"gems", [] { data()->addGemNum(7); }, [] { return data()->getGemNum() == 7; }},
        {"reduce gems", [] { data()->reduceGemNum(2); }, [] { return data()->getGemNum() == 5; }},
        {"energy", [] { data()->setEnergyNum(42); }, [] { return data()->getEnergyNum() == 42; }},
        {"gift energy", [] { data()->setGiftEnergyNum(3); }, [] { return data()->getGiftEnergyNum() == 3; }},
        {"gift timer", [] { data()->startGiftEnergyTiming(); },
         [] { return data()->getGiftEnergyStartTime() == static_cast<int>(kStartTime); }},
        {"wave", [] { data()->setWaveStopId(5003); }, [] { return data()->getWaveStopId() == 5003; }},
        {"plane in use", [] { data()->setEquipPlane(3); }, [] { return data()->getEquipPlane() == 3; }},
        {"level to play", [] { data()->setLevelToPlay(9); }, [] { return data()->getLevelToPlay() == 9; }},
        {"player level", [] { data()->addUsrLevel(2); }, [] { return data()->getUsrLevel() == 3; }},
        {"experience", [] { data()->addUsrExp(30); }, [] { return data()->getUsrExp() == 30; }},
        {"group", [] { data()->setUsrGroup(2); }, [] { return data()->getUsrGroup() == 2; }},
        {"talent", [] { data()->setUnlockTalentIdx(4); }, [] { return data()->getUnlockTalentIdx() == 4; }},
        {"old phone", [] { data()->setIsOldPhone(true); }, [] { return data()->getIsOldPhone(); }},
        {"privacy", [] { data()->setIsChoosePrivacy(false); }, [] { return !data()->getIsChoosePrivacy(); }},
        {"music", [] { data()->setUsrMusic(false); }, [] { return !data()->getUsrMusic(); }},
        {"shop tutorial", [] { data()->setUsrTech_Shop(true); }, [] { return data()->getUsrTech_Shop(); }},
        {"talent notice due", [] { data()->setUsrUnlock_Talent(true); },
         [] { return data()->getUsrUnlock_Talent(); }},
        {"blue keys", [] { data()->addBlueKeyNum(2); }, [] { return data()->getBlueKeyNum() == 2; }},
        {"purple keys", [] { data()->reducePurpleKeyNum(1); },
         [] { return data()->getPurpleKeyNum() == -1; }},
        {"huge crates", [] { data()->addHugeOpenNum(2); }, [] { return data()->getHugeOpenNum() == 3; }},
        {"last draw 3", [] { data()->setLast3OpenEquipId(303); },
         [] { return data()->getLast3OpenEquipId() == 303; }},
        {"gem video", [] { data()->setGemAdStartTime(); },
         [] { return data()->getGemAdStartTime() == static_cast<int>(kStartTime); }},
        {"shop refresh", [] { data()->setShopDailyRefreshTime(77); },
         [] { return data()->getShopDailyRefreshTime() == 77; }},
        {"free gem", [] { data()->setShopGemFree(true); }, [] { return data()->getShopGemFree(); }},
        {"design", [] { data()->addDesignNum(type(4), 6); },
         [] { return data()->getDesignNum(type(4)) == 6; }},
        {"plane level", [] { data()->addPlaneLevel(1); }, [] { return data()->getPlaneLevel(1) == 2; }},
        {"plane unlock", [] { data()->setIsUnlockPlane(3, true); },
         [] { return data()->getIsUnlockPlane(3); }},
        {"level passes", [] { data()->setLevelPassNum(12, 4); },
         [] { return data()->getLevelPassNum(12) == 4; }},
    };
    // Each row gets its own restart between set and check. One restart after the whole table would
    // let a later setter's flush carry an earlier value to storage and hide a setter that does not
    // flush.
    for (const auto& row : rows) {
        row.set();
        restart(); // anything not flushed is gone now
        EXPECT_TRUE(row.check()) << row.name;
    }
}

// All four slots are written before the first is read, each with a different number. If two slots
// shared a key, the later write would replace the earlier one and the first read of that slot
// would fail.
TEST_F(DataManagerTest, EachRecentDrawSlotHasItsOwnKey) {
    data()->setLast1OpenEquipId(101);
    data()->setLast2OpenEquipId(202);
    data()->setLast3OpenEquipId(303);
    data()->setLast4OpenEquipId(404);
    EXPECT_EQ(data()->getLast1OpenEquipId(), 101);
    EXPECT_EQ(data()->getLast2OpenEquipId(), 202);
    EXPECT_EQ(data()->getLast3OpenEquipId(), 303);
    EXPECT_EQ(data()->getLast4OpenEquipId(), 404);
}

// getUsrEquipIdMax is a getter that also writes: it returns the saved number and stores the next
// one at once. A fresh store gives 2, then 3, then 4. Were the increase left unflushed, the call
// after a restart would return an id that an equipment row already uses.
TEST_F(DataManagerTest, EquipmentRowIdsAreNeverHandedOutTwiceAcrossRestarts) {
    EXPECT_EQ(data()->getUsrEquipIdMax(), 2);
    restart(); // killed before any other write
    EXPECT_EQ(data()->getUsrEquipIdMax(), 3);
    restart();
    EXPECT_EQ(data()->getUsrEquipIdMax(), 4);
}

// --- level progress ----------------------------------------------------------------------

TEST_F(DataManagerTest, TheLevelPassStaysBelowTheLastStageLevel) {
    // Written past the setter, which would have lowered it. This shows that the getter limits a
    // too high saved value by itself: 70 reads as 63, and the map level follows from the limited
    // value, 63 / 4 = 15.
    store()->setIntegerForKey("qx_a3", 70);
    EXPECT_EQ(data()->getLevelPass(), 63);
    EXPECT_EQ(data()->getLevelPass_g2(), 15);

    // The store is read directly here, since getLevelPass would give 63 even if the setter had
    // saved 100.
    data()->setLevelPass(100);
    EXPECT_EQ(store()->getIntegerForKey("qx_a3", 0), 63);
    // There is a limit at the top but none at the bottom, so -5 is saved as it is. The map level
    // is then -5 / 4 = -1, and for 7 it is 7 / 4 = 1.
    data()->setLevelPass(-5);
    EXPECT_EQ(store()->getIntegerForKey("qx_a3", 0), -5);
    EXPECT_EQ(data()->getLevelPass_g2(), -1); // truncated toward zero
    data()->setLevelPass(7);
    EXPECT_EQ(data()->getLevelPass_g2(), 1);
}

// The highest passed level and the pass count of a level move independently. Passing level 5 when
// 7 is already reached keeps 7 but still counts a pass for 5; passing 9 raises the level and
// counts a pass for 9.
TEST_F(DataManagerTest, PassingALevelRaisesTheLevelPassOnlyWhenHigherAndAlwaysCountsOnePass) {
    data()->setLevelPass(7);
    data()->addLevelPass(5);
    EXPECT_EQ(data()->getLevelPass(), 7);
    EXPECT_EQ(data()->getLevelPassNum(5), 1);

    data()->addLevelPass(9);
    EXPECT_EQ(data()->getLevelPass(), 9);
    EXPECT_EQ(data()->getLevelPassNum(9), 1);

    // The level number is the first argument and is part of the key, as in qx_a3_9_num. The count
    // goes from 1 to 2 here, one pass per call.
    data()->addLevelPassNum(9, 5);
    EXPECT_EQ(data()->getLevelPassNum(9), 2);
    EXPECT_TRUE(store()->hasKey("qx_a3_9_num"));
}

// --- energy ------------------------------------------------------------------------------

TEST_F(DataManagerTest, EnergyRulesAtTheirEdges) {
    // The refill timer starts only when a change takes energy from 100 or more to below 100. So
    // 105 - 10 = 95 starts it, 110 - 10 = 100 does not because 100 is still full, and 99 - 10 = 89
    // does not because the refill is already running from an earlier moment. Sums are cut at
    // 10000, while negative results are kept.
    struct Row {
        const char* name;
        int start, add, expected;
        bool timerStarts;
    } rows[] = {
        {"spending from a full 100 starts the timer", 100, -10, 90, true},
        {"spending from 99 leaves the timer", 99, -10, 89, false},
        {"spending from above 100 to below it starts the timer", 105, -10, 95, true},
        {"spending from above 100 to exactly 100 leaves the timer", 110, -10, 100, false},
        {"spending from 100 to nothing starts the timer", 100, -100, 0, true},
        {"adding at 100 leaves the timer", 100, 5, 105, false},
        {"adding past the cap stops at 10000", 50, 20000, 10000, false},
        {"no lower bound", 5, -10, -5, false},
    };
    for (const auto& row : rows) {
        // A marker that differs from kStartTime. If the timer is left alone it still reads 123 at
        // the end, which also proves that setEnergyNum on the next line does not touch it.
        store()->setIntegerForKey("qx_a5", 123);
        data()->setEnergyNum(row.start);
        data()->addEnergyNum(row.add);
        restart();
        EXPECT_EQ(data()->getEnergyNum(), row.expected) << row.name;
        EXPECT_EQ(data()->getEnergyStartTime(), row.timerStarts ? static_cast<int>(kStartTime) : 123)
            << row.name;
    }
}

// --- cooldowns ---------------------------------------------------------------------------

TEST_F(DataManagerTest, VideoCooldownsEndOneSecondAfterTheirLength) {
    // A cooldown is over only when more than its length has passed, not when exactly that much
    // has. For the gem video, 300 seconds after the start is still waiting and 301 is done.
    // Lengths are in seconds, so 79200 is 22 hours and 345600 is 4 days.
    struct Row {
        const char* name;
        void (DataManager::*start)();
        bool (DataManager::*done)() const;
        int length;
    } rows[] = {
        {"free gem", &DataManager::setGemAdStartTime, &DataManager::getIsGemAdDone, 300},
        {"blue crate", &DataManager::setBlueLootAdStartTime, &DataManager::getIsBlueAdDone, 79200},
        {"purple crate", &DataManager::setPurpleLootAdStartTime, &DataManager::getIsPurpleAdDone, 345600},
    };
    for (const auto& row : rows) {
        // The row before moved the clock on by its length plus one second, so each row sets it
        // back to the same start.
        setNow(kStartTime);
        // An unset start reads as -1 or 0, and that has to count as finished, or a new player
        // would wait before the first video.
        EXPECT_TRUE((data()->*row.done)()) << row.name << ": never started";
        (data()->*row.start)();
        EXPECT_FALSE((data()->*row.done)()) << row.name << ": just started";
        advance(row.length);
        EXPECT_FALSE((data()->*row.done)()) << row.name << ": exactly its length";
        advance(1);
        EXPECT_TRUE((data()->*row.done)()) << row.name << ": one second more";
    }
}

// The reset saves -1, the same value an unset gem timer reads, so a reset cooldown cannot be told
// from one that never ran.
TEST_F(DataManagerTest, ResettingTheGemCooldownMakesItDone) {
    data()->setGemAdStartTime();
    EXPECT_FALSE(data()->getIsGemAdDone());
    data()->resetGemAdStartTime();
    EXPECT_EQ(data()->getGemAdStartTime(), -1);
    EXPECT_TRUE(data()->getIsGemAdDone());
}

// --- counters with a fixed step ----------------------------------------------------------

TEST_F(DataManagerTest, CountersWithAFixedStep) {
    // addPurpleKeyOpenNum takes no amount and adds one per call, 0 to 2 here. Epic crates start at
    // 1, so adding 3 gives 4.
    data()->addPurpleKeyOpenNum();
    data()->addPurpleKeyOpenNum();
    EXPECT_EQ(data()->getPurpleKeyOpenNum(), 2);
    data()->addEpicOpenNum(3);
    EXPECT_EQ(data()->getEpicOpenNum(), 4);
    // Resetting gives 1, not the 0 that an unset counter reads. Two reductions then lead to -1, as
    // this counter is not stopped at zero; a caller that needs a free one left must test for it
    // first.
    data()->resetShopCoinFreeNum();
    EXPECT_EQ(data()->getShopCoinFreeNum(), 1);
    data()->reduceShopCoinFreeNum();
    data()->reduceShopCoinFreeNum();
    EXPECT_EQ(data()->getShopCoinFreeNum(), -1);
}

// --- design ranking ----------------------------------------------------------------------

TEST_F(DataManagerTest, DesignRanking) {
    // The minimum is the lowest type number among those with the smallest count. The second is the
    // smallest count among the remaining types, where a tie goes to the highest number. For 3, 1,
    // 1, 5, 1 the types 2, 3 and 5 tie at one: 2 is the minimum, and of the remaining 3 and 5 the
    // second is 5. Because the minimum is left out first, the two results differ even when all
    // counts are equal.
    struct Row {
        const char* name;
        int counts[5];
        int min, second;
    } rows[] = {
        {"all equal", {2, 2, 2, 2, 2}, 1, 5},
        {"ties go low for the minimum and high for the second", {3, 1, 1, 5, 1}, 2, 5},
        {"descending", {4, 3, 2, 1, 0}, 5, 4},
        {"type 1 lowest", {0, 5, 5, 5, 5}, 1, 5},
        {"a single second", {9, 0, 1, 9, 9}, 2, 3},
    };
    for (const auto& row : rows) {
        // All five counts are written for every row, since the rows share one store and a count
        // left over would change the ranking.
        for (int t = 1; t <= 5; ++t)
            data()->setDesignNum(type(t), row.counts[t - 1]);
        EXPECT_EQ(static_cast<int>(data()->getDesignMinId()), row.min) << row.name;
        EXPECT_EQ(static_cast<int>(data()->getDesignMinSecondId()), row.second) << row.name;
    }
}

// --- the notice event --------------------------------------------------------------------

TEST_F(DataManagerTest, TalentNoticeFollowsCoinAndPlayerLevelChangesAfterTheWrite) {
    // Each entry records coins and player level as the getters give them while the event is being
    // handled. If the event were sent before the write, the first entry would read 100/4 instead
    // of 150/4.
    std::vector<std::string> seen;
    engine::Director::getInstance()->getEventDispatcher()->addCustomEventListener(
        "updateTalentNotice", [&](engine::EventCustom* e) {
            seen.push_back(std::to_string(data()->getCoinNum()) + "/" +
                           std::to_string(data()->getUsrLevel()));
            EXPECT_EQ(e->getUserData(), nullptr);
        });
    data()->setCoinNum(100);
    data()->setUsrLevel(4);
    // Gem changes belong to the silent group as well, although they go through add and reduce
    // calls like the coins.
    data()->addGemNum(5);
    data()->reduceGemNum(1);
    EXPECT_TRUE(seen.empty()) << "plain setters raise nothing";

    // Comparing the whole list, not just its last entry, also shows that each change raises
    // exactly one event: 100 + 50 = 150, then 150 - 20 = 130, then level 4 + 1 = 5.
    data()->addCoinNum(50);
    EXPECT_EQ(seen, (std::vector<std::string>{"150/4"}));
    data()->reduceCoinNum(20);
    EXPECT_EQ(seen, (std::vector<std::string>{"150/4", "130/4"}));
    data()->addUsrLevel(1);
    EXPECT_EQ(seen, (std::vector<std::string>{"150/4", "130/4", "130/5"}));
}

// --- planes ------------------------------------------------------------------------------

TEST_F(DataManagerTest, PlanesWithoutKeysGiveDefaultsAndWriteNothing) {
    engine::LogCapture log;
    // Valid planes are 0 to 4, so -1 and 5 are the nearest numbers outside and 9 is one further
    // off. The setters drop the write and log it, and the getters fall back to level 1 and locked
    // instead of building a key.
    for (int plane : {-1, 5, 9}) {
        data()->setPlaneLevel(plane, 8);
        data()->addPlaneLevel(plane);
        data()->setIsUnlockPlane(plane, true);
        EXPECT_EQ(data()->getPlaneLevel(plane), 1) << plane;
        EXPECT_FALSE(data()->getIsUnlockPlane(plane)) << plane;
    }
    EXPECT_TRUE(store()->values().empty());
    EXPECT_TRUE(log.contains("plane 9 has no saved keys"));
}

// Saved games depend on these names and on their order. Renaming a stem or swapping two would give
// players the level and unlock of another plane, or the defaults. The levels 10 to 14 are all
// different so that a swap is seen.
TEST_F(DataManagerTest, PlaneKeysFollowThePlaneNumbers) {
    const char* stems[] = {"qx_plane_P12", "qx_plane_P61", "qx_plane_MkV", "qx_plane_P38", "qx_plane_F7U"};
    for (int p = 0; p < 5; ++p) {
        data()->setPlaneLevel(p, 10 + p);
        data()->setIsUnlockPlane(p, true);
        EXPECT_EQ(store()->getIntegerForKey((std::string(stems[p]) + "_level").c_str(), 0), 10 + p);
        EXPECT_TRUE(store()->getBoolForKey((std::string(stems[p]) + "_isUnlock").c_str(), false));
    }
}

// --- older layout and reset --------------------------------------------------------------

TEST_F(DataManagerTest, TheOlderLayoutIsCopiedAndFlagsOfPlanesWithoutKeysAreSkipped) {
    GB_UserDefault* old = GB_UserDefault::getInstance();
    old->setIntegerForKey("Group", 2);
    old->setBoolForKey("debug_plane", true);
    old->setIntegerForKey("coin", 777);
    old->setIntegerForKey("energy", 55);
    old->setIntegerForKey("levelPass", 12);
    // In the older layout a key that is only a number holds the pass count of that level. Level 8
    // is left out on purpose and has to read 0 after the copy.
    old->setIntegerForKey("7", 3);
    old->setIntegerForKey("96", 1);
    // Flags with an even n are true. Through the shift by one, plane0 unlocks plane 1 and plane2
    // unlocks plane 3, while plane1 and plane3 leave planes 2 and 4 locked. The flags plane4 to
    // plane8 would name planes 5 to 9, which have no keys, so each is logged and skipped.
    for (int n = 0; n <= 8; ++n)
        old->setBoolForKey("plane" + std::to_string(n), n % 2 == 0);
    old->setIntegerForKey("energy_startTime", 1234);
    // Level and wave were two values and become one number, level * 1000 + wave: 6 and 4 give
    // 6004.
    old->setIntegerForKey("当前关", 6);
    old->setIntegerForKey("当前波", 4);
    engine::LogCapture log;

    data()->updateUsrData();

    EXPECT_EQ(data()->getUsrGroup(), 2);
    EXPECT_TRUE(data()->getDebugView());
    EXPECT_EQ(data()->getCoinNum(), 777);
    EXPECT_EQ(data()->getEnergyNum(), 55);
    EXPECT_EQ(data()->getLevelPass(), 12);
    EXPECT_EQ(data()->getLevelPassNum(7), 3);
    EXPECT_EQ(data()->getLevelPassNum(96), 1);
    EXPECT_EQ(data()->getLevelPassNum(8), 0);
    // "plane0" to "plane3" name planes 1 to 4; plane 0 keeps its value.
    EXPECT_FALSE(data()->getIsUnlockPlane(0));
    EXPECT_TRUE(data()->getIsUnlockPlane(1));
    EXPECT_FALSE(data()->getIsUnlockPlane(2));
    EXPECT_TRUE(data()->getIsUnlockPlane(3));
    EXPECT_FALSE(data()->getIsUnlockPlane(4));
    for (int n = 4; n <= 8; ++n)
        EXPECT_TRUE(log.contains("plane" + std::to_string(n) + " names plane")) << n;
    EXPECT_EQ(data()->getEnergyStartTime(), 1234);
    EXPECT_EQ(data()->getWaveStopId(), 6004);
}

TEST_F(DataManagerTest, ResetWritesTheStartingProgressWithoutAReport) {
    data()->setCoinNum(3);
    data()->setPlaneLevel(2, 9);
    // Levels 19 and 20 lie on either side of the edge of the reset: the count of 19 goes back to 0
    // and the count of 20 stays at 4.
    data()->setLevelPassNum(19, 4);
    data()->setLevelPassNum(20, 4);
    data()->setDesignNum(type(2), 8);
    data()->resetUsrData();
    EXPECT_EQ(data()->getCoinNum(), 1000);
    EXPECT_EQ(data()->getEnergyNum(), 100);
    EXPECT_EQ(data()->getLevelPass(), 0);
    EXPECT_EQ(data()->getPlaneLevel(2), 1);
    EXPECT_EQ(data()->getLevelPassNum(19), 0);
    EXPECT_EQ(data()->getLevelPassNum(20), 4);
    // Designs survive a reset. Coins return to 1000 without the analytics report that the
    // first-run data makes, so a reset does not appear as coins gained.
    EXPECT_EQ(data()->getDesignNum(type(2)), 8);
    EXPECT_EQ(coinReports(), 0u);
}

// --- batches -----------------------------------------------------------------------------

TEST_F(DataManagerTest, ABatchHoldsItsValuesAndWritesThemWithOneFlush) {
    // Saved before the batch opens, so the store has a known 100 to compare with while the batch
    // holds 100 + 20 - 5 = 115.
    data()->setCoinNum(100);
    data()->beginBatch();
    EXPECT_TRUE(data()->isBatchOpen());
    data()->addCoinNum(20);
    data()->reduceCoinNum(5);
    data()->addDesignNum(type(3), 4);
    // False is already what an unset plane reads, yet the write is held like any other; a batch
    // does not drop values that change nothing.
    data()->setIsUnlockPlane(2, false);
    data()->addEnergyNum(-10); // from 0: no refill start
    EXPECT_EQ(data()->getCoinNum(), 115);
    EXPECT_EQ(data()->getDesignNum(type(3)), 4);
    EXPECT_FALSE(data()->getIsUnlockPlane(2));
    // One value per key, in the order first written; the store has none of them yet.
    const auto& held = data()->getBatchValues();
    // Five changes give four entries, because both coin changes share the one for qx_a1. A qx_a5
    // entry would mean that the energy change had started the refill timer. The assertion ends the
    // test on a wrong size, as the indexes below rely on it.
    ASSERT_EQ(held.size(), 4u);
    EXPECT_EQ(held[0].key, "qx_a1");
    EXPECT_EQ(held[0].value, 115);
    EXPECT_EQ(held[1].key, "qx_Design_3");
    EXPECT_EQ(held[2].key, "qx_plane_MkV_isUnlock");
    EXPECT_TRUE(held[2].isBool);
    EXPECT_EQ(held[3].key, "qx_a2");
    EXPECT_EQ(store()->getIntegerForKey("qx_a1", -1), 100);
    EXPECT_TRUE(data()->commitBatch());
    EXPECT_FALSE(data()->isBatchOpen());
    restart();
    EXPECT_EQ(data()->getCoinNum(), 115);
    EXPECT_EQ(data()->getDesignNum(type(3)), 4);
    EXPECT_EQ(data()->getEnergyNum(), -10);
}

TEST_F(DataManagerTest, ADiscardedBatchLeavesTheSavedValuesAndTheRowIdCounterIsNeverHeld) {
    data()->setGemNum(7);
    data()->beginBatch();
    data()->addGemNum(100);
    // Row ids bypass the batch and are saved at once. If the counter were rolled back with a
    // dropped batch, an id already handed out would be given to a second row. The setter works the
    // same way, so 40 survives both the discard and the restart, and is the next id returned.
    EXPECT_EQ(data()->getUsrEquipIdMax(), 2);
    data()->setUsrEquipIdMax(40);
    data()->discardBatch();
    EXPECT_EQ(data()->getGemNum(), 7);
    restart();
    EXPECT_EQ(data()->getUsrEquipIdMax(), 40);
    // Values written again from elsewhere, with one flush.
    EXPECT_TRUE(data()->writeValues({{"qx_a16", false, 9}, {"qx_usrTech_Talent", true, 1}}));
    // writeValues works without an open batch. Its entries are key, bool flag and number, with a
    // bool carried as 0 or 1, so the 1 for qx_usrTech_Talent reads back as true.
    restart();
    EXPECT_EQ(data()->getGemNum(), 9);
    EXPECT_TRUE(data()->getUsrTech_Talent());
}
