/*
 * Plays levels on a set clock and reads the level_action table back through a second connection.
 * An ended level becomes a row; a level still running at a pause becomes a JSON snapshot, which
 * the next start turns into a row, or drops if that start second is already stored. restart()
 * followed by stats() makes that next start, since the work is done when the instance is first
 * fetched. The migration tests build tables of the older layout before calling stats() and check
 * what is carried over, also when an earlier run was cut short or the copy fails.
 */
#include "sdk/stats/LevelActionStatistics.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <json11.hpp>

#include "base/SQLiteConnection.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/UserDefault.h"
#include "sdk/stats/support/EventLogTest.h"

namespace {

using Row = std::vector<int>;

// SQLite calls this for each result row, and a return other than 0 would stop the query. An SQL
// NULL arrives as a null pointer and is kept as the text NULL, which rows() could not convert to a
// number.
int keepRow(void* user, int columnCount, char** values, char**) {
    auto* rows = static_cast<std::vector<std::vector<std::string>>*>(user);
    rows->emplace_back();
    for (int c = 0; c < columnCount; ++c)
        rows->back().push_back(values[c] ? values[c] : "NULL");
    return 0;
}

class LevelActionStatisticsTest : public eventlogtest::EventLogTest {
protected:
    void SetUp() override {
        EventLogTest::SetUp();
        director = engine::Director::getInstance();
        director->reset();
        setNow(sdktest::kStartSecond);
    }
    void TearDown() override {
        // An assertion that fails inside exec() returns before its closeDB(), so the connection
        // may still be open here.
        peek.closeDB();
        director->reset();
        EventLogTest::TearDown();
    }
    static LevelActionStatistics* stats() { return LevelActionStatistics::getInstance(); }
    std::string dbPath() const { return writable + LevelActionStatistics::kDatabaseName; }

    // The next process of the install.
    void restart() {
        relaunch();
        director->reset();
        // Reloaded so that the next stats() works from the saved settings and not from values left
        // in memory.
        engine::UserDefault::getInstance()->reload();
    }

    // A connection of the test's own to the statistics database.
    std::vector<std::vector<std::string>> query(const std::string& sql) {
        std::vector<std::vector<std::string>> rows;
        // Opened and closed for each query, so the test holds no connection while the statistics
        // write.
        EXPECT_EQ(peek.initDB(dbPath()), 0);
        EXPECT_EQ(peek.getDataInfo(sql, keepRow, &rows), 0) << sql << ": " << peek.getErrorMsg();
        peek.closeDB();
        return rows;
    }
    void exec(const std::string& sql) {
        // A failed ASSERT leaves this helper, not the test that called it.
        ASSERT_EQ(peek.initDB(dbPath()), 0);
        ASSERT_EQ(peek.updateData(sql), 0) << sql << ": " << peek.getErrorMsg();
        peek.closeDB();
    }
    // Every row, oldest first, as start, end, type, level, end state, play time.
    std::vector<Row> rows() {
        std::vector<Row> out;
        for (const auto& row : query("SELECT * FROM level_action ORDER BY start_time")) {
            out.emplace_back();
            for (const std::string& cell : row)
                out.back().push_back(std::stoi(cell));
        }
        return out;
    }
    json11::Json snapshots() {
        std::string error;
        // A missing or unreadable value parses to a null Json, whose array_items() is empty, so
        // both count as no snapshots.
        return json11::Json::parse(
            engine::UserDefault::getInstance()->getStringForKey(LevelActionStatistics::kSnapshotKey, ""),
            error);
    }
    // One level played for that long and ended with the state.
    void play(int level, int seconds, int endState, int levelType = 1) {
        stats()->levelActionHandle(levelType, level, 1);
        setNow(now() + seconds);
        stats()->levelActionHandle(levelType, level, endState);
        // The start second is the table's key. The extra second keeps the next level from sharing
        // it, which could happen after a play of 0 seconds.
        setNow(now() + 1);
    }

