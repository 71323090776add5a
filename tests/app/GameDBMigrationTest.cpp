// The game database on the loading screen: the copy of the packaged database, the migration of
// the player's rows and the rule of when it happens.
#include <gtest/gtest.h>

#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "base/DataManager.h"
#include "base/GameDefine.h"
#include "app/GameDBMigration.h"
#include "base/QXSQLiteManager.h"
#include "engine/FileUtils.h"
#include "engine/JniHelper.h"
#include "engine/Log.h"
#include "engine/UserDefault.h"
#include "host_support/JavaSide.h"
#include "sdk/startup/KorvathRelaunch.h"
#include "support/ResourceRootTest.h"

namespace {

namespace fs = std::filesystem;

// Runs the opening and migration of the game database on real SQLite files and compares the result
// as text. The fixture writes a small package marked version 2, and tests that need an earlier
// player write a live database marked version 1, so the Version table tells afterwards which file
// is in place. run() writes such files and rows() reads them back, both through connections of
// their own, apart from the game's shared one. The first and current app versions and the
// old-phone flag choose the road taken: keep the file, replace it or start anew.
bool run(const std::string& path, const std::string& script) {
    sqlite3* db = nullptr;
    bool ok = sqlite3_open(path.c_str(), &db) == SQLITE_OK &&
              sqlite3_exec(db, script.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(db);
    return ok;
}

// Called by sqlite3_exec once for each row. Columns are joined with "|" and a null column is
// written as NULL, so the values 1 and null give "1|NULL" and a line break. A query without rows
// leaves the text empty, which differs from "<error>".
int appendRow(void* user, int columns, char** values, char**) {
    auto* out = static_cast<std::string*>(user);
    for (int c = 0; c < columns; ++c)
        *out += std::string(c ? "|" : "") + (values[c] ? values[c] : "NULL");
    *out += "\n";
    // Any other value would make sqlite3_exec stop and report an abort.
    return 0;
}

// The rows of a query, one line each; "<error>" when the query fails. The file is opened read
// only, so a missing file stays missing.
std::string rows(const std::string& path, const std::string& query) {
    sqlite3* db = nullptr;
    // Rows gathered before a failure are dropped, because "<error>" replaces the whole text.
    std::string out;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK ||
        sqlite3_exec(db, query.c_str(), appendRow, &out, nullptr) != SQLITE_OK)
        out = "<error>";
    // Needed after a failed open too, as SQLite normally hands out a handle even then; closing a
    // null one does nothing.
    sqlite3_close(db);
    return out;
}

// Version 2 and the three weapons identify the package. It has no player tables, so UsrEquipData
// and UsrDailyGoods in a finished database must have come from the migration.
const char* const kPackage = R"(
    CREATE TABLE Version(v integer); INSERT INTO Version VALUES(2);
    CREATE TABLE 武器表(武器id integer, name string);
    INSERT INTO 武器表 VALUES(101, 'Vulcan'), (103, 'Scatter'), (303, 'Seeker');
)";

// A player's database of the previous app version: its own game tables, old equipment ids and
// five offers (position 4 is empty), one whose title holds a quote.
const char* const kOldDatabase = R"(
    CREATE TABLE Version(v integer); INSERT INTO Version VALUES(1);
    CREATE TABLE 武器表(武器id integer, name string); INSERT INTO 武器表 VALUES(3, 'Scatter');
    CREATE TABLE UsrEquipData(id integer,equipId integer,level integer,rarity integer,isEquipped integer);
    INSERT INTO UsrEquipData VALUES(1,3,7,2,1),(2,12,1,1,0),(5,19,3,4,1),(6,101,2,3,0);
    CREATE TABLE UsrDailyGoods(id integer,title string,num integer,equip_id integer,rarity_id integer,
        design_id integer,goods_type string,currency_type string,price integer,discount integer,
        free_num integer,ad_num integer,buy_num integer,pos integer);
    INSERT INTO UsrDailyGoods VALUES
        (1,'Gems',50,0,0,0,'宝石','',0,0,1,0,0,1),
        (2,'Pilot''s blueprints',10,0,0,3,'卷轴','金币',900,10,0,0,1,2),
        (3,'Vulcan',1,101,2,0,'装备','宝石',120,20,0,0,1,3),
        (5,'Gems',80,0,0,0,'宝石','',0,0,0,1,0,5),
        (6,'Seeker',1,303,1,0,'装备','金币',3000,0,0,0,1,6);
)";

