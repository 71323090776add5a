// The host commands the game carries out: its clock and the dumps of what it holds; the ad
// commands, which the Java side's stand-in networks carry out now.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "app/HostCommands.h"
#include "base/GameClock.h"
#include "base/QXSQLiteManager.h"
#include "engine/FileUtils.h"
#include "engine/HostProbe.h"
#include "sdk/ads/AdUtils.h"
#include "sdk/core/KorvathGateways.h"
#include "sdk/core/KorvathSystem.h"
#include "support/AppTest.h"
#include "support/VideoNetwork.h"

namespace {

using Words = std::vector<std::string>;

// Shared by the tests that drive commands through the host probe as lists of words. The clock, the
// gateways and the video network are process-wide state, so TearDown puts them back for the next
// test.
class HostCommandsTest : public apptest::AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        HostCommands::install();
        // Game time starts at zero here, so a later setLogClock value is also the game time that
        // has passed since the start of the test.
        engine::HostProbe::setLogClock(0, 0);
    }
    void TearDown() override {
        run({"clock", "real"});
        GameClock::setSource(nullptr);
        KorvathSystem::reset();
        engine::HostProbe::setLogClock(0, 0);
        apptest::VideoNetwork::stop();
        AppTest::TearDown();
    }
    static ad::AdUtilsVideo* video() { return ad::AdUtils::shared()->video; }
    bool run(const Words& words) {
        // The answer text is emptied before every command, so out holds the words of the latest
        // command and nothing from an earlier one.
        out.clear();
        return engine::HostProbe::runCommand(words, out);
    }
    std::string out;
};

TEST_F(HostCommandsTest, AFixedClockRunsWithTheHostsGameTimeAndJumps) {
    ASSERT_TRUE(run({"clock", "fixed", "1700000000"})) << out;
    EXPECT_EQ(GameClock::now(), 1700000000);
    // 2999 ms of game time count as 2 whole seconds, so 1700000000 reads as 1700000002 and not as
    // a rounded 1700000003.
    engine::HostProbe::setLogClock(2999, 180); // whole seconds only
    EXPECT_EQ(GameClock::now(), 1700000002);
    ASSERT_TRUE(run({"clock", "+60"})) << out;
    EXPECT_EQ(GameClock::now(), 1700000062);
    ASSERT_TRUE(run({"clock", "at", "1800000000"})) << out;
    EXPECT_EQ(GameClock::now(), 1800000000);
    // The jump to 1800000000 came at 2999 ms, which is second 2. At 5000 ms the game is in second
    // 5, so the clock has moved by 5 - 2 = 3, although just 2001 ms lie between.
    engine::HostProbe::setLogClock(5000, 300); // whole seconds of the game time: 2 then 5
    EXPECT_EQ(GameClock::now(), 1800000003);
    // setLogClock runs no command, so out still holds the answer to "clock at".
    EXPECT_EQ(out, "the clock reads 1800000000");

    ASSERT_TRUE(run({"clock", "real"}));
    ASSERT_TRUE(run({"clock", "+3600"}));
    // The two clocks are read one after the other, so a second may turn over between them; 3599 is
    // therefore accepted beside 3600.
    const long long ahead = static_cast<long long>(GameClock::now() - std::time(nullptr));
    EXPECT_GE(ahead, 3599);
    EXPECT_LE(ahead, 3600);

    // Refused forms share one answer: a missing argument, a negative or empty step, a word for a
    // number, a negative start, and a step of twenty digits that no 64-bit integer can hold.
    for (const Words& bad :
         {Words{"clock"}, Words{"clock", "-5"}, Words{"clock", "+"}, Words{"clock", "at", "x"},
          Words{"clock", "fixed", "-1"}, Words{"clock", "+99999999999999999999"}}) {
        EXPECT_FALSE(run(bad)) << bad.size();
        EXPECT_EQ(out, "expected: clock +SECONDS or clock at EPOCH");
    }
}

TEST_F(HostCommandsTest, TheSdkReadsTheSameClockWithItsFractionAndTheHostsSeed) {
    ASSERT_TRUE(run({"clock", "fixed", "1700000000"})) << out;
    engine::HostProbe::setLogClock(2999, 180);
    // Unlike GameClock, the SDK's clock keeps the milliseconds: 2999 ms add 2.999.
    EXPECT_DOUBLE_EQ(KorvathSystem::wallClock(), 1700000002.999);
    ASSERT_TRUE(run({"clock", "+60"})) << out;
    EXPECT_DOUBLE_EQ(KorvathSystem::wallClock(), 1700000062.999);
    EXPECT_EQ(static_cast<time_t>(KorvathSystem::wallClock()), GameClock::now());

    ASSERT_TRUE(run({"clock", "real"}));
    ASSERT_TRUE(run({"clock", "+3600"}));
    // The SDK's reading has a fraction while std::time gives whole seconds, so the difference can
    // come close to 3601. The upper bound is wider than for GameClock for that reason.
    const double ahead = KorvathSystem::wallClock() - static_cast<double>(std::time(nullptr));
    EXPECT_GE(ahead, 3599.0);
    EXPECT_LE(ahead, 3601.0);

    engine::HostProbe::seedRandom(7);
    // The address passed in has no effect on the result once the host has given a seed: 7 comes
    // back as it was set.
    EXPECT_EQ(KorvathSystem::minStdSeed(this), 7u);
}