    engine::Director* director = nullptr;
    SQLiteConnection peek;
};

TEST_F(LevelActionStatisticsTest, TheFirstStartMakesTheTableByItsExactStatement) {
    stats();
    const auto sql = query("SELECT sql FROM sqlite_master WHERE type = 'table' AND name = 'level_action'");
    ASSERT_EQ(sql.size(), 1u);
    // SQLite keeps the statement without its closing ";".
    EXPECT_EQ(LevelActionStatistics::createStatement().size(), 708u);
    EXPECT_EQ(sql[0][0] + ";", LevelActionStatistics::createStatement());
    EXPECT_EQ(sql[0][0].rfind("CREATE TABLE level_action (", 0), 0u);
    EXPECT_TRUE(rows().empty());
}

TEST_F(LevelActionStatisticsTest, AnEndedLevelIsOneRowAndLevelZeroLeavesNoTrace) {
    stats()->levelActionHandle(1, 0, 1);
    EXPECT_EQ(stats()->getRunningRecord().end_state, -1);
    // Level 0 was not taken up at its start, so its end finds no running level and writes no row
    // either.
    stats()->levelActionHandle(1, 0, 2);
    EXPECT_TRUE(rows().empty());

    const int start = static_cast<int>(now());
    play(7, 30, 3, 2);
    // play() takes the level first and the type last, while the row has type 2 in front of level
    // 7.
    EXPECT_EQ(rows(), (std::vector<Row>{{start, start + 30, 2, 7, 3, 30}}));
    // The running record keeps how the level ended, not which level it was.
    const LevelAction& record = stats()->getRunningRecord();
    EXPECT_EQ(record.level_id, 0);
    EXPECT_EQ(record.start_time, 0);
    EXPECT_EQ(record.end_state, 3);
    EXPECT_EQ(record.play_time, 30);

    // A level ended within its starting second is not stored.
    play(8, 0, 2);
    EXPECT_EQ(rows().size(), 1u);
}

TEST_F(LevelActionStatisticsTest, TheAverageCountsMissingRowsAsFiftySecondsAndIsCachedBetweenEnds) {
    EXPECT_FLOAT_EQ(stats()->getLastFiveLevelAverageTime(), 50.0f);
    play(1, 30, 2);
    play(2, 40, 3);
    play(3, 20, 2); // too short to count
    play(4, 60, 4);
    // Newest first, the counted times are 60, 40 and 30, and two missing ones count 50 each: (60 +
    // 40 + 30 + 50 + 50) / 5 = 46. The 20 seconds of level 3 are passed over and take no place
    // among the five.
    EXPECT_FLOAT_EQ(stats()->getLastFiveLevelAverageTime(), 46.0f);
    // The newest two that count are 60 and 40. With the short level included they would be 60 and
    // 20, an average of 40.
    EXPECT_FLOAT_EQ(stats()->getLastLevelAverageTime(2), 50.0f);
    const std::vector<LevelAction> last = stats()->getLastLevelAction(5);
    ASSERT_EQ(last.size(), 3u);
    EXPECT_EQ(last[0].level_id, 4);
    EXPECT_EQ(last[2].level_id, 1);

    // A row written behind its back shows only after the next level end.
    exec("INSERT INTO level_action VALUES (10, 500, 1, 9, 2, 500)");
    EXPECT_FLOAT_EQ(stats()->getLastFiveLevelAverageTime(), 46.0f);
    play(5, 30, 2);
    EXPECT_FLOAT_EQ(stats()->getLastFiveLevelAverageTime(), 132.0f); // (30 + 40 + 60 + 30 + 500) / 5
}

TEST_F(LevelActionStatisticsTest, AnInterruptedLevelIsStoredAtTheNextStartAndLeftOutOfTheAverage) {
    const int start = static_cast<int>(now());
    stats()->levelActionHandle(1, 3, 1);
    setNow(now() + 45);
    // A pause writes a snapshot and no row, because the level may still go on.
    stats()->onPause();
    ASSERT_EQ(snapshots().array_items().size(), 1u);
    EXPECT_TRUE(rows().empty());

    restart();
    // The 600 seconds away must not count: end and play time come from the snapshot, 45 seconds
    // after the start.
    setNow(now() + 600);
    stats();
    EXPECT_EQ(rows(), (std::vector<Row>{{start, start + 45, 1, 3, 0, 45}}));
    EXPECT_TRUE(snapshots().array_items().empty());
    // State 0 marks a level that was never ended. If it counted, its 45 seconds would give (45 + 4
    // * 50) / 5 = 49.
    EXPECT_FLOAT_EQ(stats()->getLastFiveLevelAverageTime(), 50.0f);
}

TEST_F(LevelActionStatisticsTest, ALevelResumedAndEndedIsStoredOnceAndItsSnapshotsDropped) {
    const int start = static_cast<int>(now());
    stats()->levelActionHandle(1, 4, 1);
    // Snapshots are taken at 25 and at 35 seconds, and the level ends at 25 + 10 + 15 = 50.
    setNow(now() + 25);
    stats()->onPause();
    setNow(now() + 10);
    stats()->onPause(); // a second trip to the background
    setNow(now() + 15);
    stats()->levelActionHandle(1, 4, 2);
    stats()->onPause(); // no level runs: nothing kept
    EXPECT_EQ(snapshots().array_items().size(), 2u);

    restart();
    stats();
    // Both snapshots carry the start second of the finished row, so they are dropped and its 50
    // seconds stand.
    EXPECT_EQ(rows(), (std::vector<Row>{{start, start + 50, 1, 4, 2, 50}}));
    EXPECT_TRUE(snapshots().array_items().empty());
}

TEST_F(LevelActionStatisticsTest, SnapshotsOfTheOlderLayoutAreSplitAndOnesWithoutALevelTypeSkipped) {
    engine::UserDefault::getInstance()->setStringForKey(
        LevelActionStatistics::kSnapshotKey,
        R"([{"start_time":100,"end_time":160,"level_id":"3_7","end_state":0,"play_time":60},)"
        R"({"start_time":200,"end_time":230,"level_id":"12","end_state":0,"play_time":30},)"
        R"({"start_time":300,"end_time":330,"level_type":2,"level_id":5,"end_state":0,"play_time":30}])");
    // Set up before stats(), because the snapshots are worked through, and the message logged,
    // while the instance is made.
    engine::LogCapture log;
    stats();
    // The id 3_7 is split at the underscore into type 3 and level 7. The id 12 names no type, so
    // its entry is left out, and the last entry already has both as numbers.
    EXPECT_EQ(rows(), (std::vector<Row>{{100, 160, 3, 7, 0, 60}, {300, 330, 2, 5, 0, 30}}));
    EXPECT_TRUE(
        log.contains("LevelActionStatistics: a snapshot's level id \"12\" has no level type, dropped"));
    EXPECT_TRUE(snapshots().array_items().empty());

    // Unreadable snapshot text counts as none.
    restart();
    engine::UserDefault::getInstance()->setStringForKey(LevelActionStatistics::kSnapshotKey, "{not json");
    stats();
    EXPECT_EQ(rows().size(), 2u);
    EXPECT_TRUE(snapshots().array_items().empty());
}

TEST_F(LevelActionStatisticsTest, AFailedInsertKeepsTheRecordForTheNextStartAndReportsIt) {
    const int start = static_cast<int>(now());
    stats();
    // Takes the start second that play() is about to use, so the insert of level 6 meets an
    // existing key. stats() has to run first, as it creates the table.
    exec("INSERT INTO level_action VALUES (" + std::to_string(start) + ", 1, 1, 1, 2, 1)");
    javaCalls();
    play(6, 30, 2);
    const json11::Json kept = snapshots();
    ASSERT_EQ(kept.array_items().size(), 1u);
    EXPECT_EQ(kept[0]["level_id"].int_value(), 6);
    // The kept record has the real end state, 2, where a snapshot taken at a pause has 0.
    EXPECT_EQ(kept[0]["end_state"].int_value(), 2);
    std::vector<eventlogtest::SentRecord> records;
    for (const auto& record : sent())
        if (record.name.rfind("ANA_kce_", 0) == 0) records.push_back(record);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].name, std::string("ANA_kce_") + LevelActionStatistics::kInsertErrorEvent);
    // 19 is SQLITE_CONSTRAINT, which SQLite returns for the key already taken.
    EXPECT_EQ(records[0].record["qorctm_errorCode"].string_value(), "19");
    EXPECT_NE(records[0].record["qorctm_errorMsg"].string_value(), "");

    // The next start finds a row of that start second and drops the record.
    restart();
    stats();
    EXPECT_TRUE(snapshots().array_items().empty());
    EXPECT_EQ(rows().size(), 1u);
}

