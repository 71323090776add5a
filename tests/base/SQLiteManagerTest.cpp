/*
 * Runs the shared SQLite connection code against real database files through its two singletons,
 * QXSQLiteManager and SQLiteManager. Each test gets a newly opened PlaneDB.db holding one table,
 * and the connection is closed again in tear-down because the singleton outlives the test.
 * Statements come in two forms, plain SQL text and SQL with ? placeholders plus a list of values,
 * and both report through the same result code and message, which the next statement replaces.
 */
#include <sqlite3.h>

#include <string>
#include <vector>

#include "support/AppTest.h"

#include "base/QXSQLiteManager.h"
#include "base/SQLiteManager.h"

namespace {

class SQLiteManagerTest : public apptest::AppTest {
protected:
    void SetUp() override {
        // The base set-up comes first because the database path is built from its directory.
        AppTest::SetUp();
        ASSERT_EQ(db->initDB(directory + "PlaneDB.db"), SQLITE_OK);
        ASSERT_EQ(db->createTable("CREATE TABLE UsrEquipData(id integer, equipId integer, title string)",
                                  "UsrEquipData"),
                  SQLITE_OK);
    }
    void TearDown() override {
        // Closed before the base tear-down, so no connection is still open when the test's
        // surroundings are taken down.
        db->closeDB();
        AppTest::TearDown();
    }

    QXSQLiteManager* db = QXSQLiteManager::getInstance();
};

struct Item {
    int id = 0;
    std::string title;
    // Tells SQL NULL from empty text, since both leave title empty.
    bool titleNull = false;
};

// Fills the caller's list by column name, as the game's row readers do.
int readItem(void* user, int columns, char** values, char** names) {
    Item item;
    for (int c = 0; c < columns; ++c) {
        // Matching by name makes the reader independent of the column order in the SELECT.
        const std::string name = names[c];
        // SQL NULL arrives as a null pointer, which atoi must not be given; -1 marks it.
        if (name == "id") item.id = values[c] ? std::atoi(values[c]) : -1;
        if (name == "title") {
            item.titleNull = values[c] == nullptr;
            item.title = values[c] ? values[c] : "";
        }
    }
    static_cast<std::vector<Item>*>(user)->push_back(item);
    // Zero asks for the next row. Any other value ends the query with SQLITE_ABORT.
    return 0;
}

} // namespace

TEST_F(SQLiteManagerTest, ARowCallbackFillsTheCallersObject) {
    ASSERT_EQ(db->insertData("INSERT INTO UsrEquipData VALUES(2, 101, 'gun')"), SQLITE_OK);
    ASSERT_EQ(db->insertData("INSERT INTO UsrEquipData VALUES(3, 102, NULL)"), SQLITE_OK);

    std::vector<Item> items;
    // Without ORDER BY, SQL promises no row order, and the checks by index below need one.
    EXPECT_EQ(db->getDataInfo("SELECT id, title FROM UsrEquipData ORDER BY id", readItem, &items), SQLITE_OK);

    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].id, 2);
    EXPECT_EQ(items[0].title, "gun");
    EXPECT_EQ(items[1].id, 3);
    EXPECT_TRUE(items[1].titleNull);
}

TEST_F(SQLiteManagerTest, ABrokenStatementGivesTheErrorCodeAndMessage) {
    EXPECT_EQ(db->getErrorMsg(), "") << "no failure yet";

    // The keyword is misspelt on purpose. -1 keeps a failed count apart from a result of 0 rows.
    EXPECT_EQ(db->getDataCount("SELEC * FROM UsrEquipData"), -1);
    EXPECT_EQ(db->getErrorCode(), SQLITE_ERROR);
    EXPECT_EQ(db->getErrorMsg(), "near \"SELEC\": syntax error");

    EXPECT_EQ(db->updateData("UPDATE UsrEquipData SET level = 1"), SQLITE_ERROR);
    EXPECT_EQ(db->getErrorMsg(), "no such column: level");

    EXPECT_EQ(db->insertData("INSERT INTO UsrEquipData VALUES(1, 1, 'x')"), SQLITE_OK);
    EXPECT_EQ(db->getErrorCode(), SQLITE_OK);
    EXPECT_EQ(db->getErrorMsg(), "") << "the next statement replaces the message";
}

TEST_F(SQLiteManagerTest, CountingCountsRowsNotValues) {
    EXPECT_EQ(db->getDataCount("SELECT * FROM UsrEquipData"), 0);
    for (int i = 0; i < 3; ++i)
        db->insertData("INSERT INTO UsrEquipData VALUES(1, 1, 'x')");
    EXPECT_EQ(db->getDataCount("SELECT * FROM UsrEquipData"), 3);
    // The count is of result rows: count(*) yields a single row, whatever number that row holds.
    EXPECT_EQ(db->getDataCount("SELECT count(*) FROM UsrEquipData"), 1);
}

