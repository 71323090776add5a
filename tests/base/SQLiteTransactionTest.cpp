// Transactions and savepoints on a connection, rows read by column name, and what the
// connection tells about the writes run on it.
#include <sqlite3.h>

#include <string>

#include "support/AppTest.h"

#include "base/QXSQLiteManager.h"
#include "base/SQLiteRow.h"
#include "base/SQLiteTransaction.h"

namespace {

// Fixture that gives each test an open PlaneDB.db holding one table T with a single integer
// column. A failed ASSERT in SetUp makes googletest skip the test body, but TearDown still runs.
class SQLiteTransactionTest : public apptest::AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        ASSERT_EQ(db->initDB(directory + "PlaneDB.db"), SQLITE_OK);
        ASSERT_EQ(db->createTable("CREATE TABLE T(n integer)", "T"), SQLITE_OK);
    }
    // The connection is a singleton that outlives the test, so it is closed here, before the base
    // class tears down what it set up.
    void TearDown() override {
        db->closeDB();
        AppTest::TearDown();
    }
    int count() { return db->getDataCount("SELECT * FROM T"); }

    QXSQLiteManager* db = QXSQLiteManager::getInstance();
};

// The inner block ends without a commit, so the destructor of t rolls the insert of 1 back. The
// second transaction commits 2, which leaves one row.
TEST_F(SQLiteTransactionTest, RolledBackUnlessCommitted) {
    {
        SQLiteTransaction t(*db);
        ASSERT_TRUE(t.isOpen());
        EXPECT_FALSE(t.isNested());
        EXPECT_TRUE(db->isInTransaction());
        db->insertData("INSERT INTO T VALUES(1)");
    }
    EXPECT_FALSE(db->isInTransaction());
    EXPECT_EQ(count(), 0);
    SQLiteTransaction t(*db);
    db->insertData("INSERT INTO T VALUES(2)");
    EXPECT_TRUE(t.commit());
    // The first commit ended the transaction, so a second one has nothing to commit and reports
    // false.
    EXPECT_FALSE(t.commit());
    EXPECT_EQ(count(), 1);
}

// Row 2 goes with the first savepoint, which leaves its block uncommitted. Row 3 is kept by its
// savepoint's commit but becomes permanent through the outer commit.
TEST_F(SQLiteTransactionTest, InsideATransactionASavepointUndoesOnlyItsOwnStatements) {
    SQLiteTransaction outer(*db);
    db->insertData("INSERT INTO T VALUES(1)");
    {
        SQLiteTransaction inner(*db);
        EXPECT_TRUE(inner.isNested());
        db->insertData("INSERT INTO T VALUES(2)");
    }
    {
        SQLiteTransaction inner(*db);
        db->insertData("INSERT INTO T VALUES(3)");
        EXPECT_TRUE(inner.commit());
    }
    EXPECT_TRUE(db->isInTransaction());
    EXPECT_TRUE(outer.commit());
    // Two counts are needed: this one shows that 1 and 3 are there, the next that 2 is not.
    EXPECT_EQ(db->getDataCount("SELECT * FROM T WHERE n IN (1, 3)"), 2);
    EXPECT_EQ(count(), 2);
}

TEST_F(SQLiteTransactionTest, NoConnectionNoTransaction) {
    // TearDown closes the connection again, so closeDB has to bear a second call.
    db->closeDB();
    SQLiteTransaction t(*db);
    EXPECT_FALSE(t.isOpen());
    EXPECT_FALSE(t.commit());
    EXPECT_FALSE(db->isInTransaction());
    EXPECT_EQ(db->getTotalChanges(), 0);
}

TEST_F(SQLiteTransactionTest, TheConnectionCountsChangedRowsAndFailedWritesOnly) {
    // Both counters belong to the shared connection and may not start at zero, so the test
    // compares differences.
    const long long changes = db->getTotalChanges();
    const long long failed = db->getFailedWriteCount();
    db->insertData("INSERT INTO T VALUES(1)");
    db->insertData("INSERT INTO T VALUES(?)", {2});
    db->updateData("UPDATE T SET n = 5 WHERE n = 99"); // changes nothing
    EXPECT_EQ(db->getTotalChanges(), changes + 2);
    EXPECT_EQ(db->getFailedWriteCount(), failed);
    // Two writes that fail, one for a missing table and one for an incomplete WHERE. The two
    // failing reads after them must leave the count at failed + 2.
    db->insertData("INSERT INTO Missing VALUES(1)");
    db->updateData("UPDATE T SET n = ? WHERE", {1});
    db->getDataInfo("SELECT * FROM Missing", nullptr, nullptr); // a read
    db->getDataCount("SELECT * FROM Missing");
    EXPECT_EQ(db->getFailedWriteCount(), failed + 2);
}

