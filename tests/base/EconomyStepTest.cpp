// One economy step: the saved values and the game database's rows of one change land
// together, and a process killed at any write leaves the change whole or absent.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "base/DataManager.h"
#include "base/EconomyStep.h"
#include "base/GameDefine.h"
#include "base/QXSQLiteManager.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/Log.h"
#include "engine/UserDefault.h"
#include "support/AppTest.h"

namespace {

// Query callback that turns the result into text the tests can compare: columns joined by "|" and
// one line per row, so a row of 5 and a null becomes "5|NULL". A null column pointer has to be
// caught before it reaches std::string.
int appendRow(void* user, int columns, char** values, char**) {
    auto* out = static_cast<std::string*>(user);
    for (int c = 0; c < columns; ++c)
        *out += std::string(c ? "|" : "") + (values[c] ? values[c] : "NULL");
    *out += "\n";
    // Zero lets the query go on to its next row.
    return 0;
}

DataManager* data() {
    return DataManager::getInstance();
}
QXSQLiteManager* db() {
    return QXSQLiteManager::getInstance();
}
engine::UserDefault* store() {
    return engine::UserDefault::getInstance();
}

// Every test starts from 1000 coins, 5 main gun designs, player level 3, no Items rows and one
// Wallet row at 0. The expected numbers below are all derived from these.
class EconomyStepTest : public apptest::AppTest {
protected:
    void SetUp() override {
        // Must come first, because the base fixture provides the directory that the database path
        // is built from.
        AppTest::SetUp();
        dbPath = directory + "PlaneDB.db";
        openDB();
        ASSERT_EQ(db()->updateData("CREATE TABLE Items(id integer); CREATE TABLE Wallet(n integer);"
                                   "INSERT INTO Wallet VALUES(0)"),
                  0);
        data()->setCoinNum(1000);
        data()->setDesignNum(WeaponType::MainGun, 5);
        data()->setUsrLevel(3);
    }
    void TearDown() override {
        // The hook and the listeners are shared by the whole process and capture local variables
        // of the tests by reference. Left in place, they would be called in a later test after
        // those variables are gone.
        EconomyStep::setStepHook(nullptr);
        engine::Director::getInstance()->getEventDispatcher()->removeCustomEventListeners(
            "updateTalentNotice");
        db()->closeDB();
        AppTest::TearDown();
    }
    // An ASSERT returns only from the function it stands in, which has to be void, so a caller
    // goes on after a failed open.
    void openDB() { ASSERT_EQ(db()->initDB(dbPath), 0); }
    // A failed query gives "<error>", so it cannot pass for the empty string of a table without
    // rows.
    static std::string rows(const std::string& query) {
        std::string out;
        return db()->getDataInfo(query, appendRow, &out) == 0 ? out : "<error>";
    }
    // What the settings file holds, as a new process reads it.
    static int savedCoins() {
        restart();
        return store()->getIntegerForKey("qx_a1", -1);
    }
    // A table that does not exist counts as empty, since it is created only once a step needs it.
    // Checking that first also avoids a failing query.
    static bool journalIsEmpty() {
        return !db()->tableIsExist(EconomyStep::kJournalTable) ||
               rows("SELECT COUNT(*) FROM UsrEconomyJournal") == "0\n";
    }