TEST_F(SQLiteManagerTest, TableAndColumnExistence) {
    EXPECT_TRUE(db->tableIsExist("UsrEquipData"));
    EXPECT_FALSE(db->tableIsExist("UsrDailyGoods"));
    EXPECT_TRUE(db->tableColumnIsExist("UsrEquipData", "equipId"));
    // SQLite itself ignores case in column names, so this check is stricter than a query would be.
    EXPECT_FALSE(db->tableColumnIsExist("UsrEquipData", "equipid")) << "names compare byte for byte";
    EXPECT_FALSE(db->tableColumnIsExist("UsrDailyGoods", "id"));
    // Asking about something absent is a normal answer and not an error.
    EXPECT_EQ(db->getErrorCode(), SQLITE_OK);
}

TEST_F(SQLiteManagerTest, TheStatisticsTableAfterItsNewerLayout) {
    SQLiteManager* stats = SQLiteManager::getInstance();
    ASSERT_EQ(stats->initDB(directory + "database.db"), SQLITE_OK);
    EXPECT_FALSE(stats->tableColumnIsExist("level_action", "level_type"));
    stats->createTable("CREATE TABLE level_action(start_time integer, end_time integer, level_id string)",
                       "level_action");
    // The old layout lacks the column, which is the sign that the table has to be replaced.
    EXPECT_FALSE(stats->tableColumnIsExist("level_action", "level_type"));
    stats->createTable(
        "CREATE TABLE level_action_new(start_time integer, end_time integer, level_type integer, "
        "level_id integer, end_state integer, play_time integer)",
        "level_action_new");
    // The old table must go before the rename, because its name would still be taken.
    stats->deleteTable("DROP TABLE level_action", "level_action");
    EXPECT_EQ(stats->alterTableName("level_action_new", "level_action"), SQLITE_OK);
    EXPECT_TRUE(stats->tableColumnIsExist("level_action", "level_type"));
    EXPECT_FALSE(db->tableIsExist("level_action")) << "the two connections are apart";
    // The fixture closes only db, and a later test expects this singleton to be closed.
    stats->closeDB();
}

TEST_F(SQLiteManagerTest, RenamingAMissingTableReportsSQLitesError) {
    EXPECT_EQ(db->alterTableName("Nothing", "Other"), SQLITE_ERROR);
    EXPECT_EQ(db->getErrorMsg(), "no such table: Nothing");
}

TEST_F(SQLiteManagerTest, NamesWithQuotesStayNames) {
    const std::string odd = "it's \"odd\"";
    // The name goes into the statement in quoted form, while the manager's own methods take it
    // raw.
    ASSERT_EQ(db->createTable("CREATE TABLE " + QXSQLiteManager::quoteIdentifier(odd) + "(a integer)", odd),
              SQLITE_OK);
    EXPECT_TRUE(db->tableIsExist(odd));
    EXPECT_TRUE(db->tableColumnIsExist(odd, "a"));
    // Pasted between quotes in a query, this text would end the literal and make the condition
    // true for every row. Treated as a name, it matches no table.
    EXPECT_FALSE(db->tableIsExist("x' or '1'='1"));
    EXPECT_EQ(db->alterTableName(odd, "renamed'); DROP TABLE UsrEquipData; --"), SQLITE_OK);
    EXPECT_TRUE(db->tableIsExist("renamed'); DROP TABLE UsrEquipData; --"));
    EXPECT_TRUE(db->tableIsExist("UsrEquipData"));
}

TEST_F(SQLiteManagerTest, BoundTextsAreValuesWhateverTheyHold) {
    const std::string title = "Pilot's \"best\" gun'); DROP TABLE UsrEquipData; --";
    // Values fill the placeholders from left to right, and numbers and texts can be mixed in one
    // list.
    ASSERT_EQ(db->insertData("INSERT INTO UsrEquipData (id,equipId,title) VALUES(?,?,?)", {7, 101, title}),
              SQLITE_OK);
    EXPECT_TRUE(db->tableIsExist("UsrEquipData"));

    std::vector<Item> items;
    // The lookup binds the same text again, so quotes and semicolons must come through both ways
    // unchanged.
    EXPECT_EQ(
        db->getDataInfo("SELECT id, title FROM UsrEquipData WHERE title = ?", {title}, readItem, &items),
        SQLITE_OK);
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].id, 7);
    EXPECT_EQ(items[0].title, title);

    // nullptr is stored as SQL NULL, which the count below finds with IS NULL.
    EXPECT_EQ(db->updateData("UPDATE UsrEquipData SET title = ? WHERE id == ?", {nullptr, 7}), SQLITE_OK);
    EXPECT_EQ(db->getDataCount("SELECT * FROM UsrEquipData WHERE title IS NULL AND id == ?", {7}), 1);
    EXPECT_EQ(db->deleteData("DELETE FROM UsrEquipData WHERE id == ?", {7}), SQLITE_OK);
    EXPECT_EQ(db->getDataCount("SELECT * FROM UsrEquipData"), 0);
}