// Ordering by rowid keeps the order of insertion, so a row that is doubled, lost or moved changes
// the text.
const char* const kEquipQuery = "SELECT id,equipId,level,rarity,isEquipped FROM UsrEquipData ORDER BY rowid";
const char* const kOffersQuery = "SELECT * FROM UsrDailyGoods ORDER BY rowid";

// The old items with their ids translated.
const char* const kMigratedEquip = "1|103|7|2|1\n2|303|1|1|0\n5|402|3|4|1\n6|101|2|3|0\n";
// The same four items before translation: 3, 12 and 19 become 103, 303 and 402, while 101 is
// already a new id. The other columns are equal in both texts.
const char* const kOldEquip = "1|3|7|2|1\n2|12|1|1|0\n5|19|3|4|1\n6|101|2|3|0\n";

// Each test begins as a new player on an unchanged version (first and current both 1, not an old
// phone) with a package and no live database written yet. Tests change only what their case needs.
class GameDBMigrationTest : public apptest::ResourceRootTest {
protected:
    void SetUp() override {
        ResourceRootTest::SetUp();
        // The connection belongs to a singleton and could still be open from an earlier test, so
        // it is closed before new files are written.
        QXSQLiteManager::getInstance()->closeDB();
        engine::UserDefault::getInstance()->reload();
        live = engine::FileUtils::getInstance()->getWritablePath() + "PlaneDB.db";
        packaged = root + "PlaneDB.db";
        ASSERT_TRUE(run(packaged, kPackage));
        setVersions(1, 1);
        DataManager::getInstance()->setIsOldPhone(false);
    }
    void TearDown() override {
        // The hook is static and may capture locals of the test. Clearing it here also covers a
        // test that an ASSERT ended early.
        GameDBMigration::setStepHook(nullptr);
        QXSQLiteManager::getInstance()->closeDB();
        ResourceRootTest::TearDown();
        engine::UserDefault::getInstance()->reload();
    }

    // The version code recorded at the first launch and the current one, on the Java side, as
    // a new process finds them (the SDK caches the first one).
    static void setVersions(int first, int current) {
        hostsupport::JavaSide::get().setStaticInt("common/platform", "appVersion", current);
        engine::JniHelper::callStaticVoidMethod("common/platform", "setIntForKey", "(Ljava/lang/String;I)V",
                                                std::string("StatisticsFirstVersionCode"), first);
        // Comes last, so that the values read anew are the two just set.
        KorvathRelaunch::simulateNewProcess();
    }
    // A player of the previous version who has played.
    void oldPlayerUpdated() {
        // A failed ASSERT returns from this helper only; the calling test records the failure and
        // runs on.
        ASSERT_TRUE(run(live, kOldDatabase));
        DataManager::getInstance()->setIsOldPhone(true);
        setVersions(1, 2);
    }
    std::string liveRows(const char* query) const { return rows(live, query); }
    std::string version() const { return liveRows("SELECT v FROM Version"); }

    std::string live;
    std::string packaged;
};

TEST_F(GameDBMigrationTest, AFreshInstallCopiesThePackageAndGetsTheStarterItem) {
    engine::LogCapture log;
    GameDBMigration::openGameDB();
    EXPECT_TRUE(log.contains("qx_ 更换数据库: 首次版本号等于当前版本号，为新用户"));
    EXPECT_TRUE(log.contains("qx_新建表 UsrDailyGoods"));
    // Without an earlier database there are no offers to carry over, so the line about inserting
    // them must be absent.
    EXPECT_FALSE(log.contains("qx_插入商店信息"));
    EXPECT_EQ(version(), "2\n");
    EXPECT_EQ(liveRows("SELECT 武器id FROM 武器表"), "101\n103\n303\n");
    EXPECT_EQ(liveRows(kEquipQuery), "1|101|1|1|1\n");
    EXPECT_EQ(liveRows(kOffersQuery), "");
    // Nothing is left beside the live file, and the game connection reads it.
    EXPECT_FALSE(fs::exists(live + GameDBMigration::kCopySuffix));
    EXPECT_TRUE(QXSQLiteManager::getInstance()->tableIsExist("UsrEquipData"));
}