    std::string dbPath;
};

// The change the kill test stops in: 300 coins and 2 designs pay for a new row and a counter.
void (*gPoint)(const char*) = nullptr;
// Lets payForItem serve ordinary tests as well: without a receiver in gPoint the call does
// nothing.
void point(const char* name) {
    if (gPoint) gPoint(name);
}
// Starting from the fixture's values, a landed change leaves 700 coins, 3 designs, item 7 and a
// wallet of 1. Saved values and rows are written alternately, so a kill at either point finds both
// kinds half done.
bool payForItem() {
    EconomyStep step;
    data()->reduceCoinNum(300);
    db()->insertData("INSERT INTO Items VALUES(7)");
    point("inserted");
    data()->addDesignNum(WeaponType::MainGun, -2);
    db()->updateData("UPDATE Wallet SET n = n + 1");
    point("updated");
    return step.commit();
}

TEST_F(EconomyStepTest, ValuesAreHeldUntilTheCommitWritesThemWithTheRows) {
    EconomyStep step;
    EXPECT_TRUE(EconomyStep::isStepOpen());
    data()->addCoinNum(50);
    data()->addCoinNum(25);
    data()->addDesignNum(WeaponType::MainGun, -2);
    data()->setUsrTech_Shop(true);
    db()->insertData("INSERT INTO Items VALUES(1)");
    // The getters read the held values; the store has none of them.
    EXPECT_EQ(data()->getCoinNum(), 1075);
    EXPECT_EQ(data()->getDesignNum(WeaponType::MainGun), 3);
    EXPECT_TRUE(data()->getUsrTech_Shop());
    EXPECT_EQ(store()->getIntegerForKey("qx_a1", -1), 1000);
    // Three entries for four setter calls, as both coin changes go into one: 1000 + 50 + 25 =
    // 1075.
    EXPECT_EQ(data()->getBatchValues().size(), 3u);
    EXPECT_TRUE(step.commit());
    EXPECT_TRUE(step.commit()) << "a second commit answers the first";
    EXPECT_FALSE(EconomyStep::isStepOpen());
    EXPECT_EQ(savedCoins(), 1075);
    EXPECT_EQ(data()->getDesignNum(WeaponType::MainGun), 3);
    EXPECT_TRUE(data()->getUsrTech_Shop());
    EXPECT_EQ(rows("SELECT id FROM Items"), "1\n");
    EXPECT_TRUE(journalIsEmpty());
}

// Leaving the block without a commit drops the step from its destructor. The coins and the row go
// back, but id 2 stays used and the next one is 3.
TEST_F(EconomyStepTest, ADroppedStepLeavesNothingButTheRowIdsItHandedOut) {
    {
        EconomyStep step;
        data()->reduceCoinNum(300);
        EXPECT_EQ(data()->getUsrEquipIdMax(), 2);
        db()->insertData("INSERT INTO Items VALUES(2)");
    }
    EXPECT_EQ(data()->getCoinNum(), 1000);
    EXPECT_EQ(rows("SELECT id FROM Items"), "");
    restart();
    EXPECT_EQ(data()->getUsrEquipIdMax(), 3) << "the id is gone for good";
    EconomyStep step;
    data()->addGemNum(5);
    step.discard();
    // A discarded step is finished; a later commit reports false and does not bring the gems back.
    EXPECT_FALSE(step.commit());
    EXPECT_EQ(data()->getGemNum(), 0);
}

// One failed statement is enough: the coins and the insert before it had worked and are dropped as
// well. The failure is remembered until the commit, so callers need not check each statement but
// must look at the result of apply.
TEST_F(EconomyStepTest, AFailedStatementDropsTheWholeStep) {
    engine::LogCapture log;
    const bool applied = EconomyStep::apply([] {
        data()->reduceCoinNum(300);
        db()->insertData("INSERT INTO Items VALUES(3)");
        db()->updateData("UPDATE NoSuchTable SET n = 1");
    });
    EXPECT_FALSE(applied);
    EXPECT_TRUE(log.contains("economy step dropped: a statement failed"));
    EXPECT_EQ(savedCoins(), 1000);
    EXPECT_EQ(rows("SELECT id FROM Items"), "");
    // A failing query is a read, not a part of the change.
    EXPECT_TRUE(EconomyStep::apply([] {
        db()->getDataInfo("SELECT * FROM NoSuchTable", nullptr, nullptr);
        data()->addCoinNum(1);
    }));
    EXPECT_EQ(data()->getCoinNum(), 1001);
}

TEST_F(EconomyStepTest, WithoutADatabaseOnlyAStepOfSavedValuesApplies) {
    db()->closeDB();
    EXPECT_TRUE(EconomyStep::apply([] { data()->addCoinNum(10); }));
    EXPECT_EQ(savedCoins(), 1010);
    // The failed insert takes the second 10 coins with it, so the total stays at 1010 and does not
    // become 1020.
    EXPECT_FALSE(EconomyStep::apply([] {
        data()->addCoinNum(10);
        db()->insertData("INSERT INTO Items VALUES(4)");
    }));
    EXPECT_EQ(savedCoins(), 1010);
}

TEST_F(EconomyStepTest, TheTalentNoticeWaitsForTheCommitAndGoesWithADroppedStep) {
    int notices = 0;
    engine::Director::getInstance()->getEventDispatcher()->addCustomEventListener(
        "updateTalentNotice", [&notices](engine::EventCustom*) { ++notices; });
    {
        EconomyStep step;
        // Coins and player level would each raise the notice outside a step; inside one they are
        // merged into a single notice after the commit.
        data()->reduceCoinNum(100);
        data()->addUsrLevel(1);
        EXPECT_EQ(notices, 0);
        step.commit();
    }
    EXPECT_EQ(notices, 1);
    EconomyStep::apply([] {}); // nothing to tell
    {
        EconomyStep dropped;
        data()->addCoinNum(5);
    }
    EXPECT_EQ(notices, 1);
    data()->addCoinNum(5); // outside a step at once, as always
    EXPECT_EQ(notices, 2);
}

TEST_F(EconomyStepTest, AStepInsideAStepJoinsIt) {
    {
        EconomyStep outer;
        {
            EconomyStep inner;
            data()->addGemNum(30);
            db()->insertData("INSERT INTO Items VALUES(5)");
            // An inner commit only agrees to the change. Nothing is written until the outer step
            // commits, and that one can still drop it.
            EXPECT_TRUE(inner.commit());
        }
        EXPECT_EQ(store()->getIntegerForKey("qx_a16", 0), 0) << "not before the outer commit";
        data()->reduceCoinNum(200);
        EXPECT_TRUE(outer.commit());
    }
    EXPECT_EQ(data()->getGemNum(), 30);
    EXPECT_EQ(savedCoins(), 800);
    EXPECT_EQ(rows("SELECT id FROM Items"), "5\n");
    // An inner part left without its commit drops the whole change.
    EconomyStep outer;
    data()->reduceCoinNum(200);
    {
        EconomyStep inner;
        db()->insertData("INSERT INTO Items VALUES(6)");
    }
    // The outer commit fails because the inner step ended without agreeing, so the coins stay at
    // 800 instead of falling to 600.
    EXPECT_FALSE(outer.commit());
    EXPECT_EQ(savedCoins(), 800);
    EXPECT_EQ(rows("SELECT id FROM Items"), "5\n");
}

TEST_F(EconomyStepTest, OnlyAStepThatChangesTheDatabaseAndSavedValuesKeepsAJournal) {
    std::vector<std::string> points;
    EconomyStep::setStepHook([&points](const std::string& p) { points.push_back(p); });
    // With only one of the two stores changed there is nothing to keep in agreement, so no journal
    // table is made and the "cleared" point never comes. The table check has to precede
    // payForItem, which creates the table.
    EconomyStep::apply([] { data()->addCoinNum(1); });
    EconomyStep::apply([] { db()->insertData("INSERT INTO Items VALUES(8)"); });
    EXPECT_EQ(points, (std::vector<std::string>{"committed", "flushed", "committed", "flushed"}));
    EXPECT_FALSE(db()->tableIsExist(EconomyStep::kJournalTable));
    points.clear();
    EXPECT_TRUE(payForItem());
    EXPECT_EQ(points, (std::vector<std::string>{"committed", "flushed", "cleared"}));
    EXPECT_TRUE(journalIsEmpty());
}

TEST_F(EconomyStepTest, TheLaunchWritesTheValuesOfAJournalAndClearsIt) {
    EXPECT_EQ(EconomyStep::replayJournal(), 0) << "no journal table";
    ASSERT_EQ(db()->updateData("CREATE TABLE UsrEconomyJournal(key string,isBool integer,value integer)"), 0);
    EXPECT_EQ(EconomyStep::replayJournal(), 0) << "an empty journal";
    ASSERT_EQ(db()->updateData("INSERT INTO UsrEconomyJournal VALUES('qx_a1',0,700),('qx_Design_1',0,3),"
                               "('qx_usrTech_Equip',1,1),('qx_a1',0,650)"),
              0);
    engine::LogCapture log;
    // The result counts journal rows, not keys: qx_a1 appears twice and both are counted. Rows are
    // applied in order, so 650 replaces 700. The second replay below returns 0, because a journal
    // is cleared once its values are saved.
    EXPECT_EQ(EconomyStep::replayJournal(), 4);
    EXPECT_TRUE(log.contains("writing 4 saved values of an unfinished change"));
    EXPECT_EQ(savedCoins(), 650) << "later rows win";
    EXPECT_EQ(data()->getDesignNum(WeaponType::MainGun), 3);
    EXPECT_TRUE(data()->getUsrTech_Equip());
    EXPECT_TRUE(journalIsEmpty());
    EXPECT_EQ(EconomyStep::replayJournal(), 0);
}

TEST_F(EconomyStepTest, AKillAfterAnyWriteLeavesTheChangeWholeOrAbsent) {
    // Every point of one run, in order.
    std::vector<std::string> points;
    // gPoint is a plain function pointer, so its lambda cannot capture anything and reaches the
    // local list through this static.
    static std::vector<std::string>* recording = nullptr;
    recording = &points;
    gPoint = [](const char* name) { recording->push_back(name); };
    EconomyStep::setStepHook([](const std::string& p) { recording->push_back(p); });
    // One undisturbed run collects the points; the loop then repeats the change once per point,
    // killing it there.
    ASSERT_TRUE(payForItem());
    gPoint = nullptr;
    EconomyStep::setStepHook(nullptr);
    ASSERT_EQ(points, (std::vector<std::string>{"inserted", "updated", "committed", "flushed", "cleared"}));

    for (size_t k = 0; k < points.size(); ++k) {
        SCOPED_TRACE("killed after " + points[k]);
        // Undoes what the round before left behind, including the journal table, so every round
        // begins from the same state.
        ASSERT_EQ(db()->updateData("DELETE FROM Items; UPDATE Wallet SET n = 0; DROP TABLE IF EXISTS "
                                   "UsrEconomyJournal"),
                  0);
        data()->setCoinNum(1000);
        data()->setDesignNum(WeaponType::MainGun, 5);
        // An SQLite connection must not be carried across a fork, so the parent closes its own and
        // the child opens another.
        db()->closeDB();
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Static for the same reason as the recorder. Only the child ever counts, in its own
            // copy of the memory, so seen starts at 0 in every round; with k = 1 the first point
            // passes and the second one kills.
            static size_t seen = 0, stopAt = 0;
            stopAt = k;
            auto stop = [](const char*) {
                if (seen++ == stopAt) raise(SIGKILL);
            };
            gPoint = stop;
            EconomyStep::setStepHook([stop](const std::string& p) { stop(p.c_str()); });
            db()->initDB(dbPath);
            payForItem();
            // Reached only when no kill happened, which the parent's status check then reports.
            // _exit keeps the child from running the rest of the test program.
            _exit(0);
        }
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

        // The next launch.
        restart();
        openDB();
        // Index 2 is "committed", the moment the database transaction lands. Before it nothing of
        // the change may remain; from there on all of it must, with the launch completing what is
        // absent.
        const bool whole = k >= 2;
        // Killed between the commit and the flush, only the journal holds the saved values.
        if (points[k] == "committed") {
            EXPECT_EQ(store()->getIntegerForKey("qx_a1", -1), 1000);
        }
        const int replayed = EconomyStep::replayJournal();
        // The two values are coins and designs. After "flushed" they are already saved but the
        // journal still holds them, so they are written again. That changes nothing because the
        // journal keeps final values, not differences: 700 stays 700.
        EXPECT_EQ(replayed, points[k] == "committed" || points[k] == "flushed" ? 2 : 0);
        EXPECT_EQ(data()->getCoinNum(), whole ? 700 : 1000);
        EXPECT_EQ(data()->getDesignNum(WeaponType::MainGun), whole ? 3 : 5);
        EXPECT_EQ(rows("SELECT id FROM Items"), whole ? "7\n" : "");
        EXPECT_EQ(rows("SELECT n FROM Wallet"), whole ? "1\n" : "0\n");
        EXPECT_TRUE(journalIsEmpty());
    }
}

} // namespace