class LevelActionMigrationTest : public LevelActionStatisticsTest {
protected:
    // The older layout holds type and level in one text: row 4 starts at 400, ends at 430 and has
    // the id 2_4, as 4 % 3 + 1 is 2. Row 11 gets state 0, a level that was never ended.
    void makeOldTable(int rowCount) {
        exec("CREATE TABLE level_action (start_time INTEGER PRIMARY KEY, end_time INTEGER NOT NULL, "
             "level_id TEXT NOT NULL, end_state INTEGER NOT NULL, play_time INTEGER NOT NULL)");
        for (int i = 1; i <= rowCount; ++i)
            exec("INSERT INTO level_action VALUES (" + std::to_string(i * 100) + ", " +
                 std::to_string(i * 100 + 30) + ", '" + std::to_string(i % 3 + 1) + "_" + std::to_string(i) +
                 "', " + (i == 11 ? "0" : "2") + ", 30)");
    }
    std::vector<std::string> tables() {
        std::vector<std::string> names;
        for (const auto& row : query("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name"))
            names.push_back(row[0]);
        return names;
    }
};

TEST_F(LevelActionMigrationTest, AnOlderTableKeepsItsTenNewestEndedRowsSplit) {
    makeOldTable(13);
    exec("INSERT INTO level_action VALUES (50, 80, 'abc', 2, 30)"); // oldest: outside the ten anyway
    stats();
    std::vector<Row> expected;
    // Row 11 is left out for its state, and the ten newest of the others are 13, 12 and 10 down to
    // 3.
    for (int i = 3; i <= 13; ++i)
        if (i != 11) expected.push_back({i * 100, i * 100 + 30, i % 3 + 1, i, 2, 30});
    EXPECT_EQ(rows(), expected);
    EXPECT_EQ(tables(), (std::vector<std::string>{"level_action"}));
    // The migrated table takes new rows.
    play(20, 30, 2);
    EXPECT_EQ(rows().size(), expected.size() + 1);
}

