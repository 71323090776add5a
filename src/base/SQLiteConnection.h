#pragma once
// One SQLite connection with the operations the game's two databases share: statements run
// with SQLite's one-step execute (rows through an execute-style callback with a user pointer),
// the result code of the last open or statement, the message of the last failing statement,
// and table and column existence tests.
//
// Statements given as complete texts are run as they are. Values that come from outside go
// into the bound forms (a "?" in the text per value); table names are quoted as identifiers.

#include <string>
#include <vector>

#include "base/SQLiteParam.h"

struct sqlite3;

class SQLiteConnection {
public:
    // SQLite's execute-callback form: user pointer, column count, column texts (null for SQL
    // NULL), column names; returning non-zero stops the statement (result code 4, abort).
    using RowCallback = int (*)(void* user, int columnCount, char** values, char** names);
    using Params = std::vector<SQLiteParam>;

    SQLiteConnection();
    virtual ~SQLiteConnection();
    SQLiteConnection(const SQLiteConnection&) = delete;
    SQLiteConnection& operator=(const SQLiteConnection&) = delete;

    // Opens (creating when missing) the file at the full path; an open connection is closed
    // first.
    int initDB(const std::string& path);
    void closeDB();
    bool isOpen() const { return _db != nullptr; }

    // The table name is not used; it names what the statement makes or drops.
    int createTable(const std::string& sql, const std::string& tableName);
    int deleteTable(const std::string& sql, const std::string& tableName);
    int insertData(const std::string& sql);
    int updateData(const std::string& sql);
    int deleteData(const std::string& sql);
    // The number of rows the query yields (not the value of a count column); -1 on failure.
    int getDataCount(const std::string& sql);
    int getDataInfo(const std::string& sql, RowCallback callback, void* user);

    // Bound forms: one statement whose "?" take the values in order.
    int insertData(const std::string& sql, const Params& params);
    int updateData(const std::string& sql, const Params& params);
    int deleteData(const std::string& sql, const Params& params);
    int getDataCount(const std::string& sql, const Params& params);
    int getDataInfo(const std::string& sql, const Params& params, RowCallback callback, void* user);

    int alterTableName(const std::string& oldName, const std::string& newName);
    bool tableIsExist(const std::string& tableName);
    // False without the column query when the table does not exist.
    bool tableColumnIsExist(const std::string& tableName, const std::string& columnName);

    // Whether a transaction (or savepoint) is open on the connection; false when closed.
    bool isInTransaction() const;
    // Rows changed by every statement since the connection opened; 0 when closed.
    long long getTotalChanges() const;
    // Statements of the writing operations above (create, delete, insert, update, rename)
    // that failed since this object was made: a caller that groups several writes tells
    // from it whether all of them took effect.
    long long getFailedWriteCount() const { return _failedWrites; }

    int getErrorCode() const { return _resultCode; }
    // Empty when the last statement succeeded or none ran.
    std::string getErrorMsg() const;

    // A name as an SQL identifier in double quotes, inner quotes doubled.
    static std::string quoteIdentifier(const std::string& name);
    // A statement made from a printf pattern: for numbers only (texts go in as bound values).
    static std::string formatSQL(const char* pattern, ...) __attribute__((format(printf, 1, 2)));

private:
    int exec(const std::string& sql, RowCallback callback, void* user);
    int execBound(const std::string& sql, const Params& params, RowCallback callback, void* user);
    int write(int resultCode);
    void replaceErrorMsg(char* message);
    int failClosed();

    sqlite3* _db;
    char* _errMsg;
    std::string _sql;
    int _resultCode;
    long long _failedWrites = 0;
};