TEST_F(GameDBMigrationTest, AReturningPlayerOnTheSameVersionKeepsTheDatabase) {
    ASSERT_TRUE(run(live, kOldDatabase));
    // Dropped so that the test can see the table being made again on the road that keeps the file.
    ASSERT_TRUE(run(live, "DROP TABLE UsrDailyGoods"));
    DataManager::getInstance()->setIsOldPhone(true);
    engine::LogCapture log;
    GameDBMigration::openGameDB();
    EXPECT_FALSE(log.contains("更换数据库"));
    // Only the missing shop table is made, with the line of this path.
    EXPECT_EQ(log.count("新建表 UsrDailyGoods"), 1u);
    // The text counted above is also part of the replacement road's line, "qx_新建表 UsrDailyGoods".
    // Only this check tells the two roads apart.
    EXPECT_FALSE(log.contains("qx_新建表"));
    // Still 1: the version 2 package was not copied over the player's file.
    EXPECT_EQ(version(), "1\n");
    EXPECT_EQ(liveRows(kEquipQuery), kOldEquip);
    EXPECT_EQ(liveRows(kOffersQuery), "");
}

TEST_F(GameDBMigrationTest, AnUpdateReplacesTheGameTablesAndKeepsThePlayersRowsOnce) {
    oldPlayerUpdated();
    // Taken before the migration and compared with all columns, so the gap at position 4 and the
    // quote in the title must both survive.
    const std::string offers = liveRows(kOffersQuery);
    engine::LogCapture log;
    GameDBMigration::openGameDB();
    EXPECT_TRUE(log.contains("qx_ 更换数据库: 首次版本号不为当前版本号"));
    EXPECT_TRUE(log.contains("qx_插入商店信息"));
    EXPECT_EQ(version(), "2\n");
    EXPECT_EQ(liveRows("SELECT 武器id FROM 武器表"), "101\n103\n303\n");
    EXPECT_EQ(liveRows(kEquipQuery), kMigratedEquip);
    EXPECT_EQ(liveRows(kOffersQuery), offers);
}

TEST_F(GameDBMigrationTest, MigratingTwiceGivesTheSameTables) {
    oldPlayerUpdated();
    GameDBMigration::openGameDB();
    const std::string equip = liveRows(kEquipQuery), offers = liveRows(kOffersQuery);
    // This call meets rows that are already migrated: 103, 303 and 402 must not be translated
    // again, nor the offers inserted a second time.
    GameDBMigration::openGameDB();
    EXPECT_EQ(liveRows(kEquipQuery), equip);
    EXPECT_EQ(liveRows(kOffersQuery), offers);
    EXPECT_EQ(version(), "2\n");
}

TEST_F(GameDBMigrationTest, APackageFoundAsTheLiveFileIsMigratedInPlaceWithOffersOnce) {
    // The writable directory searched before the assets: the packaged database is the live one.
    oldPlayerUpdated();
    engine::FileUtils::getInstance()->addSearchPath(engine::FileUtils::getInstance()->getWritablePath(),
                                                    true);
    const std::string offers = liveRows(kOffersQuery);
    GameDBMigration::openGameDB();
    // Version 1 shows that the package under the resource root did not take the place, yet the ids
    // below are translated.
    EXPECT_EQ(version(), "1\n");
    EXPECT_EQ(liveRows(kEquipQuery), kMigratedEquip);
    EXPECT_EQ(liveRows(kOffersQuery), offers);
}