TEST_F(LevelActionMigrationTest, AnOldRowWithoutALevelTypeIsSkippedWithALogLine) {
    makeOldTable(2);
    exec("INSERT INTO level_action VALUES (900, 930, '42', 2, 30)");
    engine::LogCapture log;
    stats();
    // The row with the id 42 is the newest, yet the two older ones still go over: an id that
    // cannot be split costs its own row and not the migration.
    EXPECT_EQ(rows(), (std::vector<Row>{{100, 130, 2, 1, 2, 30}, {200, 230, 3, 2, 2, 30}}));
    EXPECT_TRUE(
        log.contains("LevelActionStatistics: an old row's level id \"42\" has no level type, dropped"));
}

TEST_F(LevelActionMigrationTest, AStaleNewTableDoesNotStopTheMigration) {
    makeOldTable(2);
    // A leftover under this name would make the creation of the new table fail, so it has to go
    // first. Its single column x could not hold the migrated rows.
    exec("CREATE TABLE level_actionNew (x INTEGER)");
    stats();
    EXPECT_EQ(rows().size(), 2u);
    EXPECT_EQ(tables(), (std::vector<std::string>{"level_action"}));
}

TEST_F(LevelActionMigrationTest, AMigrationCutBeforeTheRenameIsFinishedAtTheNextStart) {
    // There is no level_action here, just the filled copy, as if the old table had been dropped
    // and the rename had not run yet. Creating an empty level_action at this point would leave the
    // copied rows behind.
    exec(LevelActionStatistics::createStatement("level_actionNew"));
    exec("INSERT INTO level_actionNew VALUES (100, 130, 2, 1, 2, 30)");
    stats();
    EXPECT_EQ(tables(), (std::vector<std::string>{"level_action"}));
    EXPECT_EQ(rows(), (std::vector<Row>{{100, 130, 2, 1, 2, 30}}));
}

TEST_F(LevelActionMigrationTest, AFailingMigrationLeavesTheOldTableWhole) {
    // An old table without a key can hold two plays of one start second; the second cannot go
    // into the new table, whose conflict rolls the migration back.
    exec("CREATE TABLE level_action (start_time INTEGER, end_time INTEGER, level_id TEXT, end_state INTEGER, "
         "play_time INTEGER)");
    exec("INSERT INTO level_action VALUES (100, 130, '1_1', 2, 30)");
    exec("INSERT INTO level_action VALUES (100, 140, '1_2', 2, 40)");
    exec("INSERT INTO level_action VALUES (200, 230, '1_3', 2, 30)");
    engine::LogCapture log;
    stats();
    EXPECT_TRUE(log.contains("LevelActionStatistics: the table migration failed and was undone"));
    // All three rows are still there, the pair at second 100 included, and the check below shows
    // that the rollback removed the new table as well.
    EXPECT_EQ(query("SELECT * FROM level_action").size(), 3u);
    EXPECT_EQ(tables(), (std::vector<std::string>{"level_action"}));
}

} // namespace
