/*
 * Drives the analytics facade as a battle would and checks what reaches the kit: event names,
 * properties, their types, user records and the log file. The facade is a single shared object
 * that keeps the running stage's wave, chosen skills, revives and item counts between calls, so
 * tests that depend on them begin with startStage. Durations come from a clock the fixture holds
 * still until a test moves it. Resetting the kit just before the call under test keeps earlier
 * records out of the counts.
 */
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "analytics/AnalyticsKit.h"
#include "base/DataManager.h"
#include "base/GameClock.h"
#include "engine/engine.h"
#include "platform/analytics/support/AnalyticsFixture.h"
#include "sdk/stats/QXAnalytics.h"

namespace {

// Passes the base fixture the name for this group of tests; BattleEventsTest adds the clock on top
// of it.
class QXAnalyticsTest : public analyticstest::AnalyticsTest {
protected:
    QXAnalyticsTest() : AnalyticsTest("sdk-stats") {}
};

} // namespace

// Follows one event all the way: first as the kit holds it in memory, then as the line it writes
// to its log.
TEST_F(QXAnalyticsTest, ACoinGainIsReportedWithItsSourceAndAmount) {
    qx::QXAnalytics::getInstance()->onGetRes_Coin(1000, "首次进入游戏");

    const auto& events = kit()->getEvents();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].name, "TA_RES_GET_COIN");
    EXPECT_EQ(events[0].properties,
              json11::Json(json11::Json::object{{"ta_res_source", "首次进入游戏"}, {"ta_res_num", 1000}}));

    // The file is read while the kit is still alive, so the line must already be written when
    // onGetRes_Coin returns, and no other record may come before it.
    std::ifstream in(kit()->getEventLogPath());
    std::string line;
    ASSERT_TRUE(std::getline(in, line));
    // The text is compared exactly. Keys come out in ascending order, so ta_res_num precedes
    // ta_res_source whatever order they were set in.
    EXPECT_EQ(line, R"({"call": "track", "event": "TA_RES_GET_COIN", )"
                    R"("properties": {"ta_res_num": 1000, "ta_res_source": "首次进入游戏"}, )"
                    R"("types": {"ta_res_num": "int", "ta_res_source": "text"}})");
}

namespace {

// The battle's events over a stage started at a clock the test sets.
class BattleEventsTest : public QXAnalyticsTest {
protected:
    void SetUp() override {
        QXAnalyticsTest::SetUp();
        engine::UserDefault::getInstance()->reload();
        // The lambda keeps a pointer to this fixture and reads now on each call, so a test moves
        // time simply by adding seconds to it.
        GameClock::setSource([this] { return now; });
    }
    void TearDown() override {
        // The clock source outlives the test while the lambda points into this fixture. It is
        // dropped before the fixture goes away, or a later time query would read a destroyed
        // object.
        GameClock::setSource(nullptr);
        QXAnalyticsTest::TearDown();
    }
    static qx::QXAnalytics* qxa() { return qx::QXAnalytics::getInstance(); }
    // Gives a copy of the properties of the newest event with that name, so it stays valid after
    // further calls. With no such event it gives a null Json, whose members read as 0, false or
    // empty text and whose lists dump as null, not [].
    static json11::Json last(const std::string& name) {
        const auto events = kit()->getEvents(name);
        return events.empty() ? json11::Json() : events.back().properties;
    }
    // Only the top-level names are collected; a nested list such as ta_equipList counts as one
    // key. An empty object gives an empty set.
    static std::set<std::string> keys(const json11::Json& properties) {
        std::set<std::string> result;
        for (const auto& [key, value] : properties.object_items())
            result.insert(key);
        return result;
    }
    // Starts a stage with plane 2 at level 3 and two equipped items, then its first wave.
    // onLevelStart comes first because it begins the stage's counts anew; onWaveStart then starts
    // the wave's time.
    void startStage(int level = 5) {
        qxa()->onLevelStart(level, 2, 3, {{101, 4, 2}, {201, 1, 1}});
        qxa()->onWaveStart();
    }