TEST_F(GameDBMigrationTest, WithoutAPackageThePlayersRowsAreRewrittenInPlace) {
    oldPlayerUpdated();
    // With no package to copy, the game tables stay at version 1 and only the player's rows
    // change.
    fs::remove(packaged);
    const std::string offers = liveRows(kOffersQuery);
    engine::LogCapture log;
    GameDBMigration::openGameDB();
    EXPECT_TRUE(log.contains("qx Open database file Failed!"));
    EXPECT_EQ(version(), "1\n");
    EXPECT_EQ(liveRows(kEquipQuery), kMigratedEquip);
    EXPECT_EQ(liveRows(kOffersQuery), offers);
}

TEST_F(GameDBMigrationTest, APackageThatIsNotADatabaseLeavesThePlayersDatabaseWhole) {
    oldPlayerUpdated();
    put("PlaneDB.db", "not a database at all");
    GameDBMigration::openGameDB();
    // A package that cannot be read as a database must cost the player nothing: the old file
    // stays, its equipment is still translated, and the copy is removed.
    EXPECT_EQ(version(), "1\n");
    EXPECT_EQ(liveRows(kEquipQuery), kMigratedEquip);
    EXPECT_FALSE(fs::exists(live + GameDBMigration::kCopySuffix));
}

TEST_F(GameDBMigrationTest, ADamagedDatabaseIsKeptAsideAndStartsAgainFromThePackage) {
    ASSERT_TRUE(run(live, kOldDatabase));
    const std::string whole = engine::FileUtils::getInstance()->getStringFromFile(live);
    // The truncated case keeps 8192 + 100 = 8292 bytes. With SQLite's usual pages of 4096 bytes,
    // the next file size above 8192 is 12288, so this guard makes it a real cut in the middle of a
    // page.
    ASSERT_GT(whole.size(), 8192u);
    // The last field is SQLite's own message for the kind of damage, which the log line must
    // repeat in brackets.
    struct Row {
        const char* name;
        std::string bytes;
        const char* says;
    } rows[] = {
        {"not a database", "these bytes were never a database, not even half of one",
         "(file is not a database)"},
        {"truncated", whole.substr(0, 8192 + 100), "(database disk image is malformed)"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        ASSERT_TRUE(engine::FileUtils::getInstance()->writeStringToFile(r.bytes, live));
        engine::FileUtils::getInstance()->writeStringToFile("hot journal", live + "-journal");
        // A returning player on the same version: nothing else would replace the file.
        DataManager::getInstance()->setIsOldPhone(true);
        setVersions(4, 4);
        // A new capture in each round, so that the count of one below belongs to this start alone.
        engine::LogCapture log;
        GameDBMigration::openGameDB();
        EXPECT_EQ(log.count("GameDBMigration: "), 1u);
        EXPECT_TRUE(log.contains("GameDBMigration: " + live + " is damaged " + r.says + "; kept as " + live +
                                 ".damaged, the packaged database goes in its place"));
        // The damaged bytes are kept and no journal is left to be played into the new file; the
        // package with the starter item takes the place, and the settings still know the player.
        EXPECT_EQ(engine::FileUtils::getInstance()->getStringFromFile(live + GameDBMigration::kDamagedSuffix),
                  r.bytes);
        EXPECT_FALSE(fs::exists(live + "-journal"));
        EXPECT_EQ(version(), "2\n");
        EXPECT_EQ(liveRows(kEquipQuery), "1|101|1|1|1\n");
        EXPECT_TRUE(QXSQLiteManager::getInstance()->tableIsExist("UsrDailyGoods"));
        EXPECT_TRUE(DataManager::getInstance()->getIsOldPhone());
        // The next round overwrites the live file, which must not happen under an open connection.
        QXSQLiteManager::getInstance()->closeDB();
    }
}

// The counterpart of the damaged cases: the same returning player on an unchanged version, but
// with a sound file, must see no message, no file set aside and no changed row.
TEST_F(GameDBMigrationTest, ASoundDatabaseIsNeverSetAside) {
    ASSERT_TRUE(run(live, kOldDatabase));
    DataManager::getInstance()->setIsOldPhone(true);
    engine::LogCapture log;
    GameDBMigration::openGameDB();
    EXPECT_FALSE(log.contains("damaged"));
    EXPECT_FALSE(fs::exists(live + GameDBMigration::kDamagedSuffix));
    EXPECT_EQ(version(), "1\n");
    EXPECT_EQ(liveRows(kEquipQuery), kOldEquip);
}

TEST_F(GameDBMigrationTest, TheStaleCopyOfAnInterruptedStartIsNotUsed) {
    oldPlayerUpdated();
    const std::string copy = live + GameDBMigration::kCopySuffix;
    // Version 99 occurs in neither the package nor the player's file, so it would show if the
    // leftover copy were taken up.
    ASSERT_TRUE(run(copy, "CREATE TABLE Version(v integer); INSERT INTO Version VALUES(99);"));
    // SQLite looks for a rollback journal under the database's name plus "-journal", so one left
    // here would be found beside a new copy of the same name.
    engine::FileUtils::getInstance()->writeStringToFile("stale journal", copy + "-journal");
    GameDBMigration::openGameDB();
    EXPECT_EQ(version(), "2\n");
    EXPECT_EQ(liveRows(kEquipQuery), kMigratedEquip);
    EXPECT_FALSE(fs::exists(copy + "-journal"));
}

// One full migration records the names of its steps and the offers it ends with. Then, for each
// step, the old database is written again, a child process migrates it and kills itself at that
// step, and the parent inspects the file. Finally the parent migrates again and must reach the
// same end as an undisturbed run.
TEST_F(GameDBMigrationTest, AKilledMigrationLeavesTheOldOrTheNewDatabaseWhole) {
    // The steps of one migration, recorded on a scratch copy of the same installation.
    oldPlayerUpdated();
    std::vector<std::string> steps;
    GameDBMigration::setStepHook([&steps](const std::string& step) { steps.push_back(step); });
    GameDBMigration::migrate(live);
    GameDBMigration::setStepHook(nullptr);
    // An SQLite connection must not be carried across a fork, so the shared one is closed before
    // the children start.
    QXSQLiteManager::getInstance()->closeDB();
    // The loop below runs once for each recorded step; if the hook were never called, it would
    // pass without testing anything.
    ASSERT_GE(steps.size(), 8u);
    const std::string newOffers = liveRows(kOffersQuery);

    for (size_t k = 0; k < steps.size(); ++k) {
        SCOPED_TRACE("killed after step " + std::to_string(k) + ": " + steps[k]);
        fs::remove(live);
        ASSERT_TRUE(run(live, kOldDatabase));
        const std::string oldOffers = liveRows(kOffersQuery);
        // A separate process is needed because the kill must end the migration without ending the
        // test.
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            size_t seen = 0;
            GameDBMigration::setStepHook([&seen, k](const std::string&) {
                // SIGKILL cannot be caught, so no destructor, rollback or flush runs. The count
                // starts at 0: with k = 2 the child dies on its third step.
                if (seen++ == k) raise(SIGKILL);
            });
            GameDBMigration::migrate(live);
            // Reached only if step k never came; the parent then sees a normal exit and fails the
            // signal check. _exit leaves out the exit handlers and buffers inherited from the test
            // process.
            _exit(0);
        }
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

        // The version decides which set of rows is expected, so a mixture, such as new game tables
        // with untranslated equipment, fails on either branch.
        if (version() == "1\n") {
            EXPECT_EQ(liveRows(kEquipQuery), kOldEquip);
            EXPECT_EQ(liveRows(kOffersQuery), oldOffers);
        } else {
            EXPECT_EQ(version(), "2\n");
            EXPECT_EQ(liveRows(kEquipQuery), kMigratedEquip);
            EXPECT_EQ(liveRows(kOffersQuery), newOffers);
        }
        // The next start completes the migration, each row once.
        GameDBMigration::migrate(live);
        // Closes the connection both for the removal of the file and for the fork in the next
        // round.
        QXSQLiteManager::getInstance()->closeDB();
        EXPECT_EQ(version(), "2\n");
        EXPECT_EQ(liveRows(kEquipQuery), kMigratedEquip);
        EXPECT_EQ(liveRows(kOffersQuery), newOffers);
    }
}