TEST_F(SQLiteManagerTest, BoundFormsRefuseMismatchedValuesAndSecondStatements) {
    // One placeholder but two values: the statement is refused, with a message from the connection
    // code.
    EXPECT_EQ(db->insertData("INSERT INTO UsrEquipData (id) VALUES(?)", {1, 2}), SQLITE_RANGE);
    EXPECT_EQ(db->getErrorMsg(), "the number of values does not match the statement");
    // The bound form takes a single statement, and text after the semicolon refuses the whole
    // call. The table check below shows that the DROP did not run.
    EXPECT_EQ(db->insertData("INSERT INTO UsrEquipData (id) VALUES(?); DROP TABLE UsrEquipData", {1}),
              SQLITE_MISUSE);
    EXPECT_TRUE(db->tableIsExist("UsrEquipData"));
    EXPECT_EQ(db->getDataCount("SELEC ?", {1}), -1);
    EXPECT_EQ(db->getErrorCode(), SQLITE_ERROR);
}

TEST_F(SQLiteManagerTest, ACallbackThatStopsAborts) {
    db->insertData("INSERT INTO UsrEquipData VALUES(1, 1, 'x')");
    db->insertData("INSERT INTO UsrEquipData VALUES(2, 1, 'x')");
    int rows = 0;
    // The lambda captures nothing, so it can be passed as a plain function pointer; its counter
    // travels through the user argument.
    auto stop = [](void* user, int, char**, char**) {
        ++*static_cast<int*>(user);
        return 1;
    };
    EXPECT_EQ(db->getDataInfo("SELECT * FROM UsrEquipData", stop, &rows), SQLITE_ABORT);
    EXPECT_EQ(rows, 1);
    rows = 0;
    // The bound form must stop after the first row in the same way as the plain one.
    EXPECT_EQ(db->getDataInfo("SELECT * FROM UsrEquipData WHERE equipId = ?", {1}, stop, &rows),
              SQLITE_ABORT);
    EXPECT_EQ(rows, 1);
}

TEST_F(SQLiteManagerTest, OpeningAgainClosesTheEarlierConnection) {
    ASSERT_EQ(db->insertData("BEGIN EXCLUSIVE"), SQLITE_OK); // holds the file's lock while open
    // Opening another file has to close the first connection, which also ends its transaction and
    // frees the lock.
    ASSERT_EQ(db->initDB(directory + "other.db"), SQLITE_OK);

    sqlite3* probe = nullptr;
    // A separate connection can take the exclusive lock only when nobody else holds it, so its
    // success proves the close.
    ASSERT_EQ(sqlite3_open((directory + "PlaneDB.db").c_str(), &probe), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(probe, "BEGIN EXCLUSIVE; COMMIT", nullptr, nullptr, nullptr), SQLITE_OK)
        << "the first connection still holds its lock";
    sqlite3_close(probe);
}

TEST_F(SQLiteManagerTest, AFailedOpenLeavesTheConnectionClosedAndSaysWhy) {
    // A folder that does not exist cannot hold the database file.
    EXPECT_NE(db->initDB(directory + "no/such/folder/PlaneDB.db"), SQLITE_OK);
    // The connection opened in set-up is gone too: a failed open does not fall back to the earlier
    // file.
    EXPECT_FALSE(db->isOpen());
    EXPECT_FALSE(db->getErrorMsg().empty());
    EXPECT_EQ(db->insertData("INSERT INTO UsrEquipData VALUES(1, 1, 'x')"), SQLITE_MISUSE);
}

TEST_F(SQLiteManagerTest, AClosedConnectionReportsMisuseWithoutTouchingSQLite) {
    db->closeDB();
    // Read before the calls below, each of which sets a new code.
    const int before = db->getErrorCode();
    EXPECT_EQ(before, SQLITE_OK) << "closing keeps the result code";
    EXPECT_EQ(db->insertData("INSERT INTO UsrEquipData VALUES(1, 1, 'x')"), SQLITE_MISUSE);
    EXPECT_EQ(db->getDataCount("SELECT * FROM UsrEquipData"), -1);
    // The empty list selects the bound form. The null target is fine because readItem is not
    // called without a connection.
    EXPECT_EQ(db->getDataInfo("SELECT 1", {}, readItem, nullptr), SQLITE_MISUSE);
    EXPECT_FALSE(db->tableIsExist("UsrEquipData"));
    EXPECT_FALSE(db->getErrorMsg().empty());
}

TEST_F(SQLiteManagerTest, EachClassHasItsOwnConnection) {
    // The two classes are unrelated pointer types, so both are converted to their common base for
    // the comparison.
    EXPECT_NE(static_cast<SQLiteConnection*>(QXSQLiteManager::getInstance()),
              static_cast<SQLiteConnection*>(SQLiteManager::getInstance()));
    EXPECT_EQ(QXSQLiteManager::getInstance(), QXSQLiteManager::getInstance());
    EXPECT_FALSE(SQLiteManager::getInstance()->isOpen());
}