TEST_F(HostCommandsTest, AdCommandsScriptTheStandInVideoNetworkNotTheGame) {
    EXPECT_FALSE(run({"ad", "buyEnergy", "ready"})) << "no longer a command of the game";
    using apptest::VideoNetwork;
    VideoNetwork::start();
    EXPECT_TRUE(video()->hasVideo("buyEnergy"));
    ASSERT_EQ(VideoNetwork::command("ad buyEnergy none"), "");
    EXPECT_FALSE(video()->hasVideo("buyEnergy"));
    ASSERT_EQ(VideoNetwork::command("ad buyEnergy ready"), "");
    VideoNetwork::advance(1.5); // the reload the answer started
    EXPECT_TRUE(video()->hasVideo("buyEnergy"));

    // After "defer" the video's callbacks wait until a "deliver" command releases them, one kind
    // at a time.
    ASSERT_EQ(VideoNetwork::command("ad next defer"), "");
    int rewards = 0, closes = 0;
    video()->showVideo(
        "buyEnergy", [&] { ++rewards; }, [&] { ++closes; });
    // This delivery is refused and must leave both callbacks waiting; the counts of one each
    // further down would show it if it had run them.
    EXPECT_NE(VideoNetwork::command("ad deliver close-reward"), "");
    ASSERT_EQ(VideoNetwork::command("ad deliver reward"), "");
    ASSERT_EQ(VideoNetwork::command("ad deliver close"), "");
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(closes, 1);
    // The first "close" used up the waiting callback, so a second one finds nothing to run.
    EXPECT_EQ(VideoNetwork::command("ad deliver close"), "no video waits for its close");
    for (const char* bad : {"ad next sometimes", "ad buyEnergy maybe", "ad buyEnergy", "ad nowhere ready"})
        EXPECT_NE(VideoNetwork::command(bad), "") << bad;
}

TEST_F(HostCommandsTest, OnlyPlayerTablesAreDumped) {
    const std::string path = directory + "/PlaneDB.db";
    QXSQLiteManager* db = QXSQLiteManager::getInstance();
    ASSERT_EQ(db->initDB(path), 0);
    ASSERT_EQ(db->createTable("CREATE TABLE UsrEquipData(id integer,equipId integer,level integer,rarity "
                              "integer,isEquipped integer)",
                              "UsrEquipData"),
              0);
    // The last column is left NULL so that the dump has to print the word NULL for it.
    ASSERT_EQ(db->insertData("INSERT INTO UsrEquipData VALUES (2,101,1,3,NULL)"), 0);

    ASSERT_TRUE(run({"dump", "table", "UsrEquipData"})) << out;
    EXPECT_EQ(out, "table UsrEquipData: 1 rows\nid|equipId|level|rarity|isEquipped\n2|101|1|3|NULL\n");
    // A known player table that has not been created is no error: the command succeeds and says
    // "none".
    ASSERT_TRUE(run({"dump", "table", "UsrDailyGoods"})) << out;
    EXPECT_EQ(out, "table UsrDailyGoods: none");
    EXPECT_FALSE(run({"dump", "table", "sqlite_master"}));
    // rfind with position 0 can match at the start alone, so this is a prefix test that leaves the
    // rest of the listed table names open.
    EXPECT_EQ(out.rfind("\"sqlite_master\" is not a player table (UsrEquipData, ", 0), 0u) << out;
    EXPECT_FALSE(run({"dump", "table", "UsrEquipData\"; DROP TABLE UsrEquipData; --"}));
    EXPECT_TRUE(db->tableIsExist("UsrEquipData"));
    db->closeDB();
}

TEST_F(HostCommandsTest, ShowRefusesAFileThatCannotBeRead) {
    EXPECT_FALSE(run({"show", "no_such_screen"}));
    EXPECT_EQ(out, "the scene file \"no_such_screen\" cannot be read");
    EXPECT_FALSE(run({"show"}));
}

TEST_F(HostCommandsTest, GatewaysNamesTheFileTheSdkReadsItsAddressesFrom) {
    const std::string file = engine::FileUtils::getInstance()->getWritablePath() + "named-gateways.json";
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // command reads the file.
    std::ofstream(file) << "{\"statistics\": \"http://127.0.0.1:9\"}";
    ASSERT_TRUE(run({"gateways", file})) << out;
    EXPECT_EQ(KorvathGateways::getInstance()->baseAddress("statistics"), "http://127.0.0.1:9");
    EXPECT_FALSE(run({"gateways"}));
    EXPECT_EQ(out, "expected: gateways FILE");
    // The gateways object outlives the test and would otherwise keep the local address.
    KorvathGateways::getInstance()->reset();
}

} // namespace