TEST_F(GameDBMigrationTest, TheLaunchFinishesAnInterruptedEconomyStepBeforeMigrating) {
    // A step whose rows committed and whose settings flush never happened, on both roads.
    for (bool updated : {true, false}) {
        SCOPED_TRACE(updated ? "with a migration" : "without one");
        QXSQLiteManager::getInstance()->closeDB();
        fs::remove(live);
        ASSERT_TRUE(run(live, kOldDatabase));
        // The journal rows hold the values the settings should have received: 4321 under qx_a1,
        // read back as the coins, and 6 under qx_Design_2, read back as the WingGun designs.
        ASSERT_TRUE(run(live, "CREATE TABLE UsrEconomyJournal(key string,isBool integer,value integer);"
                              "INSERT INTO UsrEconomyJournal VALUES('qx_a1',0,4321),('qx_Design_2',0,6)"));
        DataManager::getInstance()->setIsOldPhone(true);
        setVersions(1, updated ? 2 : 1);
        GameDBMigration::openGameDB();
        // Reads the settings again from storage, so the two values below must have been saved and
        // not just held in memory.
        engine::UserDefault::getInstance()->reload();
        EXPECT_EQ(DataManager::getInstance()->getCoinNum(), 4321);
        EXPECT_EQ(DataManager::getInstance()->getDesignNum(WeaponType::WingGun), 6);
        EXPECT_EQ(version(), updated ? "2\n" : "1\n");
        EXPECT_EQ(liveRows(kEquipQuery), updated ? kMigratedEquip : kOldEquip);
        // Either end will do: an emptied table gives "0", a table that is gone gives "<error>". A
        // row left over would mean that the step is still pending.
        const std::string journal = liveRows("SELECT COUNT(*) FROM UsrEconomyJournal");
        EXPECT_TRUE(journal == "<error>" || journal == "0\n") << journal;
    }
}