TEST_F(SQLiteTransactionTest, NumbersOnlyAreFormattedIntoStatements) {
    EXPECT_EQ(SQLiteConnection::formatSQL("SELECT * FROM 装备升级_%d WHERE level < %d", 101, -3),
              "SELECT * FROM 装备升级_101 WHERE level < -3");
    // The width pads 7 with 299 zeros, so a 300-character result has to come back uncut, its last
    // digit included.
    const std::string longOne = SQLiteConnection::formatSQL("%0300d", 7);
    EXPECT_EQ(longOne.size(), 300u);
    EXPECT_EQ(longOne.back(), '7');
}

// The defaults differ from what the queries deliver, so a field still at -1 or "default" was not
// written.
struct Read {
    int number = -1;
    float real = -1;
    std::string text = "default";
};

int readRow(void* user, int columns, char** values, char** names) {
    auto* out = static_cast<Read*>(user);
    const SQLiteRow row(columns, values, names);
    row.read("number", out->number);
    row.read("real", out->real);
    row.read("text", out->text);
    // By the convention of SQLite's row callbacks, zero lets the query go on to the next row.
    return 0;
}

TEST_F(SQLiteTransactionTest, ARowIsReadByNameWithLeadingNumbersAndNullsLeaveTheDefaults) {
    struct Case {
        const char* name;
        const char* select;
        int number;
        float real;
        const char* text;
    } cases[] = {
        {"plain values", "SELECT 12 AS number, 2.5 AS real, 'abc' AS text", 12, 2.5f, "abc"},
        {"leading numbers of texts", "SELECT '42abc' AS number, '12.5 HP' AS real, 7 AS text", 42, 12.5f,
         "7"},
        {"a real read as an integer", "SELECT 12.9 AS number, '-3' AS real, '' AS text", 12, -3, ""},
        {"no number at all", "SELECT 'x' AS number, 'y' AS real, 'z' AS text", 0, 0, "z"},
        {"an integer past the range is clamped", "SELECT '99999999999' AS number, 1 AS real, 't' AS text",
         2147483647, 1, "t"},
        {"NULL cells", "SELECT NULL AS number, NULL AS real, NULL AS text", -1, -1, "default"},
        {"columns the row lacks", "SELECT 1 AS other", -1, -1, "default"},
        {"the first of two columns of a name", "SELECT 1 AS number, 2 AS number", 1, -1, "default"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Read read;
        ASSERT_EQ(db->getDataInfo(c.select, readRow, &read), SQLITE_OK);
        EXPECT_EQ(read.number, c.number);
        EXPECT_FLOAT_EQ(read.real, c.real);
        EXPECT_EQ(read.text, c.text);
    }
}

// Descending order makes 9 the first row. If the reader also took the second row, n would end as
// 4.
TEST_F(SQLiteTransactionTest, TheFirstCellReaderTakesTheFirstRowOnly) {
    db->insertData("INSERT INTO T VALUES(4),(9)");
    int n = -1;
    SQLiteRow::FirstCell<int> first{"n", &n};
    db->getDataInfo("SELECT n FROM T ORDER BY n DESC", SQLiteRow::readFirstCell<int>, &first);
    EXPECT_TRUE(first.seen);
    EXPECT_EQ(n, 9);
    int none = -1;
    SQLiteRow::FirstCell<int> empty{"n", &none};
    db->getDataInfo("SELECT n FROM T WHERE n > 100", SQLiteRow::readFirstCell<int>, &empty);
    // The seen flag tells an empty result from a row whose value happens to equal the default.
    EXPECT_FALSE(empty.seen);
    EXPECT_EQ(none, -1);
}

} // namespace