    // Seconds. Nothing but the tests moves this on, so expected durations can be exact numbers.
    time_t now = 1767000000;
};

// Compares the sets of property names only; values and types are covered by the tests below. Both
// a missing and an unexpected property fail.
TEST_F(BattleEventsTest, EachBattleEventCarriesExactlyItsProperties) {
    using Keys = std::set<std::string>;
    const Keys none;
    // Several of the events in the selection view carry just the place in the battle.
    const Keys level{"ta_levelId", "ta_waveId"};
    struct Case {
        const char* event;
        std::function<void()> send;
        Keys properties;
    };
    // The rows share one facade, and the first of them starts the stage that the later ones report
    // on, so TA_LevelStart has to stay at the top.
    const std::vector<Case> cases = {
        {"TA_LevelStart",
         [] { qxa()->onLevelStart(5, 1, 1, {}); },
         {"ta_levelId", "ta_planeId", "ta_planeLv", "ta_coin", "ta_energy", "ta_equipList"}},
        {"TA_WaveEnd",
         [] { qxa()->onWaveEnd(); },
         {"ta_levelId", "ta_waveId", "ta_planeId", "ta_planeLv", "ta_getSkillList", "ta_levelTime",
          "ta_waveTime"}},
        {"TA_LevelWin",
         [] { qxa()->onLevelWin(5, 0, 12); },
         {"ta_levelId", "ta_levelPassNum", "ta_planeId", "ta_planeLv", "ta_coinGet", "ta_coinPick",
          "ta_itemHpDrop", "ta_itemHpGet", "ta_levelTime", "ta_getSkillList"}},
        {"TA_LevelFail",
         [] { qxa()->onLevelFail(5, 12); },
         {"ta_levelId", "ta_waveId", "ta_planeId", "ta_planeLv", "ta_coinGet", "ta_reviveNum",
          "ta_itemHpDrop", "ta_itemHpGet", "ta_levelTime", "ta_waveTime", "ta_getSkillList"}},
        {"TA_LevelQuit",
         [] { qxa()->onLevelQuit(); },
         {"ta_levelId", "ta_itemHpDrop", "ta_itemHpGet", "ta_levelTime", "ta_getSkillList"}},
        {"TA_LevelReplay", [] { qxa()->onLevelReplay(5); }, {"ta_levelId"}},
        {"TA_Pause", [] { qxa()->onPause(); }, none},
        {"TA_Resume", [] { qxa()->onResume(); }, none},
        {"TA_PlayerHit",
         [] { qxa()->onPlayerHit("enemy_bullet_1", 150, 10, -20); },
         {"ta_levelId", "ta_waveId", "ta_playerHitSource", "ta_playerHp", "ta_planeId", "ta_planeLv",
          "ta_hitTime", "ta_hitPosX", "ta_hitPosY"}},
        {"TA_PlayerDie",
         [] { qxa()->onPlayerDie(); },
         {"ta_levelId", "ta_waveId", "ta_planeId", "ta_planeLv", "ta_coin"}},
        {"TA_PlayerRevive",
         [] { qxa()->onPlayerRevive(); },
         {"ta_levelId", "ta_waveId", "ta_planeId", "ta_planeLv", "ta_reviveNum"}},
        {"TA_View_3s1", [] { qxa()->enter3S1View(); }, level},
        {"TA_SkillAppear",
         [] {
             qxa()->skillAppear_3s1({"10101", "20201"}, 0);
         },
         {"ta_levelId", "ta_waveId", "ta_skillList", "ta_skillAppearSource"}},
        {"TA_SkillRefresh", [] { qxa()->skillRefresh_3s1(); }, level},
        {"TA_3s1SkillDoubleAppear",
         [] { qxa()->skillDouble_3s1(7); },
         {"ta_levelId", "ta_waveId", "ta_skillId"}},
        {"TA_3s1SkillGet",
         [] { qxa()->skillGet_3s1(7, false); },
         {"ta_levelId", "ta_waveId", "ta_skillId", "ta_getSkillList", "ta_3s1Double"}},
        {"TA_3s1Quit",
         [] { qxa()->quit3s1(qx::QUIT_3s1::Choose); },
         {"ta_levelId", "ta_waveId", "ta_3s1QuitSource", "ta_3s1DuraTime"}},
        {"TA_RES_GET_GEM", [] { qxa()->onGetRes_Gem(20, "游戏阶段胜利"); }, {"ta_res_source", "ta_res_num"}},
        {"TA_RES_CONSUME_COIN",
         [] { qxa()->onConsumeRes_Coin(200, "玩家复活"); },
         {"ta_res_source", "ta_res_num"}},
        {"TA_onGetDesign",
         [] {
             qxa()->onGetDesign({{2, 5}, {1, 6}});
         },
         {"ta_designList"}},
    };
    for (const Case& c : cases) {
        kit()->reset();
        c.send();
        // A win or a revive also writes user records, as a later test shows; getEvents leaves
        // those out, so each row still counts one event.
        const auto& events = kit()->getEvents();
        ASSERT_EQ(events.size(), 1u) << c.event;
        EXPECT_EQ(events[0].name, c.event);
        EXPECT_EQ(keys(events[0].properties), c.properties) << c.event;
    }
    // Waves and items are counted without an event.
    kit()->reset();
    // The effect of these two calls shows up only in later events: the start time in ta_waveTime,
    // the pickup in ta_itemHpGet.
    qxa()->onWaveStart();
    qxa()->onItemGet(ItemType::HpSmall);
    EXPECT_TRUE(kit()->getEvents().empty());
}

// Coins and energy are not arguments of onLevelStart; they are read from DataManager, so they are
// set before the stage starts.
TEST_F(BattleEventsTest, TheStageStartReportsThePlaneTheResourcesAndTheEquippedItems) {
    DataManager::getInstance()->setCoinNum(340);
    DataManager::getInstance()->setEnergyNum(20);
    startStage(9);
    const json11::Json start = last("TA_LevelStart");
    EXPECT_EQ(start["ta_levelId"].int_value(), 9);
    EXPECT_EQ(start["ta_planeId"].int_value(), 2);
    EXPECT_EQ(start["ta_planeLv"].int_value(), 3);
    EXPECT_EQ(start["ta_coin"].int_value(), 340);
    EXPECT_EQ(start["ta_energy"].int_value(), 20);
    EXPECT_EQ(start["ta_equipList"].dump(),
              R"([{"ta_equipId": 101, "ta_equipLevel": 4, "ta_equipRarity": 2}, )"
              R"({"ta_equipId": 201, "ta_equipLevel": 1, "ta_equipRarity": 1}])");
    // A new stage is at wave 1, whatever wave an earlier stage on the shared facade had reached.
    EXPECT_EQ(qxa()->getWaveNum(), 1);
}

// The clock runs 40 s in wave 1, then 10 s, 30 s in the background and 5 s in wave 2. Stage and
// wave times leave the 30 s out; the duration of the selection view does not.
TEST_F(BattleEventsTest, TimesComeFromTheClockAndLeaveTheBackgroundOut) {
    startStage(5);
    now += 40;
    qxa()->onWaveEnd();
    // The wave is sent as text, level and wave number joined by a hyphen.
    EXPECT_EQ(last("TA_WaveEnd")["ta_waveId"].string_value(), "5-1");
    EXPECT_EQ(last("TA_WaveEnd")["ta_waveTime"].number_value(), 40.0);
    EXPECT_EQ(last("TA_WaveEnd")["ta_levelTime"].number_value(), 40.0);

    // Wave 2: 30 s of it in the background.
    qxa()->onWaveStart();
    // Opened before the clock moves, so the view's duration covers all of wave 2 up to quit3s1.
    qxa()->enter3S1View();
    now += 10;
    qxa()->applicationDidEnterBackground();
    now += 30;
    qxa()->applicationWillEnterForeground();
    qxa()->applicationWillEnterForeground(); // a second return changes nothing
    now += 5;
    qxa()->onPlayerHit("enemy_bullet_1", 150.5f, 10, -20);
    const json11::Json hit = last("TA_PlayerHit");
    EXPECT_EQ(hit["ta_waveId"].string_value(), "5-2");
    // 10 + 30 + 5 seconds since the wave began, less 30 in the background, gives 15. Had the
    // second return taken the 30 s off again, this would be -15.
    EXPECT_EQ(hit["ta_hitTime"].number_value(), 15.0);
    // 150.5 has an exact binary form, so the float passed in equals the double compared here.
    EXPECT_EQ(hit["ta_playerHp"].number_value(), 150.5);
    EXPECT_EQ(hit["ta_hitPosY"].number_value(), -20.0);
    qxa()->quit3s1(qx::QUIT_3s1::DoubleRefuse);
    // Here the 30 s in the background count: 10 + 30 + 5 = 45.
    EXPECT_EQ(last("TA_3s1Quit")["ta_3s1DuraTime"].number_value(), 45.0);
    // The reason for leaving goes out as the enum's number, so reordering QUIT_3s1 would change
    // the reported data.
    EXPECT_EQ(last("TA_3s1Quit")["ta_3s1QuitSource"].int_value(), 3);
    qxa()->onLevelFail(6, 99);
    const json11::Json fail = last("TA_LevelFail");
    // Wave 1's 40 s plus the 15 s of wave 2 spent in the foreground; the wave time below has only
    // the 15.
    EXPECT_EQ(fail["ta_levelTime"].number_value(), 55.0);
    EXPECT_EQ(fail["ta_waveTime"].number_value(), 15.0);
    // The level of the report is the one given; the wave is the running one.
    EXPECT_EQ(fail["ta_levelId"].int_value(), 6);
    EXPECT_EQ(fail["ta_waveId"].string_value(), "6-2");
    EXPECT_EQ(fail["ta_coinGet"].int_value(), 99);
}

// Follows the counts that build up during a stage into its result, then checks that a new stage
// clears them.
TEST_F(BattleEventsTest, ChosenSkillsRevivesAndHealsBelongToTheStage) {
    startStage(5);
    qxa()->skillGet_3s1(7, false);
    qxa()->skillGet_3s1(12, true);
    // This event lists the skills held before the pick it reports: after 7, picking 12 still shows
    // only 7. The flag passed as true marks a double pick.
    EXPECT_EQ(last("TA_3s1SkillGet")["ta_getSkillList"].dump(), R"(["7"])");
    EXPECT_TRUE(last("TA_3s1SkillGet")["ta_3s1Double"].bool_value());
    qxa()->onPlayerDie();
    qxa()->onPlayerRevive();
    qxa()->onPlayerRevive();
    EXPECT_EQ(last("TA_PlayerRevive")["ta_reviveNum"].int_value(), 2);
    // Deaths and revives are counted apart: one onPlayerDie and two onPlayerRevive give 1 and 2.
    EXPECT_EQ(qxa()->getDeathNum(), 1);
    // Two of the four items are HpSmall, so ta_itemHpGet ends at 2; the trigger and the bonus coin
    // add nothing.
    for (ItemType type : {ItemType::HpSmall, ItemType::HpSmall, ItemType::Trigger3s1, ItemType::BonusCoin})
        qxa()->onItemGet(type);
    qxa()->onLevelFail(5, 0);
    const json11::Json fail = last("TA_LevelFail");
    // The double pick of 12 put it in the list twice, after the single 7.
    EXPECT_EQ(fail["ta_getSkillList"].dump(), R"(["7", "12", "12"])");
    EXPECT_EQ(fail["ta_reviveNum"].int_value(), 2);
    EXPECT_EQ(fail["ta_itemHpGet"].int_value(), 2);
    EXPECT_EQ(fail["ta_itemHpDrop"].int_value(), 0);

    // The next stage starts from nothing.
    startStage(6);
    qxa()->onLevelWin(6, 0, 15);
    const json11::Json win = last("TA_LevelWin");
    EXPECT_EQ(win["ta_getSkillList"].dump(), "[]");
    EXPECT_EQ(win["ta_itemHpGet"].int_value(), 0);
    // The picked coins are the third argument of onLevelWin.
    EXPECT_EQ(win["ta_coinPick"].int_value(), 15);
    EXPECT_EQ(qxa()->getReviveNum(), 0);
}

TEST_F(BattleEventsTest, DesignsAreListedInAscendingType) {
    qxa()->onGetDesign({{3, 4}, {1, 6}});
    EXPECT_EQ(last("TA_onGetDesign")["ta_designList"].dump(),
              R"([{"ta_designId": 1, "ta_designNum": 6}, {"ta_designId": 3, "ta_designNum": 4}])");
    // An empty gain still sends its event. The expected [] tells an empty list from a missing one,
    // which would dump as null.
    qxa()->onGetDesign({});
    EXPECT_EQ(last("TA_onGetDesign")["ta_designList"].dump(), "[]");
}

// The catalogue by type: each event's properties with the setter that typed them, as the kit
// keeps them.
TEST_F(BattleEventsTest, EachEventTypesItsProperties) {
    struct Case {
        const char* event;
        std::function<void()> send;
        // The exact dump of the types, so the names must be written in ascending order. A nested
        // object or list shows the types of its own fields, one entry for each element.
        const char* types;
    };
    const std::vector<Case> cases = {
        {"TA_LevelStart",
         [] {
             qxa()->onLevelStart(5, 1, 2, {{101, 4, 2}});
         },
         R"({"ta_coin": "int", "ta_energy": "int", "ta_equipList": {"object list": [)"
         R"({"ta_equipId": "int", "ta_equipLevel": "int", "ta_equipRarity": "int"}]}, "ta_levelId": "int", )"
         R"("ta_planeId": "int", "ta_planeLv": "int"})"},
        {"TA_WaveEnd", [] { qxa()->onWaveEnd(); },
         R"({"ta_getSkillList": "text list", "ta_levelId": "int", "ta_levelTime": "double", "ta_planeId": "int", )"
         R"("ta_planeLv": "int", "ta_waveId": "text", "ta_waveTime": "double"})"},
        {"TA_LevelFail", [] { qxa()->onLevelFail(5, 3); },
         R"({"ta_coinGet": "int", "ta_getSkillList": "text list", "ta_itemHpDrop": "int", "ta_itemHpGet": "int", )"
         R"("ta_levelId": "int", "ta_levelTime": "double", "ta_planeId": "int", "ta_planeLv": "int", )"
         R"("ta_reviveNum": "int", "ta_waveId": "text", "ta_waveTime": "double"})"},
        {"TA_PlayerHit", [] { qxa()->onPlayerHit("enemy", 10, 1, 2); },
         R"({"ta_hitPosX": "double", "ta_hitPosY": "double", "ta_hitTime": "double", "ta_levelId": "int", )"
         R"("ta_planeId": "int", "ta_planeLv": "int", "ta_playerHitSource": "text", "ta_playerHp": "double", )"
         R"("ta_waveId": "text"})"},
        {"TA_3s1SkillGet", [] { qxa()->skillGet_3s1(7, true); },
         R"({"ta_3s1Double": "bool", "ta_getSkillList": "text list", "ta_levelId": "int", "ta_skillId": "int", )"
         R"("ta_waveId": "text"})"},
        {"TA_3s1Quit", [] { qxa()->quit3s1(qx::QUIT_3s1::Close); },
         R"({"ta_3s1DuraTime": "double", "ta_3s1QuitSource": "int", "ta_levelId": "int", "ta_waveId": "text"})"},
        {"TA_MultiplyCoin", [] { qxa()->onMultiplyCoin(5, 2, 30); },
         R"({"coin_multiply": "int", "ta_coinGet": "int", "ta_levelId": "int"})"},
        {"TA_AdShouldShow", [] { qxa()->onAdShouldShow(2, "inter_win"); },
         R"({"ta_adName": "text", "ta_adType": "int", "ta_levelId": "int", "ta_waveId": "text"})"},
        {"TA_AdShow", [] { qxa()->onAdShow("id", 12.0f, 2, "admob", "key", "inter_win"); },
         R"({"ta_adId": "text", "ta_adName": "text", "ta_adPlatform": "text", "ta_adType": "int", )"
         R"("ta_ecpm": "double", "ta_less_adKey": "text", "ta_levelId": "int", "ta_waveId": "text"})"},
        {"TA_AdClick", [] { qxa()->onAdClicked("id"); },
         R"({"ta_adId": "text", "ta_levelId": "int", "ta_waveId": "text"})"},
        {"TA_View_Upgrade", [] { qxa()->enterUpgradeView(); }, R"({"ta_coin": "int"})"},
        {"TA_OnEquip",
         [] {
             // The empty second argument shows how an object list without elements is typed:
             // {"object list": []}, with no field types inside.
             qxa()->onEquip({1, 2, 3}, {});
         },
         R"({"ta_equip": {"object": {"ta_equipId": "int", "ta_equipLevel": "int", "ta_equipRarity": "int"}}, )"
         R"("ta_equipList": {"object list": []}, "ta_levelPassId": "int"})"},
        {"TA_onGetDesign",
         [] {
             qxa()->onGetDesign({{1, 2}});
         },
         R"({"ta_designList": {"object list": [{"ta_designId": "int", "ta_designNum": "int"}]}})"},
    };
    for (const Case& c : cases) {
        // Each row gets a stage of its own, and the reset after it drops that stage's
        // TA_LevelStart. Without the reset, the row for TA_LevelStart would find two events.
        startStage(5);
        kit()->reset();
        c.send();
        const auto events = kit()->getEvents(c.event);
        ASSERT_EQ(events.size(), 1u) << c.event;
        EXPECT_EQ(events[0].call, analytics::TrackedEvent::Call::Track) << c.event;
        // Types follow the setter used and not the value, so a whole number sent as a double, such
        // as the hit position 1, must still read as "double".
        EXPECT_EQ(events[0].types.dump(), c.types) << c.event;
    }
}

// Progress goes by level first, then wave. 5-3 is new, 5-2 lies behind it, and 6-1 goes further
// although its wave number is lower, so two of the three stages report.
TEST_F(BattleEventsTest, AWaveCodeIsSavedAndReportedOnlyWhenItGoesFurther) {
    // The stored progress starts at 0, so the first stage is sure to go beyond it.
    DataManager::getInstance()->setWaveStopId(0);
    std::vector<std::string> reported;
    for (const auto& [level, waves] : std::vector<std::pair<int, int>>{{5, 3}, {5, 2}, {6, 1}}) {
        startStage(level);
        // onWaveEnd itself moves the wave number on, so no onWaveStart is needed in between. For
        // {5, 3} this loop ends waves 1 and 2, and the call after the reset ends wave 3.
        for (int wave = 1; wave < waves; ++wave)
            qxa()->onWaveEnd();
        // Drops the reports of the earlier waves, such as 5-1, so that each stage adds at most the
        // report of its last wave.
        kit()->reset();
        qxa()->onWaveEnd();
        for (const auto& record : kit()->getRecords())
            if (record.call == analytics::TrackedEvent::Call::UserSet)
                reported.push_back(record.properties["ta_usrWaveStopId"].string_value());
    }
    EXPECT_EQ(reported, (std::vector<std::string>{"5-3", "6-1"}));
    // The saved form is a number: level 6, wave 1 is 6001, which is how a later level outranks any
    // wave compared here.
    EXPECT_EQ(DataManager::getInstance()->getWaveStopId(), 6001);
}

TEST_F(BattleEventsTest, ResultsSetThePlayerLevelFirstAndRevivesCountForTheUser) {
    DataManager::getInstance()->setUsrLevel(4);
    startStage(5);
    // Removes what starting the stage recorded, so the indexes below begin with the win's own
    // records.
    kit()->reset();
    qxa()->onLevelWin(5, 0, 0);
    using Call = analytics::TrackedEvent::Call;
    const auto& records = kit()->getRecords();
    ASSERT_EQ(records.size(), 3u);
    // The order matters: super properties go out with events sent after them, so the level has to
    // be set before TA_LevelWin is tracked.
    EXPECT_EQ(records[0].call, Call::SuperProperties);
    EXPECT_EQ(records[1].call, Call::UserSet);
    for (size_t i = 0; i < 2; ++i)
        EXPECT_EQ(records[i].properties.dump(), R"({"ta_usrLevel": 4})");
    EXPECT_EQ(records[2].name, "TA_LevelWin");
    EXPECT_EQ(kit()->getSuperProperties()["ta_usrLevel"].int_value(), 4);

    kit()->reset();
    qxa()->onPlayerRevive();
    ASSERT_EQ(kit()->getRecords().size(), 3u);
    EXPECT_EQ(kit()->getRecords()[0].call, Call::UserAdd);
    // The 1 is the amount to add, not a total; the facade's own count of the stage's revives
    // travels in the event instead.
    EXPECT_EQ(kit()->getRecords()[0].properties.dump(), R"({"ta_reviveNum": 1})");
    EXPECT_EQ(kit()->getRecords()[1].call, Call::UserSetOnce);
    EXPECT_EQ(kit()->getRecords()[1].types["ta_firstReviveTime"].string_value(), "date-time");
    const std::string when = kit()->getRecords()[1].properties["ta_firstReviveTime"].string_value();
    // That is 24 characters and the line feed. ASSERT stops here on a wrong length, since back()
    // on an empty text would be undefined.
    ASSERT_EQ(when.size(), 25u) << when; // ctime's text with its line feed
    EXPECT_EQ(when.back(), '\n');
    EXPECT_EQ(kit()->getRecords()[2].name, "TA_PlayerRevive");
}

// Going to the background writes one user record and no event, even with no stage started by the
// test.
TEST_F(BattleEventsTest, GoingToTheBackgroundSetsThePlayTimeAndTheLastPlayTime) {
    qxa()->applicationDidEnterBackground();
    const auto& records = kit()->getRecords();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].call, analytics::TrackedEvent::Call::UserSet);
    EXPECT_EQ(records[0].types.dump(), R"({"ta_allGameTime": "double", "ta_lasetGameTime": "date-time"})");
    // The clock has not moved since SetUp, so no play time has gathered.
    EXPECT_EQ(records[0].properties["ta_allGameTime"].number_value(), 0.0);
    // Ends the background state, which the shared facade would otherwise carry into the next test.
    qxa()->applicationWillEnterForeground();
}

// Drops and pickups are kept as separate counts: two HpSmall dropped and one taken must come out
// as 2 and 1. The trigger and the bonus coin are in the list to show that they leave the count
// alone.
TEST_F(BattleEventsTest, DropsCountLikePickupsAndTriggersAndBonusCoinsNeverCount) {
    startStage(5);
    for (ItemType type : {ItemType::HpSmall, ItemType::Trigger3s1, ItemType::BonusCoin, ItemType::HpSmall})
        qxa()->onItemDrop(type);
    qxa()->onItemGet(ItemType::HpSmall);
    // The counts have no getter in use here, so the stage is quit to bring them out in an event.
    qxa()->onLevelQuit();
    EXPECT_EQ(last("TA_LevelQuit")["ta_itemHpDrop"].int_value(), 2);
    EXPECT_EQ(last("TA_LevelQuit")["ta_itemHpGet"].int_value(), 1);
}

} // namespace