// Each old range moves by its own offset: 1-5 by 100, 6-9 by 195, 10-14 by 291, 15-17 by 486 and
// 18-19 by 383. The rows test both ends of each range; 0, 20, negative and new ids lie outside and
// come back unchanged.
TEST(GameDBMigration, OldEquipmentIdsMoveToTheirRangesAndOthersStay) {
    struct Row {
        const char* name;
        int oldId, newId;
    } rows[] = {
        {"main guns start", 1, 101},
        {"main guns end", 5, 105},
        {"wing guns start", 6, 201},
        {"wing guns end", 9, 204},
        {"missiles start", 10, 301},
        {"missiles end", 14, 305},
        {"drones start", 15, 501},
        {"drones end", 17, 503},
        {"armour start", 18, 401},
        {"armour end", 19, 402},
        {"zero", 0, 0},
        {"twenty", 20, 20},
        {"already new", 101, 101},
        {"negative", -3, -3},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(getEquipIDTranslate(r.oldId), r.newId);
        // Translating twice must equal translating once, because a migration can run again over
        // rows it has already changed.
        EXPECT_EQ(getEquipIDTranslate(getEquipIDTranslate(r.oldId)), r.newId);
    }
}

// The four rows cover each pairing of changed or equal versions with an old or new player. Only
// equal versions with a returning player keep the database; different versions replace it whatever
// the flag says.
TEST_F(GameDBMigrationTest, TheDatabaseIsReplacedAfterAnUpdateAndForANewPlayerOnly) {
    struct Row {
        const char* name;
        int first, current;
        bool oldPhone, handle;
        const char* says;
    } rows[] = {
        {"updated returning player", 1, 2, true, true, "首次版本号不为当前版本号"},
        {"updated new player", 3, 5, false, true, "首次版本号不为当前版本号"},
        {"returning player", 4, 4, true, false, nullptr},
        {"new player", 4, 4, false, true, "首次版本号等于当前版本号，为新用户"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        setVersions(r.first, r.current);
        DataManager::getInstance()->setIsOldPhone(r.oldPhone);
        // Opened after the settings are made, so the row without a message can demand that the
        // decision itself logs nothing at all.
        engine::LogCapture log;
        EXPECT_EQ(isHandleSql(), r.handle);
        if (r.says)
            EXPECT_TRUE(log.contains(r.says));
        else
            EXPECT_TRUE(log.lines().empty());
    }
}

} // namespace
